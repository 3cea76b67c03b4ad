#pragma once
#include "engine/core/Behaviour.h"

// The overlay that fades a new scene in: it plays its fade and then removes itself.
class Fader : public Behaviour {
    SMASHWALL_COMPONENT(Fader)
  public:
    static constexpr const char* FadeOutTrigger = "fade_out";
    static constexpr float Lifetime = 1.1f;

    void Start() override;
};
