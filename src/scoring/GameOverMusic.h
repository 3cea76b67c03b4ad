#pragma once
#include "engine/core/Component.h"

class AudioSource;

// The game-over music: plays when the goodies pop-up decides not to appear, and goes (with its object)
// when a boss pop-up is about to show.
class GameOverMusic : public Component {
    SMASHWALL_COMPONENT(GameOverMusic)
  public:
    void NoPopUpHandler();
    void BossPopUpWillShowHandler();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    AudioSource* _audio = nullptr;
};
