#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

#include <vector>

// The order in which the bosses are offered; one instance lives for the whole run.
class BossOrder : public Behaviour {
    SMASHWALL_COMPONENT(BossOrder)
  public:
    static inline BossOrder* Instance = nullptr;

    std::vector<Boss> Bosses; // scene data; every boss is expected to appear once

    bool IsBossAssigned(Boss boss) const;

    void Awake() override;
    void OnDestroy() override;
};
