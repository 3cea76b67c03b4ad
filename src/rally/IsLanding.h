#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Event.h"

// On the landing state: reports the landing when the state is left.
class IsLanding : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(IsLanding)
  public:
    using PlayerLandedAction = Event<>;
    static inline PlayerLandedAction OnPlayerLanded;

    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;
};
