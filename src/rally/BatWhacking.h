#pragma once
#include "engine/animation/StateMachineBehaviour.h"

// On the bat's swing states: leaving one finishes the body's swing, unless a jump cancelled that.
class BatWhacking : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(BatWhacking)
  public:
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};
