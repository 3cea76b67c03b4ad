#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/Boss.h"

// Counts the explosions a wall (a boss) can take; the last one destroys it and reports the boss beaten.
class WallDestroyer : public Behaviour {
    SMASHWALL_COMPONENT(WallDestroyer)
  public:
    using BossDestroyedAction = Event<::Boss>;
    using WallLostLifeAction = Event<int>;
    static inline BossDestroyedAction OnBossDestroyed;
    static inline WallLostLifeAction OnWallLostLife;

    int Lifes = 1;
    ::Boss Boss = ::Boss::ZigZag;
    bool IgnoreEvent = false;

    void DestroySelf();

    void OnEnable() override;
    void OnDisable() override;
};
