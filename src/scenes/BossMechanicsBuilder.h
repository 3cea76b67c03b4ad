#pragma once
// The scene data of the bosses' mechanics: for each boss that changes a rule of the rally, its
// components, props, animations and sounds on the boss object, and what the fight needs elsewhere (the
// blackout on the camera, the portal predictor on the ball).

#include "game/Boss.h"

class AnimatorController;
class GameObject;
class SuperlativeShower;
class World;

struct BossMechanicsRefs {
    GameObject* camera = nullptr; // the game camera
    GameObject* player = nullptr; // the character
    GameObject* ball = nullptr;   // the ball in play (the spare balls are its clones)
    SuperlativeShower* superlativeShower = nullptr;
    float fieldBottom = -4.5f; // the ground line
    float fieldTop = 4.8f;     // the ceiling's underside
    float faceY = 0;           // world height of the bosses' faces
};

// Physics and drawing layers of the mechanics.
struct BossLayers {
    static constexpr int Portal = 10; // portal surfaces: the predictor's ray and the teleport areas
    static constexpr int Dark = 11;   // what the camera still draws in the blackout
    static void Name();
};

// Once per scene, before the bosses: the camera's blackout and the ball's portal predictor.
void BuildBossMechanicsShared(World& world, const BossMechanicsRefs& refs);

// The mechanics of one boss on its object; `wall` is the boss's wall.
void BuildBossMechanics(World& world, const BossMechanicsRefs& refs, Boss boss, GameObject* bossObj,
                        GameObject* wall);

// The animation layer each mechanic adds to its boss's controller (none for most bosses).
void AddBossMechanicsLayer(AnimatorController& controller, Boss boss);
