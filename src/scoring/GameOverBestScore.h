#pragma once
#include "engine/core/Component.h"

class Text;

// The best-score caption of the game-over screen, filled at game over (after the records are written).
class GameOverBestScore : public Component {
    SMASHWALL_COMPONENT(GameOverBestScore)
  public:
    static constexpr const char* Caption = "Best Score: ";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void GameOverHandler();
    Text* _text = nullptr;
};
