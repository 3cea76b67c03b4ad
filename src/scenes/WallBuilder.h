#pragma once
// The wall of the game scene: the advancing, face-changing, exploding wall at the far end of the field,
// its explosion effect, its "allow_explode"/"reset_wall" animation and, for walls with lives, its
// WallDestroyer.

#include "game/Boss.h"

class GameObject;
class Wall;
class WallDebugExplode;
class WallDestroyer;
class WallExploder;
class WallFaceChanger;
class WallResetPositionOnExplode;

// What the scene gives the wall. Distances are world units in the field's frame (+x towards the wall,
// +y up); the defaults fit the game scene's field.
struct WallSceneRefs {
    GameObject* parent = nullptr; // the wall's parent in the hierarchy; nullptr puts it at the root
    float startX = 14.0f;         // the start line (Wall.MaxX: the wall's x on its first frame)
    float minX = 4.0f;            // the near limit (Wall.MinX)
    float bottomY = -4.5f;        // the ground line the wall stands on
    float height = 11.0f;         // from the ground up past the ceiling, so the ball cannot fly over it
    float width = 1.2f;
    float forwardSpeed = 0.02f; // per physics step
    float timeInMin = 2.0f;     // first wait at the near limit is 1.5 times this
    float bossLevelSpeedIncreaseFactor = 1.5f;
    int lifes = 0;             // > 0: a WallDestroyer with this many lives (boss walls); 0: none
    Boss boss = Boss::ZigZag;  // the boss the destroyer reports
    bool ignoreEvent = false;  // the destroyer does not report OnBossDestroyed
    bool debugExplode = false; // adds WallDebugExplode (debug only; logs an error)
    int wallLayer = 0;         // physics layer of the wall object
};

// What the builder made; all owned by the world.
struct WallSceneParts {
    GameObject* object = nullptr; // tagged "wall"
    Wall* wall = nullptr;
    WallFaceChanger* faceChanger = nullptr;
    WallExploder* exploder = nullptr;
    WallResetPositionOnExplode* resetOnExplode = nullptr;
    WallDestroyer* destroyer = nullptr;       // only when refs.lifes > 0
    WallDebugExplode* debugExplode = nullptr; // only when refs.debugExplode
    GameObject* boomTemplate = nullptr;       // WallExploder.WallBoomPrefab (a template, not in the scene)
};

// Builds the wall into the current world (call inside a scene build).
WallSceneParts BuildWall(const WallSceneRefs& refs = {});
