#pragma once
// The game scenes. "game_pell", the single-player game: the field, the character, the ball, the wall, the
// camera, the score display with its game-over panel and the win-screen hand-over, the bonus texts and the
// serve hints. "2players", one point of a two-player match on one device: the same field, ball, wall and
// camera with a second character upside down at the ceiling, the match score, the match-point display and
// the way to the next point or to the winner screen "winner2". Both are built by BuildGameScene.

#include "scenes/TwoPlayersScene.h"

class World;

inline constexpr const char* TwoPlayersSceneName = "2players";

struct GameSceneOptions {
    bool twoPlayers = false;
    int winScore = MatchWinScore; // TwoPlayerMiss.WinScore; two players only
};

// The shared builder of both game scenes.
void BuildGameScene(World& world, const GameSceneOptions& options);

void BuildGamePell(World& world);
// Opened from the two-player start, so the game is a match whatever the flag said before.
void BuildTwoPlayers(World& world);
