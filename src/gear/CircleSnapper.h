#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// Turns the ring to the nearest slot once it has stopped, and reports the slot now in front.
class CircleSnapper : public Behaviour {
    SMASHWALL_COMPONENT(CircleSnapper)
  public:
    using Snap = Event<CircleSnapper*, float>;
    static inline Snap OnSnapStart; // (snapper, start angle)
    static inline Snap OnSnapEnd;   // (snapper, angle of the slot in front)

    float AngleSize = 15; // degrees per slot
    float SnapTime = 0.25f;

    bool _snapping = false;
    float _currSnapTime = 0;
    float _start = 0;
    float _end = 0;

    void SnapToAngle();
    // The slot nearest to `start`; halfway goes to the lower one.
    static float GetEnd(float start, float gridSize);
    // The ring's rotation about its vertical axis, in [0, 360).
    static float NormalizedAngle(float degrees);

    void FixedUpdate() override;
};
