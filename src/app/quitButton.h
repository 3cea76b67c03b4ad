#pragma once
#include "engine/core/Behaviour.h"

// A control that quits the game.
class quitButton : public Behaviour {
    SMASHWALL_COMPONENT(quitButton)
  public:
    quitButton();

    void quit();
};
