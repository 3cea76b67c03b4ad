#pragma once
#include "engine/core/Behaviour.h"

// Shows its first child in a boss level.
class EnableChildIfBossLevel : public Behaviour {
    SMASHWALL_COMPONENT(EnableChildIfBossLevel)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
