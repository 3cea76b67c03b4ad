#pragma once
#include "engine/core/Behaviour.h"

// Debug setting: pins the level of every ball whose first frame comes later.
class ForceBallSpeed : public Behaviour {
    SMASHWALL_COMPONENT(ForceBallSpeed)
  public:
    int ForcedLevel = 3;

    void Start() override;
};
