#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets the scale factor of the canvas on its object. Scaling with screen size blends the width ratio
// and the height ratio to the reference resolution logarithmically: 0 matches width, 1 height.
class CanvasScaler : public Behaviour {
    SMASHWALL_COMPONENT(CanvasScaler)
  public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1; // for ConstantPixelSize
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    float ComputeScaleFactor(int screenWidth, int screenHeight) const;

  private:
    // The last answer and what it was worked out from: the layout asks on every read, the logarithms
    // are dear, and the settings are plain fields anyone may change.
    struct Answer {
        Vector2 referenceResolution;
        float match;
        int width, height;
        bool operator==(const Answer&) const = default;
    };
    mutable Answer _askedFor{};
    mutable float _answer = 0;
    mutable bool _answered = false;
};
