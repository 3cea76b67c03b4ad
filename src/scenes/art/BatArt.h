#pragma once
// Sprite recipes of the bats a player wins: one recipe builder for the family and one row of data per
// bat (its colours and pattern). The four play pictures (resting and three swing poses) have the size and
// pivot of the default bat (RallyArt::Bat); the free-bat picture is the bat alone, larger, for menus; the
// winner-bat picture is the same with a glow, for the new-record screen.

#include "game/BatSprite.h"

#include <string>

class Sprite;

namespace BatArt {

// pose 0: resting; 1 to 3: the swing's pictures, with more motion streaks.
const Sprite* Pose(BatSprite bat, int pose);
const Sprite* FreeBat(BatSprite bat);
const Sprite* WinnerBat(BatSprite bat);
// The free-bat picture centred, for the gear screen's tiles and the prize machine.
const Sprite* Icon(BatSprite bat);
// Its name as the prize machine shows it ("GAME TIME").
std::string DisplayName(BatSprite bat);

} // namespace BatArt
