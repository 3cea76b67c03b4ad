/*
 * Turns touch events into rotation of the ring in two phases. While a gesture that began in the
 * start area lasts, each move rotates the ring directly and its step is remembered. When the
 * finger lifts, FixedUpdate repeats that last step in shrinking form until it reaches zero, then
 * calls the snapper. A new owned gesture stops the easing first, so the two phases never turn the
 * ring together.
 */
#include "gear/TouchRotator.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "game/Interpolation.h"
#include "gear/CircleSnapper.h"
#include "gear/StoreInputHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
StaticReset::Entry g_reset([] {
    TouchRotator::OnEaseStart.Clear();
    TouchRotator::OnPanMove.Clear();
    TouchRotator::OnDidMove.Clear();
    TouchRotator::_didMove = false;
});
} // namespace

void TouchRotator::OnEnable() {
    _subs.Add(StoreInputHandler::OnTouchStart, [this](Vector2 p) { HandleStart(p); });
    _subs.Add(StoreInputHandler::OnTouchMoved,
              [this](Vector2 s, Vector2 c, Vector2 d, float t) { HandleMove(s, c, d, t); });
    _subs.Add(StoreInputHandler::OnTouchEnd, [this](Vector2 s, Vector2 e) { HandleEnd(s, e); });
}

void TouchRotator::OnDisable() { _subs.Clear(); }

bool TouchRotator::OwnsGestureAt(Vector2 worldPos) const {
    return StartArea.width <= 0 || StartArea.height <= 0 || StartArea.Contains(worldPos);
}

void TouchRotator::HandleStart(Vector2 pos) {
    // A gesture elsewhere (a drag of the camera) leaves a turning ring to settle.
    _ownsGesture = OwnsGestureAt(pos);
    if (!_ownsGesture) return;
    _easePanToStop = false;
    _didMove = false;
    // From rest: a release without movement snaps at once instead of repeating the last fling.
    _prevDeltaY = 0;
}

void TouchRotator::HandleMove(Vector2, Vector2, Vector2 deltaMove, float) {
    if (_ownsGesture) RotateSelf(deltaMove);
}

void TouchRotator::HandleEnd(Vector2, Vector2) {
    if (!_ownsGesture) return;
    _ownsGesture = false;
    EasePanToStop();
}

void TouchRotator::RotateSelf(Vector2 deltaMove) {
    OnPanMove.Raise(gameObject());
    float step = deltaMove.x * Speed;
    // Stays true for the rest of the gesture once any step was nonzero, so later steps without
    // horizontal movement raise OnDidMove too.
    _didMove = _didMove || step != 0;
    if (_didMove) OnDidMove.Raise();
    transform().Rotate({0, step, 0});
    _prevDeltaY = step;
}

void TouchRotator::EasePanToStop() {
    _timeSinceEnd = 0;
    _easePanToStop = true;
    OnEaseStart.Raise(gameObject());
    // A faster last step eases for longer, within the limits. With the default settings, a last
    // move of 5 pixels is a step of 0.5 degrees and takes 0.5 seconds; 40 pixels give 4, cut to
    // 1.5.
    _slowDownTime = std::clamp(std::abs(_prevDeltaY) / SlowDownSpeed, MinSlowDownTime, MaxSlowDownTime);
}

void TouchRotator::FixedUpdate() {
    if (!_easePanToStop) return;
    _timeSinceEnd += Time::fixedDeltaTime;
    // A slow-down time of zero counts as already finished, which avoids dividing by zero.
    float t = _slowDownTime > 0 ? _timeSinceEnd / _slowDownTime : 1;
    float r = Interpolation::SmoothStep(_prevDeltaY, 0, t);
    transform().Rotate({0, r, 0});
    // After a release without movement the step is zero at once, so the snap follows on the first
    // fixed update.
    if (std::abs(r) <= std::numeric_limits<float>::denorm_min()) {
        _easePanToStop = false;
        if (OptionalCircleSnapper) OptionalCircleSnapper->SnapToAngle();
    }
}

void TouchRotator::RemapReferences(const CloneMap& map) { map.Remap(OptionalCircleSnapper); }
