#pragma once
#include "engine/core/Behaviour.h"

// Removes the boss progress display once the wall can explode, and at game over.
class HideBossProgress : public Behaviour {
    SMASHWALL_COMPONENT(HideBossProgress)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
