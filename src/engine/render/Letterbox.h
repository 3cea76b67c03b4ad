#pragma once
#include "engine/math/Vector2.h"

#include <optional>

// Where the game's picture sits in a window's output, scaled to fit and centred between black bars,
// and how a pointer in the window finds the screen pixel under it.
struct Letterbox {
    int x = 0, y = 0, w = 1, h = 1; // output pixels, origin top left

    static Letterbox Fit(int gameWidth, int gameHeight, int outputWidth, int outputHeight);

    // An output pixel (origin top left) to the game's screen pixel (origin bottom left) of a
    // `screenWidth` x `screenHeight` screen; nothing when it lies on a bar.
    std::optional<Vector2> ToScreen(Vector2 output, int screenWidth, int screenHeight) const;
    // The same, clamped into the picture: for a finger that went down in it and moves onto a bar.
    Vector2 ToScreenClamped(Vector2 output, int screenWidth, int screenHeight) const;
};
