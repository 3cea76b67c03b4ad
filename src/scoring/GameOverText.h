#pragma once
#include "engine/core/Component.h"

class Text;

// The game-over caption: its text element (the caption is scene data) shows at game over.
class GameOverText : public Component {
    SMASHWALL_COMPONENT(GameOverText)
  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Text* _text = nullptr;
};
