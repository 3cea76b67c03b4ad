#pragma once

class World;

inline constexpr const char* LeaderboardSceneName = "leaderboard";

// "leaderboard": the status of the load (loading, the error, the list), the top ten with the player's
// own line below them, the three scope buttons and the way back home.
void BuildLeaderboardScene(World& world);

class GameObject;
class InputHandler;

// The home screen's way to the leaderboard: a world button on `canvas` (a menu canvas) that fades out
// with `fadeOut` and opens "leaderboard".
void BuildLeaderboardButton(World& world, GameObject* canvas, InputHandler* input, GameObject* fadeOut);

struct LeaderboardSceneOptions {
    bool mock = false; // the fixed test list instead of the games service
};
void BuildLeaderboardSceneWith(World& world, const LeaderboardSceneOptions& options);
