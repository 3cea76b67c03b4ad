#pragma once
#include "engine/core/Event.h"
#include "game/Boss.h"

#include <string>

// The permanent record of beaten bosses and of the beaten impossible mode, in the settings store.
class DefeatedBosses {
  public:
    static constexpr const char* BossDefeatedKeyPrefix = "BossDefeated";
    static constexpr const char* ImpossibleDefeatedKey = "ImpossibleDefeated";

    using BossDefeatedAction = Event<Boss>;
    using ImpossibleDefeatedAction = Event<>;
    static inline BossDefeatedAction OnBossDefeated;
    static inline ImpossibleDefeatedAction OnImpossibleDefeated;

    static std::string Key(Boss boss); // e.g. "BossDefeatedPortals"
    static bool IsDefeated(Boss boss);
    static bool IsImpossibleModeDefeated();
    static void SaveBossDefeated(Boss boss);
    static void SaveImpossibleModeDefeated();
    static void ResetAllBossesDefeated();
};
