#pragma once
// Pieces shared by the menu scenes ("splash", "winner", "winner2", the logo) and by the game scenes for
// leaving a scene: the camera, the screen canvas, the fade-in, the fade-out overlay with its loading
// text, the scene loader, the tap input and world-space buttons with a label. Laid out for a 1080x1920
// portrait screen: the camera shows 10.8 x 19.2 world units and a screen canvas that matches the screen
// height puts 100 canvas units on one world unit, so labels sit on world buttons at any window size.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

class BoxCollider2D;
class Camera;
class Canvas;
class Fader;
class GameObject;
class InputHandler;
class LoadSceneButton;
class SceneLoader;
class SpriteRenderer;
class TapProxy;
class Text;
class World;

inline constexpr float MenuCameraSize = 9.6f;     // half the view height in world units
inline constexpr float CanvasUnitsPerWorld = 100; // on a canvas built by BuildMenuCanvas

// The main camera at the origin, looking at the menu layout.
Camera* BuildMenuCamera(World& world, Color background);

// A screen canvas (reference 1080x1920, matching height) with an event system when the scene has none.
Canvas* BuildMenuCanvas(World& world, const std::string& name = "Canvas", int sortingOrder = 0);

// A world point's place on a BuildMenuCanvas canvas, relative to its centre.
Vector2 CanvasPointOf(Vector2 worldPoint);

struct SceneFlowParts {
    Canvas* overlay = nullptr; // sorting order 100: the fades and the loading text over everything
    SceneLoader* sceneLoader = nullptr;
    GameObject* fadeOut = nullptr; // SceneLoader.FadeOutObj: inactive until a fade starts
    Text* loadingText = nullptr;   // on the fade-out overlay, a random loading line
    Fader* fadeIn = nullptr;       // fades the new scene in, then removes itself (nullptr: none)
};

struct SceneFlowOptions {
    float fadeOutTime = 0; // SceneLoader.fadeOutTime (0: the loader's default)
    Color fadeColor = Color::Rgb(0x0b1020);
    bool fadeIn = true;
};

// The fade overlays, the loading text and the scene loader.
SceneFlowParts BuildSceneFlow(World& world, const SceneFlowOptions& options = {});

// Turns touches into world-point taps for the world-space buttons.
InputHandler* BuildMenuInput(World& world);

struct WorldButton {
    GameObject* object = nullptr;
    BoxCollider2D* box = nullptr;
    SpriteRenderer* renderer = nullptr;
    Text* label = nullptr;     // on `canvas`, over the button
    TapProxy* focus = nullptr; // on `canvas`: the control the keyboard's focus (and the back key) presses
};

// A rounded button in the world at `position` (world units) of `size`, tinted `color`, with its box
// collider and a label on `canvas` (a BuildMenuCanvas canvas).
WorldButton BuildWorldButton(World& world, GameObject* canvas, const std::string& name, Vector2 position,
                             Vector2 size, Color color, const std::string& label, int fontSize,
                             Color labelColor = Color::white());
// Makes `button` load `sceneName` when tapped, after `fadeOut` (may be null) has faded the screen out.
LoadSceneButton* LoadSceneOnTap(const WorldButton& button, InputHandler* input, const std::string& sceneName,
                                GameObject* fadeOut);
