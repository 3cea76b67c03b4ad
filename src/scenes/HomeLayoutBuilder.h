#pragma once
// The home screen's layout: the menu canvas shrinks until its marker is wholly on the screen, the
// controls are pushed clear of the banner strip at the bottom, and the menu's entry animation announces
// its end. Also the active power-up's ball and countdown, and the settings panel.

class Camera;
class Canvas;
class GameObject;
class InputHandler;
class RectTransform;
class SceneLoader;
class ShrinkCanvasUntilFullyVisible;
class World;

struct HomeLayout {
    GameObject* menu = nullptr;     // the menu canvas, with its shrinker and its entry animation
    GameObject* content = nullptr;  // everything of the menu, animated in
    GameObject* controls = nullptr; // the buttons' labels, pushed above the banner
    RectTransform* banner = nullptr;
    ShrinkCanvasUntilFullyVisible* shrink = nullptr;
};

// Turns `menuCanvas` into a laid-out menu. Build the menu's elements under `content` and the buttons'
// labels under `controls`.
HomeLayout BuildHomeLayout(World& world, Canvas* menuCanvas);

// One ball per power-up over the menu's power-up slot, each with its name and countdown; only the
// active one shows.
void BuildPowerUpDisplay(World& world, const HomeLayout& layout, Camera* camera, SceneLoader* loader);

struct SettingsPanel {
    GameObject* panel = nullptr;     // hidden until the gear wheel is tapped
    GameObject* soundSlot = nullptr; // where the sound switch goes
};

// A gear-wheel button that opens a panel with the consent switch and a slot for the sound switch.
// While it is open the menu's world buttons under it take no touches.
SettingsPanel BuildSettingsPanel(World& world, const HomeLayout& layout, InputHandler* menuInput);
