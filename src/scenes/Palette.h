#pragma once
#include "engine/math/Color.h"

// The menus' shared colours, one spelling each. Art recipes keep the colours of their own tables.
namespace Palette {
inline constexpr Color MenuGreen = Color::Rgb(0x22c55e);  // play, go on, yes
inline constexpr Color MenuIndigo = Color::Rgb(0x6366f1); // the second choice: home, two players
inline constexpr Color MenuAmber = Color::Rgb(0xf59e0b);  // records and prizes
inline constexpr Color Gold = Color::Rgb(0xffc83d);       // scores and medals
} // namespace Palette
