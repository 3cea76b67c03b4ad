#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// A notification switch's button; nothing in the game listens to it yet.
class DisableNotificationBtn : public Behaviour {
    SMASHWALL_COMPONENT(DisableNotificationBtn)
  public:
    static inline Event<> OnClick;

    void Click();
};
