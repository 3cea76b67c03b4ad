#pragma once
#include "engine/core/Component.h"

class Text;

// The total-score caption of the game-over screen: the last running total reported during this game.
class GameOverTotalScore : public Component {
    SMASHWALL_COMPONENT(GameOverTotalScore)
  public:
    static constexpr const char* Caption = "Total Score: ";

    int totalScore() const { return _totalScore; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void GameOverHandler();
    Text* _text = nullptr;
    int _totalScore = 0;
};
