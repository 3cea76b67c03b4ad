#pragma once
// The boss button of the home screen and the game-over panel: the next boss's totem, title and reward,
// leading to the boss screen "boss_challenge"; its locked variant shows the lock, and for new players
// the games left before it opens. With the selector that announces the next boss beside it.

#include "engine/math/Vector2.h"

class GameObject;
class SceneLoader;
class World;

inline constexpr const char* BossChallengeSceneName = "boss_challenge";

// The run-long boss order and the victory hand-over, unless an earlier scene made them.
void BuildBossSingletons(World& world);

// Both variants of the button under `parent` (a canvas element) at `position`; the open one is named
// "BossButton". Returns the object holding them.
GameObject* BuildBossButton(World& world, GameObject* parent, Vector2 position, SceneLoader* sceneLoader);

// The home screen's part: the boss button, and the end of boss mode (a game started from home is a normal
// one).
void BuildBossHome(World& world, GameObject* canvas, Vector2 position, SceneLoader* sceneLoader);
