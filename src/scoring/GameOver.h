#pragma once
#include "engine/core/Component.h"

class Text;

// The game-over panel: appends the stored numbers to its captions and shows itself.
class GameOver : public Component {
    SMASHWALL_COMPONENT(GameOver)
  public:
    // Scene data: texts whose scene text is a caption the number is appended to. Combos is optional:
    // nothing stores a longest combo, so a panel may leave that line out.
    Text* Combos = nullptr;
    Text* HighScore = nullptr;

    void ShowGameOver();
};
