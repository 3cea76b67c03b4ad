#pragma once
#include "engine/core/Behaviour.h"

// Ends boss mode: the next game is a normal one.
class ResetBossMode : public Behaviour {
    SMASHWALL_COMPONENT(ResetBossMode)
  public:
    void Start() override;
};
