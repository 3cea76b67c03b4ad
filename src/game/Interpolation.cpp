/*
 * Blends values by a fraction and eases them towards a target over time. Lerp, SmoothStep and
 * InverseLerp are stateless and clamp their fraction to 0..1, so they never extrapolate.
 * SmoothDamp is stepped repeatedly: the caller keeps `velocity` between calls and passes it back
 * with the latest value. The vector versions share one template that works on length, and the
 * scalar version repeats the same steps with a plain clamp.
 */
#include "game/Interpolation.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

#include <cmath>

namespace {
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Critically damped spring, integrated exactly enough for one step of `dt`.
template <class V>
V SmoothDampOf(V current, V target, V& velocity, float smoothTime, float maxSpeed, float dt) {
    // A negative step asks for the current frame's delta time.
    if (dt < 0) dt = Time::deltaTime();
    if (!(dt > 0)) return current; // no time passed: nothing moves, and no division by zero below
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without calling it: smoothTime 0.2 and dt 0.02 give x = 0.2 and a decay
    // of about 0.819.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float distance = std::sqrt(Dot(change, change));
    // Limits the distance being chased, and so the speed, while keeping the direction: maxSpeed 10
    // and smoothTime 0.2 allow a distance of 2.
    if (distance > maxChange) change = change * (maxChange / distance);
    target = current - change;
    V temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    V output = target + (change + temp) * decay;
    // A positive dot product means the output lies past the real target, not the shortened one, so
    // it is snapped there and the velocity becomes zero.
    if (Dot(originalTarget - current, output - originalTarget) > 0) { // overshot
        output = originalTarget;
        velocity = (output - originalTarget) / dt;
    }
    return output;
}
} // namespace

float Interpolation::Lerp(float a, float b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector2 Interpolation::Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 Interpolation::Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

float Interpolation::InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero. Reversed ends work: a = 10, b = 0, v = 2.5 gives 0.75.
    if (a == b) return 0.0f;
    return Mathf::Clamp01((v - a) / (b - a));
}

float Interpolation::SmoothStep(float a, float b, float t) {
    float c = Mathf::Clamp01(t);
    // Flat at both ends: t = 0.25 gives 0.1875 - 0.03125 = 0.15625, so 0 to 100 yields about 15.6.
    float s = 3 * c * c - 2 * c * c * c;
    return a + (b - a) * s;
}

float Interpolation::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                                float maxSpeed, float deltaTime) {
    if (deltaTime < 0) deltaTime = Time::deltaTime();
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = Mathf::Clamp(current - target, -maxChange, maxChange);
    // Kept because `target` is about to be moved closer by the speed limit, while the overshoot
    // test needs the real one.
    float originalTarget = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) { // overshot
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

Vector2 Interpolation::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                                  float maxSpeed, float deltaTime) {
    return SmoothDampOf(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Interpolation::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                                  float maxSpeed, float deltaTime) {
    return SmoothDampOf(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}
