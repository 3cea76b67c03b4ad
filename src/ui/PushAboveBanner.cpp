/*
 * Makes room for the banner once, after the canvas shrink is reported, then destroys itself. The
 * shrink handler only sets a flag, and the next Update does the push. Both outcomes raise
 * OnPushedAboveBanner, so listeners waiting for the layout hear it on short screens too.
 */
#include "ui/PushAboveBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/RectTransform.h"
#include "ui/ShrinkCanvasUntilFullyVisible.h"

namespace {
StaticReset::Entry g_reset([] {
    PushAboveBanner::OnScreenTooShortForBanner.Clear();
    PushAboveBanner::OnScreenBigEnoughForBanner.Clear();
    PushAboveBanner::OnPushedAboveBanner.Clear();
});
// A group that can never clear the banner (a banner over the whole screen) stops after this many units.
constexpr int MaxPushSteps = 100000;
} // namespace

void PushAboveBanner::Awake() { _rect = GetComponent<RectTransform>(); }

void PushAboveBanner::OnEnable() {
    _subs.Add(ShrinkCanvasUntilFullyVisible::OnCanvasShrinkDone, [this](float) { _shrinkDone = true; });
}

void PushAboveBanner::OnDisable() { _subs.Clear(); }

void PushAboveBanner::Update() {
    if (_shrinkDone && !_pushed) DoPush();
}

// Negative while the group is too low: bottom 100, MinDelta 10 and banner top 105 give -15. A
// missing rectangle gives 0, so nothing is pushed.
float PushAboveBanner::GetDelta() const {
    if (!PusheeBottomRect || !Banner) return 0;
    float bottom = PusheeBottomRect->GetWorldCorners()[0].y; // bottom left
    float bannerTop = Banner->GetWorldCorners()[1].y;        // top left
    return bottom - MinDelta - bannerTop;
}

void PushAboveBanner::DoPush() {
    // Set first so that Update can't start a second push.
    _pushed = true;
    if (Screen::height() <= TooShortHeight) {
        OnScreenTooShortForBanner.Raise();
        OnPushedAboveBanner.Raise();
        Log::Error("SCREEN TOO SHORT FOR BANNER");
        Destroy(this);
        return;
    }
    // Measures again after each step of one unit, so no conversion from anchored to world units is
    // needed.
    for (int step = 0; _rect && GetDelta() < 0 && step < MaxPushSteps; ++step)
        _rect->SetAnchoredPosition(_rect->anchoredPosition + Vector2{0, 1});
    OnScreenBigEnoughForBanner.Raise();
    OnPushedAboveBanner.Raise();
    Destroy(this);
}
