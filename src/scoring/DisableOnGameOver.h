#pragma once
#include "engine/core/Component.h"

// Takes its object off the screen when the game-over controls are about to appear.
class DisableOnGameOver : public Component {
    SMASHWALL_COMPONENT(DisableOnGameOver)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
