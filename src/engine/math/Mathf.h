/*
 * Float constants and small helpers for clamping, comparing and wrapping angles.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
// A large finite number, not the IEEE infinity, so std::isinf is false for it.
constexpr float Infinity = 1e30f;

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
    // The tolerance is 1e-6 up to magnitude 1 and grows beyond it: about 0.001 at 1000.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
// Angle in degrees wrapped to (-180, 180].
inline float WrapAngle(float deg) {
    // fmod keeps the sign, leaving a value between -360 and 360, so one correction suffices: 630
    // becomes 270, then -90.
    deg = std::fmod(deg, 360.0f);
    if (deg > 180) deg -= 360;
    if (deg <= -180) deg += 360;
    return deg;
}
} // namespace Mathf
