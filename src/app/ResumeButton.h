#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The pause menu's resume button.
class ResumeButton : public Behaviour {
    SMASHWALL_COMPONENT(ResumeButton)
  public:
    static inline Event<> OnResumeClick;

    void Click();
};
