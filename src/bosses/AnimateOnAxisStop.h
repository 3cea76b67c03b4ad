#pragma once
#include "engine/core/Behaviour.h"

// Plays "show_lock" on its object's animation when the totem column stops.
class AnimateOnAxisStop : public Behaviour {
    SMASHWALL_COMPONENT(AnimateOnAxisStop)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
