/*
 * Moves the camera against the finger inside a rectangle and lets it glide on after release. The
 * input handler's start, move and end events drive a gesture. Each drag step is stored, and once
 * the finger lifts FixedUpdate repeats the last one, ever smaller, until it fades out.
 */
#include "camera/PanningOnlyCamera.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "game/Interpolation.h"
#include "gear/StoreInputHandler.h"
#include "gear/TouchRotator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The events and the flag are static and outlive a single camera, so they need their own reset.
StaticReset::Entry g_reset([] {
    PanningOnlyCamera::OnPanMove.Clear();
    PanningOnlyCamera::OnEaseStart.Clear();
    PanningOnlyCamera::_didMove = false;
});
} // namespace

float PanningOnlyCamera::LimitDelta(float delta, float position, float min, float max) {
    // At position 9 with max 10, a delta of 3 becomes 1. A position already outside is pulled back
    // even by a delta of 0: from 12 the result is -2.
    if (position + delta < min) delta = min - position;
    if (position + delta > max) delta = max - position;
    return delta;
}

void PanningOnlyCamera::OnEnable() {
    _subs.Add(StoreInputHandler::OnTouchStart, [this](Vector2 p) { HandleStart(p); });
    _subs.Add(StoreInputHandler::OnTouchMoved, [this](Vector2, Vector2, Vector2 d, float) {
        if (!_ignoringGesture) PanCamera(d);
    });
    _subs.Add(StoreInputHandler::OnTouchEnd, [this](Vector2 s, Vector2 e) { HandleEnd(s, e); });
}

void PanningOnlyCamera::OnDisable() { _subs.Clear(); }

void PanningOnlyCamera::StartAt(float y) {
    Vector3 p = transform().position();
    transform().SetPosition({p.x, p.y + LimitDelta(y - p.y, p.y, MinY, MaxY), p.z});
    _easePanToStop = false;
    _prevDeltaX = _prevDeltaY = 0;
}

void PanningOnlyCamera::HandleStart(Vector2 pos) {
    // Decided once at touch start and kept for the whole gesture, even if the finger later leaves
    // the ring.
    _ignoringGesture = Ring && Ring->isActiveAndEnabled() && Ring->OwnsGestureAt(pos);
    if (_ignoringGesture) return;
    // A new touch stops a glide that is still running.
    _easePanToStop = false;
    _didMove = false;
    // From rest: a release without movement glides nowhere instead of repeating the last drag's glide.
    _prevDeltaX = _prevDeltaY = 0;
}

void PanningOnlyCamera::PanCamera(Vector2 deltaMove) {
    OnPanMove.Raise(gameObject());
    Vector3 p = transform().position();
    // The minus sign makes the content follow the finger: 20 pixels down at speed 0.1 move the
    // camera 2 units up. The limited step is what counts as movement, so pushing against an edge
    // does not set _didMove.
    float dy = LimitDelta(-deltaMove.y * Speed, p.y, MinY, MaxY);
    if (dy != 0) _didMove = true;
    float dx = LimitDelta(-deltaMove.x * Speed, p.x, MinX, MaxX);
    if (dx != 0) _didMove = true;
    transform().SetPosition(p + Vector3{dx, dy, 0});
    _prevDeltaY = dy;
    _prevDeltaX = dx;
}

void PanningOnlyCamera::HandleEnd(Vector2, Vector2) {
    if (_ignoringGesture) {
        // The ring's gesture ends here, with no glide and no OnEaseStart.
        _ignoringGesture = false;
        return;
    }
    _timeSinceEnd = 0;
    _easePanToStop = true;
    OnEaseStart.Raise(gameObject());
    // Only the vertical step sets the glide time: at the default settings a step of 1 gives 0.5 s,
    // one below 0.4 the minimum of 0.2 s, and one above 2 the maximum of 1 s. A purely sideways
    // drag gets the minimum.
    _slowDownTime = std::clamp(std::abs(_prevDeltaY) / SlowDownSpeed, MinSlowDownTime, MaxSlowDownTime);
}

void PanningOnlyCamera::FixedUpdate() {
    if (!_easePanToStop) return;
    _timeSinceEnd += Time::fixedDeltaTime;
    float s = _slowDownTime > 0 ? _timeSinceEnd / _slowDownTime : 1;
    Vector3 p = transform().position();
    // The step is applied once per fixed update and limited again, since the glide may reach an
    // edge.
    float dy = LimitDelta(Interpolation::SmoothStep(_prevDeltaY, 0, s), p.y, MinY, MaxY);
    float dx = LimitDelta(Interpolation::SmoothStep(_prevDeltaX, 0, s), p.x, MinX, MaxX);
    transform().SetPosition(p + Vector3{dx, dy, 0});
    constexpr float tiny = std::numeric_limits<float>::denorm_min();
    // The glide ends when both steps are practically 0, either faded out or cut off by the edges.
    if (std::abs(dx) <= tiny && std::abs(dy) <= tiny) _easePanToStop = false;
}

void PanningOnlyCamera::RemapReferences(const CloneMap& map) { map.Remap(Ring); }
