#pragma once
#include "engine/render/ScreenOverlay.h"

// The visible keyboard and pad focus: a frame drawn over everything around the control that the current
// event system has focused, while it shows its focus.
class FocusFrame : public ScreenOverlay {
  public:
    static void EnsureShown(); // registers the one frame the first time a focus shows
    void DrawOverlay(OverlayPainter& painter) override;

    static constexpr Color Inner = Color(1.0f, 0.84f, 0.1f, 1);
    static constexpr Color Outer = Color(0.05f, 0.05f, 0.1f, 0.85f);
};
