#pragma once
// The boss level set-up of "game_pell": the controller with all eight boss objects under the boss wall
// parent (each a wall with its lives, its picture and its intro; the ZigZag boss zigzags up and down),
// the removal of the normal wall, the end of the level, the pieces shown only in a boss level (the boss's
// name, the progress bar, the game over with score 0), and on the game-over panel the boss pop-up with
// the boss button.

#include "scenes/WallBuilder.h"

class GameObject;
class InputHandler;
class SceneLoader;
class World;
struct GameOverPanelParts;

struct BossLevelRefs {
    GameObject* normalWall = nullptr;
    InputHandler* inputHandler = nullptr;
    SceneLoader* sceneLoader = nullptr;
    GameObject* canvas = nullptr;                 // the score canvas
    const GameOverPanelParts* gameOver = nullptr; // the game-over panel on that canvas
    WallSceneRefs wall;                           // the normal wall's refs: where the bosses stand
    GameObject* camera = nullptr;                 // the game camera (the blackout, the flipper)
    GameObject* player = nullptr;                 // the character (faded in the blackout)
    GameObject* ball = nullptr;                   // the ball in play (the portals' predictor)
};

// How long a boss waits after the explosion that brings it, and after its intro before the zoom-in.
inline constexpr float ShowBossDelay = 1.0f;
inline constexpr float ZoomInDelay = 0.4f;

void BuildBossLevel(World& world, const BossLevelRefs& refs);
