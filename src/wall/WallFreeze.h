#pragma once
#include "engine/core/Event.h"

// Stops and restarts the wall's advance from anywhere (revive offer, boss arrival, bosses).
class WallFreeze {
  public:
    using Freeze = Event<>;
    static Freeze OnFreezeWall;
    static Freeze OnUnfreezeWall;

    static void FreezeWall();
    static void UnFreezeWall();
};
