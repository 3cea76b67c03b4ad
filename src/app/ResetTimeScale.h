#pragma once
#include "engine/core/Behaviour.h"

// A scene never starts paused or in slow motion.
class ResetTimeScale : public Behaviour {
    SMASHWALL_COMPONENT(ResetTimeScale)
  public:
    void Start() override;
};
