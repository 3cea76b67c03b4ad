#pragma once
#include "engine/core/Behaviour.h"

// Asks for 60 frames per second when created.
class limitFramerate : public Behaviour {
    SMASHWALL_COMPONENT(limitFramerate)
  public:
    void Awake() override;
};
