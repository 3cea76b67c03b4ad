#pragma once
#include "engine/core/Behaviour.h"

// Keeps its element invisible and untouchable (through the canvas group on its object) until the game-over
// controls appear, while the widgets below it listen from the start of the game.
class ShowWithGameOverUi : public Behaviour {
    SMASHWALL_COMPONENT(ShowWithGameOverUi)
  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(bool show);
};
