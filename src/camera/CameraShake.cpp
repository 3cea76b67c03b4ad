/*
 * Adds a fading sine and cosine offset to the camera's local position after an explosion.
 * LateUpdate first recovers the unshaken place, then stores both it and the shaken one for the
 * next frame.
 */
#include "camera/CameraShake.h"

#include "engine/time/Time.h"
#include "wall/WallExploder.h"

#include <algorithm>
#include <cmath>

void CameraShake::OnEnable() {
    _subs.Add(WallExploder::OnExplode, [this] { Shake(); });
}

void CameraShake::OnDisable() {
    _subs.Clear();
    // The offset comes off only if nothing else has moved the camera since.
    if (_offset != Vector3{} && transform().localPosition() == _placed) transform().SetLocalPosition(_base);
    _offset = {};
    _age = 1e9f;
}

void CameraShake::Shake() { _age = 0; }

void CameraShake::LateUpdate() {
    if (_age >= Duration && _offset == Vector3{}) return;
    Vector3 p = transform().localPosition();
    // The zoom places the camera only while it follows the ball; otherwise last frame's offset is still on it.
    if (p == _placed) p = _base;
    _base = p;
    _offset = {};
    if (_age < Duration) {
        _age += Time::deltaTime();
        // Halfway through, left is 0.5 and the square makes the amplitude 0.35 * 0.25 = 0.0875.
        float left = std::max(0.0f, 1 - _age / Duration);
        float a = Amplitude * left * left;
        _offset = {a * std::sin(_age * Frequency), a * std::cos(_age * Frequency * 1.3f), 0};
    }
    _placed = p + _offset;
    transform().SetLocalPosition(_placed);
}
