#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/Boss.h"
#include "game/PowerUpsType.h"

#include <utility>

// Announces the next boss to fight, once the active power-up of the scene is known: the first of the
// order not yet beaten, locked while any power-up runs; impossible mode when all are beaten; nothing
// once impossible mode is beaten too.
class NextBossSelector : public Behaviour {
    SMASHWALL_COMPONENT(NextBossSelector)
  public:
    using BossSelected = Event<Boss, bool, bool>;
    using NoBossSelected = Event<>;
    static inline BossSelected OnBossSelected; // (boss, isImpossibleMode, isLocked)
    static inline NoBossSelected OnNoBossSelected;

    // Debug settings.
    bool IsTest = false;
    Boss TestBoss = Boss::ZigZag;
    bool TestIsImpossible = false;
    bool TestIsLocked = false;
    bool TestNoBoss = false;

    // (boss, isImpossible): the first undefeated boss of the order, or (Blackout, true) when all are.
    static std::pair<Boss, bool> SelectNextUndefeatedBoss();

    void PowerUpActiveHandler(PowerUpsType powerUp);

    void OnEnable() override;
    void OnDisable() override;
};
