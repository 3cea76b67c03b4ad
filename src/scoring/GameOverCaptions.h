#pragma once
#include "engine/core/Behaviour.h"

class CanvasGroup;

// On the game-over panel: the captions fill in at every game over, but show only with the panel, so that a
// game with a new record hands over to the winner screen without them.
class GameOverCaptions : public Behaviour {
    SMASHWALL_COMPONENT(GameOverCaptions)
  public:
    CanvasGroup* Captions = nullptr; // scene data: the group holding the captions, transparent until shown

    void OnEnable() override;
    void OnDisable() override;
};
