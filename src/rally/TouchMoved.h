#pragma once
#include "engine/math/Vector2.h"

// A move of the first touch, from where it began to where it is now (world points).
struct TouchMoved {
    Vector2 Start;
    Vector2 End;
};
