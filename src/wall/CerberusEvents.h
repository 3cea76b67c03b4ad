#pragma once
#include "engine/core/Event.h"

// The Cerberus boss's request to hold back the explosion now being prepared. The boss is not in the game
// yet; when it comes it raises this (or this becomes an alias of its own event) and WallExploder stays
// as it is.
class CerberusEvents {
  public:
    static Event<> OnDelayExplode;

    static void DelayExplode(); // raises OnDelayExplode when somebody listens
};
