#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class ScreenSpaceOverlayVisibilityChecker;

// Shrinks the menu canvas step by step until its marker lies wholly on the screen.
class ShrinkCanvasUntilFullyVisible : public Behaviour {
    SMASHWALL_COMPONENT(ShrinkCanvasUntilFullyVisible)
  public:
    using CanvasShrinkDone = Event<float>;

    static constexpr float StepSeconds = 0.06666667f;
    static constexpr float ReferenceHeightStep = 20;

    // (shrinkFactor): the final scale factor over the starting one; 1 when no step was needed.
    static inline CanvasShrinkDone OnCanvasShrinkDone;
    CanvasShrinkDone OnInstanceCanvasShrinkDone;

    // Scene data.
    float Delay = 0;
    ScreenSpaceOverlayVisibilityChecker* VisibilityChecker = nullptr;

    ShrinkCanvasUntilFullyVisible();

    void Shrink();
    bool done() const { return _done; }

    void Start() override;

  private:
    float ScaleFactor() const;

    float _startScaleFactor = 1;
    bool _done = false;
};
