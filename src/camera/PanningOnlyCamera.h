#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

class TouchRotator;

// The gear screen's camera: follows a drag within its rectangle and glides to a stop after the finger
// lifts. A gesture that the avatar ring takes is not the camera's.
class PanningOnlyCamera : public Behaviour {
    SMASHWALL_COMPONENT(PanningOnlyCamera)
  public:
    using EaseStart = Event<GameObject*>;
    static inline EaseStart OnPanMove;   // (camera) a drag step is applied
    static inline EaseStart OnEaseStart; // (camera) the finger lifted, the glide starts

    float Speed = 0.1f; // world units per screen pixel
    float SlowDownSpeed = 2;
    float MinSlowDownTime = 0.2f;
    float MaxSlowDownTime = 1.0f;
    float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    const TouchRotator* Ring = nullptr; // gestures starting on it spin the ring instead

    bool _easePanToStop = false;
    float _prevDeltaX = 0;
    float _prevDeltaY = 0;
    float _timeSinceEnd = 0;
    float _slowDownTime = 0;
    static inline bool _didMove = false;

    static bool DidMove() { return _didMove; }
    // The part of `delta` that keeps `position` inside [min, max]; the upper bound wins if they cross.
    static float LimitDelta(float delta, float position, float min, float max);

    // Centres the view on height `y` as far as the rectangle allows, at rest.
    void StartAt(float y);
    void HandleStart(Vector2 pos);
    void PanCamera(Vector2 deltaMove);
    void HandleEnd(Vector2 startPos, Vector2 endPos);

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    bool _ignoringGesture = false;
};
