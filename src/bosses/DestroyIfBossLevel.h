#pragma once
#include "engine/core/Behaviour.h"

// Removes its object from a boss level.
class DestroyIfBossLevel : public Behaviour {
    SMASHWALL_COMPONENT(DestroyIfBossLevel)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
