#pragma once
#include "engine/core/Behaviour.h"

// Reports every state of the boss screen.
class BossScreenAnalytics : public Behaviour {
    SMASHWALL_COMPONENT(BossScreenAnalytics)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
