/*
 * Tells whether all four corners of this rectangle are inside the screen, and refreshes IsVisible
 * each frame for others to poll. Start checks once for an overlay canvas above it; without one,
 * Update leaves IsVisible as it was.
 */
#include "ui/ScreenSpaceOverlayVisibilityChecker.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

bool ScreenSpaceOverlayVisibilityChecker::VerifyScreenSpaceOverlayParentExists() const {
    // Starts at the parent, so a canvas on this object itself doesn't count.
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* canvas = o->GetComponent<Canvas>();
            canvas && canvas->renderMode == RenderMode::ScreenSpaceOverlay)
            return true;
    return false;
}

std::array<Vector3, 4> ScreenSpaceOverlayVisibilityChecker::GetScreenPointCorners() const {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    return rect ? rect->GetScreenCorners() : std::array<Vector3, 4>{};
}

// On a 1920 by 1080 screen a corner at y 1080 fails, and so does a NaN coordinate, because the
// test is negated.
bool ScreenSpaceOverlayVisibilityChecker::IsVisibleInScreen() const {
    // A corner exactly on the edge counts as off the screen.
    for (const Vector3& c : GetScreenPointCorners())
        if (!(c.x > 0 && c.x < float(Screen::width()) && c.y > 0 && c.y < float(Screen::height())))
            return false;
    return true;
}

void ScreenSpaceOverlayVisibilityChecker::Start() {
    if (!VerifyScreenSpaceOverlayParentExists()) {
        Log::Error("Could not find Screen Space Overlay Canvas parent, script will not work!");
        _broken = true;
    }
}

void ScreenSpaceOverlayVisibilityChecker::Update() {
    if (!_broken) IsVisible = IsVisibleInScreen();
}
