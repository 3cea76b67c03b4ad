#pragma once
#include "engine/core/Behaviour.h"

// Applies the stored mute choice in a scene without the sound switch.
class CheckSoundOnStart : public Behaviour {
    SMASHWALL_COMPONENT(CheckSoundOnStart)
  public:
    void Start() override;
};
