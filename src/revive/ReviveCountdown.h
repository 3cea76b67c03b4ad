#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The countdown after a revive: its animation calls CountDownFinished (the ball goes back into play) and
// then Deactivate.
class ReviveCountdown : public Behaviour {
    SMASHWALL_COMPONENT(ReviveCountdown)
  public:
    ReviveCountdown();

    static inline Event<> OnReviveCountdownFinished;
    static inline Event<> OnReviveCountdownDeactivated;

    void CountDownFinished();
    void Deactivate();
};
