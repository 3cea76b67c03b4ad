#pragma once
#include "engine/animation/StateMachineBehaviour.h"

// On a state that may be entered with the character already on the ground: lands it at once.
class CheckGround : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(CheckGround)
  public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};
