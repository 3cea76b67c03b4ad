/*
 * Fits a picture into an output at one scale for both axes, and maps output points back through
 * the resulting rectangle, turning y from downwards to upwards.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

Letterbox Letterbox::Fit(int gameWidth, int gameHeight, int outputWidth, int outputHeight) {
    gameWidth = std::max(gameWidth, 1);
    gameHeight = std::max(gameHeight, 1);
    // The tighter axis decides: 1000x500 in 800x800 gives scale 0.8, a picture of 800x400, and
    // bars of 200 above and below.
    float s = std::min(float(outputWidth) / gameWidth, float(outputHeight) / gameHeight);
    int w = std::max(1, int(std::lround(gameWidth * s))), h = std::max(1, int(std::lround(gameHeight * s)));
    return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

Vector2 Letterbox::ToScreenClamped(Vector2 output, int screenWidth, int screenHeight) const {
    float gx = (output.x - x) * screenWidth / float(w);
    float gy = (output.y - y) * screenHeight / float(h);
    gx = std::clamp(gx, 0.0f, float(screenWidth));
    gy = std::clamp(gy, 0.0f, float(screenHeight));
    return {gx, screenHeight - gy};
}

std::optional<Vector2> Letterbox::ToScreen(Vector2 output, int screenWidth, int screenHeight) const {
    // The right and bottom edges already belong to the bars.
    if (output.x < x || output.y < y || output.x >= x + w || output.y >= y + h) return std::nullopt;
    return ToScreenClamped(output, screenWidth, screenHeight);
}
