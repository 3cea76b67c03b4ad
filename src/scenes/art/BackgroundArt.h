#pragma once
// The game scene's landscapes, one per background type: a sky (64 x 80 m, pivot in the middle) and a
// skyline (64 m wide, pivot at the bottom) drawn in front of it. One recipe builder for the family and
// one row of data per landscape; the green hills are the rally's own sky and hills.

#include "ui/Bg.h"

class Sprite;

namespace BackgroundArt {
const Sprite* Sky(Bg::BgType type);
const Sprite* Skyline(Bg::BgType type);
} // namespace BackgroundArt
