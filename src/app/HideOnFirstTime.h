#pragma once
#include "engine/core/Behaviour.h"

// Takes its object off the screen when the game is opened for the first time.
class HideOnFirstTime : public Behaviour {
    SMASHWALL_COMPONENT(HideOnFirstTime)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
