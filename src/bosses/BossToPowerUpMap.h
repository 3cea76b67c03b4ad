#pragma once
#include "game/Boss.h"
#include "game/PowerUpsType.h"

#include <map>

// The power-up each boss grants when beaten. Beating impossible mode grants AllPowerUps.
class BossToPowerUpMap {
  public:
    static const std::map<Boss, PowerUpsType> Bosses;
};
