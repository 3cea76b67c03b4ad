#pragma once
#include "engine/core/Behaviour.h"

// Ends a boss level at a missed ball: score 0 and no record.
class BossGameoverListener : public Behaviour {
    SMASHWALL_COMPONENT(BossGameoverListener)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
