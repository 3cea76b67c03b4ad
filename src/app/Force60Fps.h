#pragma once
#include "engine/core/Behaviour.h"

// Asks for 60 frames per second on its first frame.
class Force60Fps : public Behaviour {
    SMASHWALL_COMPONENT(Force60Fps)
  public:
    void Start() override;
};
