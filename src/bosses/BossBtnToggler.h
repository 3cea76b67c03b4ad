#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// One variant of the boss button, locked or open; only the variant that fits the selection stays. New
// players see the locked one until they have played three games.
class BossBtnToggler : public Behaviour {
    SMASHWALL_COMPONENT(BossBtnToggler)
  public:
    static constexpr int GamesToUnlock = 3;

    using LockedUntilNumGames = Event<int>;
    static inline LockedUntilNumGames OnLockedUntilNumGames; // (gamesLeft)

    bool IsLocked = false; // scene data: this is the locked variant

    void BossSelectedHandler(bool isLocked);

    void OnEnable() override;
    void OnDisable() override;
};
