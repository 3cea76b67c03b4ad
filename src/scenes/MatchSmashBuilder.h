#pragma once
// The wall-breaking side of a match: the bottom-smash check against the feet of whichever player hits, the
// combo counter (the ball's red trails), the prompt while the wall is explodable and the praise when it
// explodes, each written for both players. A match scores no points per hit, so there is no bonus text.

#include "scenes/BonusTextBuilder.h"

class Player;
class TurnPlayerBottom;

struct MatchSmashParts {
    BonusTextParts texts; // without bonus text and badge
    TurnPlayerBottom* turnBottom = nullptr;
};

// Builds them into the current world (call inside a scene build).
MatchSmashParts BuildMatchSmash(Player* playerOne, Player* playerTwo);
