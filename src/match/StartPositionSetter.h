#pragma once
#include "engine/core/Behaviour.h"

// Turns the avatar carousel so that the chosen avatar starts in front.
class StartPositionSetter : public Behaviour {
    SMASHWALL_COMPONENT(StartPositionSetter)
  public:
    void Start() override;
};
