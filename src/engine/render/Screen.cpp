/*
 * Keeps the game's screen size at 1x1 or more and registers a reset to the default.
 */
#include "engine/render/Screen.h"

#include "engine/system/StaticReset.h"

#include <algorithm>

namespace {
StaticReset::Entry g_reset([] { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); });
}

void Screen::SetSize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}
