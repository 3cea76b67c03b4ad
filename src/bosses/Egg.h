#pragma once
#include "engine/core/Behaviour.h"

// Lands its object at a random spot near where the scene put it, in the plane of the field.
class Egg : public Behaviour {
    SMASHWALL_COMPONENT(Egg)
  public:
    void Start() override;
};
