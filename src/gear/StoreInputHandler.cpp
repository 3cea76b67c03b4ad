/*
 * Polls the first touch every frame while ReadInput is set and raises static events for its
 * phases. Began fixes the start positions and decides whether a listed control owns the gesture;
 * Moved and Ended rely on that decision and on the stored world start. Controls are tested in
 * screen space, while listeners get world positions.
 */
#include "gear/StoreInputHandler.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace {
StaticReset::Entry g_reset([] {
    StoreInputHandler::OnTouchStart.Clear();
    StoreInputHandler::OnTouchMoved.Clear();
    StoreInputHandler::OnTouchEnd.Clear();
});
} // namespace

void StoreInputHandler::Start() {
    _isMobile = true;
    if (IsTest) Log::Warning("StoreInputHandler IsTest is on, switch it off before building!");
}

void StoreInputHandler::Update() {
    if (ReadInput) ReadPlatformInput();
}

Vector2 StoreInputHandler::ToWorld(Vector2 screen) {
    Camera* cam = Camera::main();
    // Without a main camera the screen position passes through unconverted.
    if (!cam) return screen;
    // A camera that draws depth reads touches at the plane it draws at its true size.
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, cam->perspectiveCue ? cam->cueDistance : 0});
    return {w.x, w.y};
}

bool StoreInputHandler::DidStartOnUiButton() const {
    // Null entries and controls hidden in the hierarchy are skipped, so a closed panel does not
    // block the touch.
    for (const RectTransform* rect : ScaleWithScreenSizeUiRectsToIgnore)
        if (rect && rect->gameObject()->activeInHierarchy() && rect->ContainsScreenPoint(_startScreenPos))
            return true;
    return false;
}

void StoreInputHandler::ReadPlatformInput() {
    if (Input::touchCount() == 0) return;
    Touch touch = Input::GetTouch(0);
    Vector2 world = ToWorld(touch.position);
    switch (touch.phase) {
    case TouchPhase::Began:
        _startScreenPos = touch.position;
        _startedOnIgnored = DidStartOnUiButton();
        // `_startWorldPos` keeps its old value here, which nobody sees, because Moved and Ended
        // stay silent for an ignored gesture.
        if (_startedOnIgnored) return;
        _startWorldPos = world;
        OnTouchStart.Raise(world);
        break;
    case TouchPhase::Moved:
        if (!_startedOnIgnored)
            OnTouchMoved.Raise(_startWorldPos, world, touch.deltaPosition, Time::deltaTime());
        break;
    case TouchPhase::Stationary:
        Log::Message("TouchPhase.Stationary");
        break;
    case TouchPhase::Ended:
        if (!_startedOnIgnored) OnTouchEnd.Raise(_startWorldPos, world);
        break;
    case TouchPhase::Canceled:
        break;
    default:
        Log::Error("Unhandled Input Phase: " + std::to_string(int(touch.phase)));
        break;
    }
}

void StoreInputHandler::RemapReferences(const CloneMap& map) {
    // The loop variable is a reference so that a remapped pointer lands in the list itself.
    for (RectTransform*& r : ScaleWithScreenSizeUiRectsToIgnore)
        map.Remap(r);
}
