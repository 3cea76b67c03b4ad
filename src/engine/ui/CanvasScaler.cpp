/*
 * Works out a canvas scale factor from the screen size, keeping the last result until one of its
 * inputs differs.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"

#include <cmath>

float CanvasScaler::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    Answer asked{referenceResolution, matchWidthOrHeight, screenWidth, screenHeight};
    if (_answered && asked == _askedFor) return _answer;
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // A 2160x1920 screen against a 1080x1920 reference gives logs 1 and 0, so a match of 0.5
    // yields 2^0.5, about 1.41.
    _answer = std::exp2(logW + (logH - logW) * m);
    _askedFor = asked;
    _answered = true;
    return _answer;
}
