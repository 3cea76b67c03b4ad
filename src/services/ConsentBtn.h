#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// A button of the consent question; `Value` is the answer it gives.
class ConsentBtn : public Behaviour {
    SMASHWALL_COMPONENT(ConsentBtn)
  public:
    static inline Event<bool> OnConsent;

    bool Value = false;

    void Tap();
};
