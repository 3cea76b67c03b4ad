#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Bound to a button that claims a reward; the boss screen moves on when it is clicked.
class ClaimItButton : public Behaviour {
    SMASHWALL_COMPONENT(ClaimItButton)
  public:
    using ClaimAction = Event<>;
    static inline ClaimAction OnClick;

    void Click();
};
