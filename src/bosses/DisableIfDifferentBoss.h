#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

// Removes its object from every boss level but its own boss's (or impossible mode's).
class DisableIfDifferentBoss : public Behaviour {
    SMASHWALL_COMPONENT(DisableIfDifferentBoss)
  public:
    ::Boss Boss = ::Boss::ZigZag;
    bool IsImpossibleMode = false;

    void OnEnable() override;
    void OnDisable() override;
};
