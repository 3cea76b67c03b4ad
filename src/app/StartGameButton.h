#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

class Animator;
class BoxCollider2D;
class InputHandler;

// A start button of the home screen: a tap inside its box fades out and, after FaderTime, opens a
// single-player game or a fresh two-player match.
class StartGameButton : public Behaviour {
    SMASHWALL_COMPONENT(StartGameButton)
  public:
    static constexpr const char* MusicFadeOutTrigger = "music_fade_out";

    ::InputHandler* InputHandler = nullptr;
    ::BoxCollider2D* BoxCollider2D = nullptr;
    bool IsSinglePlayer = true;
    float FaderTime = 0.5f;
    Animator* MusicFadeOut = nullptr;
    GameObject* FadeOutObj = nullptr;

    StartGameButton();

    void HandleTouchStart(Vector2 pos);
    void LoadGame();

    void OnEnable() override;
    void OnDisable() override;
};
