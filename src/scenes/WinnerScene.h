#pragma once
// The new-record screen "winner" and, for the single-player game scene, the hand-over to it.

class GameObject;
class SceneLoader;
class WinScreenHandler;
class World;

inline constexpr const char* WinnerSceneName = "winner";

// "winner": "NEW RECORD!", the score text (tagged "score_text") filled with the widest scope beaten and
// the record, the chosen avatar cheering with the bat held high, and the ways on: play again and home.
void BuildWinnerScene(World& world);

// For "game_pell": the win-screen handler (Player.WinScreenHandler) with its fade, a golden overlay with
// "NEW RECORD!" on `canvas` that shows while the game hands over to "winner" through `sceneLoader`.
WinScreenHandler* BuildWinScreenHandler(World& world, GameObject* canvas, SceneLoader* sceneLoader);
