#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

class CircleSnapper;

// Spins the avatar ring about its vertical axis with a horizontal swipe; when the finger lifts the ring
// turns on, eases to a stop and hands over to its snapper.
class TouchRotator : public Behaviour {
    SMASHWALL_COMPONENT(TouchRotator)
  public:
    using EaseStart = Event<GameObject*>;
    static inline EaseStart OnEaseStart; // (ring) the finger lifted
    static inline EaseStart OnPanMove;   // (ring) a swipe step
    static inline Event<> OnDidMove;     // the ring turned during the current gesture

    float Speed = 0.1f; // degrees per pixel of horizontal movement
    float SlowDownSpeed = 1;
    float MinSlowDownTime = 0.2f;
    float MaxSlowDownTime = 1.5f;
    CircleSnapper* OptionalCircleSnapper = nullptr;
    // Where on the screen's world plane a gesture must start to spin the ring; empty: anywhere.
    Rect StartArea;

    bool _easePanToStop = false;
    float _prevDeltaY = 0;
    float _timeSinceEnd = 0;
    float _slowDownTime = 0;
    static inline bool _didMove = false;

    static bool DidMove() { return _didMove; }
    // Whether a gesture starting at this world point is the ring's.
    bool OwnsGestureAt(Vector2 worldPos) const;

    void HandleStart(Vector2 pos);
    void HandleMove(Vector2 startPos, Vector2 currPos, Vector2 deltaMove, float deltaTime);
    void HandleEnd(Vector2 startpos, Vector2 endpos);
    void RotateSelf(Vector2 deltaMove);
    void EasePanToStop();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    bool _ownsGesture = false;
};
