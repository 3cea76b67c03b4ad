#pragma once
#include "engine/core/Behaviour.h"

// On the pause menu: the end of its entry animation stops the game.
class PauseMenuAnimation : public Behaviour {
    SMASHWALL_COMPONENT(PauseMenuAnimation)
  public:
    PauseMenuAnimation();
    void PauseGame();
};
