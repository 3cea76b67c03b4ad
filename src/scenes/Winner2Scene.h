#pragma once

class World;

// "winner2": the winner of a two-player match. Each player has a display facing their side of the
// device (player two's upside down at the top); only the winner's stays, both after a draw. The ways on
// are a rematch (a fresh match) and home.
void BuildWinner2Scene(World& world);
