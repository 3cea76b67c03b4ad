#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class GameObject;

// Shows the game-over panel after a single-player game without a new record, then, after a short
// delay, the game-over controls.
class GameOverParent : public Behaviour {
    SMASHWALL_COMPONENT(GameOverParent)
  public:
    using GameOverUiWillShowAction = Event<>;
    static inline GameOverUiWillShowAction OnGameOverUiWillShow; // the controls are about to appear

    // Scene data.
    GameObject* GameOver = nullptr;   // the panel, carrying a GameOver component
    GameObject* GameOverUi = nullptr; // the controls, inactive until shown
    float ShowUiDelay = 1;            // seconds of game time

    void ShowGameOver();

  private:
    Coroutine ShowUiAfterDelay();
};
