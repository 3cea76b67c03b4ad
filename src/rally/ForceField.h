#pragma once
#include "engine/core/Behaviour.h"

// On the force-field effect: removes it when it has played (called from its animation's end).
class ForceField : public Behaviour {
    SMASHWALL_COMPONENT(ForceField)
  public:
    ForceField();
    void TurnOff();
};
