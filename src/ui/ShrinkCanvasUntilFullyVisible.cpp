/*
 * Fits the menu canvas by repeating Shrink on a timer and reading IsVisible, which the checker
 * refreshes in its own Update. Each step raises the scaler's reference height. Once the marker is
 * visible, or if no checker is set, the timer stops and both events carry the total factor.
 */
#include "ui/ShrinkCanvasUntilFullyVisible.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/system/StaticReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/ScreenSpaceOverlayVisibilityChecker.h"

namespace {
StaticReset::Entry g_reset([] { ShrinkCanvasUntilFullyVisible::OnCanvasShrinkDone.Clear(); });
constexpr const char* ShrinkName = "Shrink";
} // namespace

ShrinkCanvasUntilFullyVisible::ShrinkCanvasUntilFullyVisible() {
    RegisterInvoke(ShrinkName, &ShrinkCanvasUntilFullyVisible::Shrink);
}

float ShrinkCanvasUntilFullyVisible::ScaleFactor() const {
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>())
        return scaler->ComputeScaleFactor(Screen::width(), Screen::height());
    if (auto* canvas = gameObject()->GetComponent<Canvas>()) return canvas->scaleFactor();
    return 1;
}

void ShrinkCanvasUntilFullyVisible::Start() {
    _startScaleFactor = ScaleFactor();
    InvokeRepeating(ShrinkName, Delay, StepSeconds);
}

void ShrinkCanvasUntilFullyVisible::Shrink() {
    if (_done) return;
    if (!VisibilityChecker || VisibilityChecker->IsVisible) {
        if (VisibilityChecker) Destroy(VisibilityChecker->gameObject());
        CancelInvoke(ShrinkName);
        // Set before the events, so a listener that asks done() gets true.
        _done = true;
        // A start of 1.0 and an end of 0.8 give 0.8, which a listener can multiply onto its own
        // scale; a zero start gives 1 and avoids the division.
        float shrinkFactor = _startScaleFactor > 0 ? ScaleFactor() / _startScaleFactor : 1;
        OnCanvasShrinkDone.Raise(shrinkFactor);
        OnInstanceCanvasShrinkDone.Raise(shrinkFactor);
        return;
    }
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>())
        scaler->referenceResolution.y += ReferenceHeightStep;
}
