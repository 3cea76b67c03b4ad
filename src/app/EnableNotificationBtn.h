#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// A notification switch's button; nothing in the game listens to it yet.
class EnableNotificationBtn : public Behaviour {
    SMASHWALL_COMPONENT(EnableNotificationBtn)
  public:
    static inline Event<> OnClick;

    void Click();
};
