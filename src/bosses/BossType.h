#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

// Marks a boss object: which boss it is.
class BossType : public Behaviour {
    SMASHWALL_COMPONENT(BossType)
  public:
    ::Boss Boss = ::Boss::ZigZag;
};
