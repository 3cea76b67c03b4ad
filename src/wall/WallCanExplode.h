#pragma once
#include "engine/animation/StateMachineBehaviour.h"

// Marks the wall controller's explodable state; it does nothing itself.
class WallCanExplode : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(WallCanExplode)
  public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};
