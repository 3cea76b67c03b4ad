#pragma once
// Sprite recipes of the balls a player wins: one recipe builder for the family and one row of data per
// ball (its colours and pattern). Each picture has the size and pivot of the default ball (RallyArt).

#include "engine/math/Color.h"
#include "game/BallSprite.h"

#include <string>

class Sprite;

namespace BallArt {

// The ball's picture, 0.6 m across.
const Sprite* Picture(BallSprite ball);
// Its name as the prize machine shows it ("FRESH SNOW").
std::string DisplayName(BallSprite ball);
// The colour the game's ball is tinted with (white: the picture's own colours).
Color Tint(BallSprite ball);

} // namespace BallArt
