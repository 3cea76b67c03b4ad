/*
 * SnapToAngle fixes the start and target angles and sets _snapping; FixedUpdate then turns the
 * ring between them over SnapTime and raises OnSnapEnd once on arrival.
 */
#include "gear/CircleSnapper.h"

#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "game/Interpolation.h"

#include <cmath>

namespace {
StaticReset::Entry g_reset([] {
    CircleSnapper::OnSnapStart.Clear();
    CircleSnapper::OnSnapEnd.Clear();
});
} // namespace

float CircleSnapper::NormalizedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    // Adding 360 to a tiny negative remainder can round to 360 itself, which is outside the range.
    return a >= 360 ? 0 : a;
}

float CircleSnapper::GetEnd(float start, float gridSize) {
    float a = float(int(start / gridSize)) * gridSize;
    // With a grid of 15, 22 goes to 15 and 23 to 30; 355 goes to 360, not 0, so the ring turns the
    // short way.
    return std::abs(a + gridSize - start) < std::abs(a - start) ? a + gridSize : a;
}

void CircleSnapper::SnapToAngle() {
    _start = NormalizedAngle(transform().localEulerAngles().y);
    _end = GetEnd(_start, AngleSize);
    _currSnapTime = 0;
    _snapping = true;
    OnSnapStart.Raise(this, _start);
}

void CircleSnapper::FixedUpdate() {
    if (!_snapping) return;
    _currSnapTime += Time::fixedDeltaTime;
    float t = SnapTime > 0 ? _currSnapTime / SnapTime : 1;
    transform().SetLocalEulerAngles({0, Interpolation::Lerp(_start, _end, t), 0});
    if (t < 1) return;
    // Cleared before the event, so a listener may start another snap.
    _snapping = false;
    // The slot in front is the ring's turn reversed: a ring at 30 reports 330.
    OnSnapEnd.Raise(this, NormalizedAngle(360 - _end));
}
