#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

// Shakes its camera for a moment when the wall explodes, in game time, so a slow motion stretches it.
// Added after the camera's zoom, it moves the camera off the place the zoom gave it this frame and
// takes the offset back before the next frame's.
class CameraShake : public Behaviour {
    SMASHWALL_COMPONENT(CameraShake)
  public:
    float Amplitude = 0.35f; // world units at the start, falling to 0
    float Duration = 0.45f;  // seconds of game time
    float Frequency = 38;    // radians per second

    bool shaking() const { return _age < Duration; }
    Vector3 offset() const { return _offset; }

    void Shake();
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    float _age = 1e9f;
    Vector3 _offset;
    Vector3 _base;   // where the camera would be without the shake
    Vector3 _placed; // where the shake left it last frame
};
