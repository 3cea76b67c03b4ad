#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// The close button of the pop-ups: every open MissionPopUp hides itself when it is clicked.
class MissionPopUpButton : public Behaviour {
    SMASHWALL_COMPONENT(MissionPopUpButton)
  public:
    using HidePopUp = Event<>;
    static inline HidePopUp OnHidePopUp;

    void Click();
};
