#pragma once
#include "engine/core/Behaviour.h"

// Shows its image (a first-run marker) when the game is opened for the first time.
class ShowOnFirstTime : public Behaviour {
    SMASHWALL_COMPONENT(ShowOnFirstTime)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
