#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "rally/TouchMoved.h"

class Button;

// Reads the touch screen every frame and turns the first touch into tap events at world points.
class InputHandler : public Behaviour {
    SMASHWALL_COMPONENT(InputHandler)
  public:
    using TouchStartAction = Event<Vector2>;
    using TouchMovedAction = Event<TouchMoved>;
    using TouchEndAction = Event<Vector2, Vector2>;

    bool ReadPresses = true;
    Button* PauseBtn = nullptr;
    Vector2 firstPressPos;
    Vector2 secondPressPos;

    static inline TouchStartAction DidTouchStart; // a tap began at this world point
    TouchMovedAction DidTouchMoved;
    TouchEndAction DidTouchEnd;

    void IngoreInput();
    void ReadInput();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const CloneMap& map) override;
};
