#pragma once
#include "engine/core/Behaviour.h"

// Applies the stored mute choice when its scene is built. Every scene has one, made before anything else
// in it (RegisterScenes), so that no scene plays a note before the choice holds.
class CheckSoundOnStart : public Behaviour {
    SMASHWALL_COMPONENT(CheckSoundOnStart)
  public:
    void Awake() override;
};
