/*
 * Works out the canvas-to-pixel factor, returning 1 for sizes whose logarithm would be undefined.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"

#include <cmath>

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // A 1080x2400 screen against 1080x1920 gives 1 at match 0, 1.25 at match 1 and about 1.118 at
    // 0.5.
    return std::exp2(logW + (logH - logW) * m);
}
