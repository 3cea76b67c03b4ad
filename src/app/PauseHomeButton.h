#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The pause menu's home button.
class PauseHomeButton : public Behaviour {
    SMASHWALL_COMPONENT(PauseHomeButton)
  public:
    static inline Event<> OnGoHome;

    void Click();
};
