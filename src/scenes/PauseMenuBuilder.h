#pragma once
// Pausing a game scene: the pause button at the top right, the pause menu that slides in (resume, home),
// the back key that pauses, the return from the background (paused, or home after five minutes), and
// the stored mute choice. On a canvas of its own over the game's, for a 1080x1920 portrait screen.

class AndroidBackButton;
class InputHandler;
class PauseButton;
class SceneLoader;
class Selectable;
class World;

struct PauseMenuRefs {
    InputHandler* input = nullptr; // its PauseBtn becomes the pause button
    SceneLoader* sceneLoader = nullptr;
};

inline constexpr float PauseMenuSlideSeconds = 0.35f; // real seconds

PauseButton* BuildPauseMenu(World& world, const PauseMenuRefs& refs);

// The stored mute choice; RegisterScenes puts one first in every scene.
void BuildSoundCheck(World& world);
// A screen between games: the back key. It presses the screen's own
// `homeButton` (HOME or BACK), or, without one, goes home through `sceneLoader`.
AndroidBackButton* BuildScreenBackKey(World& world, SceneLoader* sceneLoader,
                                      Selectable* homeButton = nullptr);
