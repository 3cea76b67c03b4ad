/*
 * Turns the first touch of each frame into start, move and end events at world points. Pausing
 * stops the reading and resuming starts it again, through ReadPresses. The start event is static
 * and shared, while the move and end events belong to the one handler.
 */
#include "rally/InputHandler.h"

#include "app/PauseButton.h"
#include "app/ResumeButton.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {
StaticReset::Entry g_reset([] { InputHandler::DidTouchStart.Clear(); });
} // namespace

void InputHandler::IngoreInput() { ReadPresses = false; }
void InputHandler::ReadInput() { ReadPresses = true; }

void InputHandler::OnEnable() {
    _subs.Add(PauseButton::OnPauseClick, [this] { IngoreInput(); });
    _subs.Add(ResumeButton::OnResumeClick, [this] { ReadInput(); });
}

void InputHandler::OnDisable() { _subs.Clear(); }

void InputHandler::Update() {
    if (!ReadPresses) return;
    const std::vector<Touch>& touches = Input::touches();
    if (touches.empty()) return;
    if (PauseBtn) {
        // A touch on the pause button drops the whole frame's touches.
        if (RectTransform* rect = PauseBtn->GetComponent<RectTransform>()) {
            // All fingers are checked, not just the first: a second finger on the button also
            // holds back the first one's events.
            for (const Touch& t : touches)
                if (rect->ContainsScreenPoint(t.position)) return;
        }
    }
    const Touch& touch = touches.front();
    Vector2 point = touch.position;
    // Without a main camera the events carry plain screen pixels; CanJump then skips its
    // conversion back as well.
    if (Camera* cam = Camera::main())
        point = cam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    switch (touch.phase) {
    case TouchPhase::Began:
        // Kept across frames, because the later move and end events report where the press began.
        firstPressPos = point;
        DidTouchStart.Raise(point);
        break;
    case TouchPhase::Moved:
        secondPressPos = point;
        DidTouchMoved.Raise(TouchMoved{firstPressPos, point});
        break;
    case TouchPhase::Ended:
        DidTouchEnd.Raise(firstPressPos, point);
        break;
    case TouchPhase::Stationary:
    case TouchPhase::Canceled:
        break;
    }
}

void InputHandler::RemapReferences(const CloneMap& map) { map.Remap(PauseBtn); }
