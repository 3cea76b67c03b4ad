#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The interpolation helpers the game's components share.
class Interpolation {
  public:
    // a + (b - a) * clamp(t, 0, 1)
    static float Lerp(float a, float b, float t);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // clamp((v - a) / (b - a), 0, 1); 0 when a == b
    static float InverseLerp(float a, float b, float v);
    // a + (b - a) * s, s = 3c^2 - 2c^3, c = clamp(t, 0, 1)
    static float SmoothStep(float a, float b, float t);

    // A critically damped follow of `target`, reaching it in about `smoothTime` seconds. `velocity` is the
    // caller's state, kept between calls. deltaTime < 0 means Time::deltaTime() (which is the step
    // length inside a physics step). Never overshoots the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float maxSpeed = 1e30f, float deltaTime = -1.0f);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed = 1e30f, float deltaTime = -1.0f);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed = 1e30f, float deltaTime = -1.0f);
};
