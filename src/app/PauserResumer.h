#pragma once
#include "engine/core/Behaviour.h"

// Slows the game at once when it is paused (the pause menu stops it when it has slid in) and runs it at
// full speed again on resume.
class PauserResumer : public Behaviour {
    SMASHWALL_COMPONENT(PauserResumer)
  public:
    static constexpr float PausingTimeScale = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
};
