#pragma once
#include "engine/core/Behaviour.h"

class Animator;

// The boss's progress bar in the game: fills as the wall advances and jumps to full near the end.
class InGameBossProgressBar : public Behaviour {
    SMASHWALL_COMPONENT(InGameBossProgressBar)
  public:
    // The bar's place (normalized time of the state "bar") for a wall position (1 at the start line).
    static float BarTime(float wallPosition);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Animator* _animator = nullptr;
};
