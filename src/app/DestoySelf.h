#pragma once
#include "engine/core/Behaviour.h"

// Lets an animation or a control switch its object off.
class DestoySelf : public Behaviour {
    SMASHWALL_COMPONENT(DestoySelf)
  public:
    DestoySelf();

    void TurnSelfOff();
};
