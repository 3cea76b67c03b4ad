#pragma once
#include "game/BallSprite.h"
#include "game/BatSprite.h"

#include <vector>

// Which balls and bats have been won. The first of each is always available; the others are locked
// until their flag is stored under their name.
class GearLocker {
  public:
    static bool IsLocked(BatSprite bat);
    static bool IsLocked(BallSprite ball);
    static void Unlock(BatSprite bat);
    static void Unlock(BallSprite ball);
    // The locked items, in enumeration order.
    static std::vector<BatSprite> LockedBats();
    static std::vector<BallSprite> LockedBalls();
    static bool UnlockedAll();
};
