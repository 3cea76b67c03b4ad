#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <string>

class BoxCollider2D;
class InputHandler;

// A scene button of the home screen: a tap inside its box fades out and opens SceneName a second later.
// With IsScreenSpace the box lies on a screen canvas, so the tap is tested in screen pixels.
class LoadSceneButton : public Behaviour {
    SMASHWALL_COMPONENT(LoadSceneButton)
  public:
    static constexpr float LoadDelay = 1.0f;

    ::InputHandler* InputHandler = nullptr;
    ::BoxCollider2D* BoxCollider2D = nullptr;
    bool IsScreenSpace = false;
    std::string SceneName;
    GameObject* FadeOutObj = nullptr;

    LoadSceneButton();

    void HandleTouchStart(Vector2 pos);
    void LoadScene();

    void OnEnable() override;
    void OnDisable() override;
};
