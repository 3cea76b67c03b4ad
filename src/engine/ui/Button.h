#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

// A control whose click handlers run when a touch that began on it ends on it.
class Button : public Selectable {
    SMASHWALL_COMPONENT(Button)
  public:
    Event<> onClick;

    // Clicks it as a touch would, if it is active and interactable.
    void Press();
    void OnPointerClick() override;
};
