#pragma once
#include "game/Boss.h"
#include "game/PowerUpsType.h"

#include <functional>
#include <optional>

class EventSubscriptions;

// The boss progression (reward table and defeat events) is not in the game yet; PowerUps reaches it
// only through here. When it arrives, PowerUpForBoss reads BossToPowerUpMap::Bosses and ListenToDefeats
// subscribes to DefeatedBosses::OnBossDefeated and DefeatedBosses::OnImpossibleDefeated.
class PowerUpsBossSeam {
  public:
    // The power-up a beaten boss grants; nothing while there is no reward table.
    static std::optional<PowerUpsType> PowerUpForBoss(Boss boss);
    // Subscribes the two handlers to the defeat events; does nothing while there are none.
    static void ListenToDefeats(EventSubscriptions& subs, std::function<void(Boss)> onBossDefeated,
                                std::function<void()> onImpossibleDefeated);
};
