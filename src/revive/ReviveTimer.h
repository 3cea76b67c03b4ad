#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The revive pop-up's timer: its animation calls HandleTimeout at its end.
class ReviveTimer : public Behaviour {
    SMASHWALL_COMPONENT(ReviveTimer)
  public:
    ReviveTimer();

    static inline Event<> OnReviveTimerTimeout;

    void HandleTimeout();
};
