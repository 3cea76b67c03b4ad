#pragma once
#include "engine/core/Behaviour.h"

// Runs the data-version reset of the defeated bosses on its first frame.
class ResetBossesFromPrevVersion : public Behaviour {
    SMASHWALL_COMPONENT(ResetBossesFromPrevVersion)
  public:
    void Start() override;
};
