#pragma once
#include "engine/core/Event.h"
#include "game/Boss.h"

// The boss level controller's events that the wall and the bonus texts listen to. The controller comes
// with the boss levels and is not in the game yet, so nothing raises these for now; when it comes it
// raises these (or this becomes an alias of its own events) and the listeners stay as they are.
class BossLevelEvents {
  public:
    // The level is a boss level; raised first on the controller's first frame.
    static Event<> OnIsBossLevel;
    // Right after OnIsBossLevel: which boss, and whether the level is in impossible mode.
    static Event<Boss, bool> OnBossLevelStart;
    // A prepared explosion will bring the boss in.
    static Event<> OnWillShowBossAfterExplode;
};
