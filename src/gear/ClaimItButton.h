#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// A claim button (the boss screen's reward): announces that it was pressed.
class ClaimItButton : public Behaviour {
    SMASHWALL_COMPONENT(ClaimItButton)
  public:
    static inline Event<> OnClick;

    void Click() { OnClick.Raise(); }
};
