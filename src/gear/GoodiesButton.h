#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"

class AreaEffector2D;
class AudioSource;
class Sprite;
class SpriteRenderer;

// The prize machine's big button: pressed, it sinks for a moment, switches on the arm that pushes the
// prize out and starts the delivery.
class GoodiesButton : public Behaviour {
    SMASHWALL_COMPONENT(GoodiesButton)
  public:
    using ButtonPressedAction = Event<>;
    static inline ButtonPressedAction OnButtonPressed;

    AudioSource* ButtonSound = nullptr;
    ::SpriteRenderer* SpriteRenderer = nullptr;
    const Sprite* Pressed = nullptr;
    float PressedTime = 0.3f;
    GameObject* PressedTransform = nullptr; // where the pressed button sits, and its scale
    AreaEffector2D* ArmEffector = nullptr;

    const Sprite* _origSprite = nullptr;
    Vector3 _origPosition;

    void PressButton();

    void RemapReferences(const CloneMap& map) override;

  private:
    Coroutine Release();
};
