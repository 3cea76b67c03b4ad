#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <string>

class World;
class GameObject;
class Canvas;
class RectTransform;
class Image;
class Button;
class Toggle;
class EventSystem;
class Sprite;

// Short-hands for scene builders: each makes an object with its RectTransform and element.
// Positions and sizes are canvas units; anchors and pivot at the parent's centre unless changed after.
class UiFactory {
  public:
    // A screen-overlay canvas with a canvas scaler that scales with the screen size.
    static Canvas* CreateCanvas(World& world, const std::string& name,
                                Vector2 referenceResolution = {1080, 1920}, float matchWidthOrHeight = 0.5f,
                                int sortingOrder = 0);
    static EventSystem* CreateEventSystem(World& world);
    static RectTransform* CreateRect(const std::string& name, GameObject* parent, Vector2 position,
                                     Vector2 size);
    static Image* CreateImage(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                              const Sprite* sprite = nullptr, Color color = Color::white());
    static Text* CreateText(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                            const std::string& text, int fontSize, Color color = Color::white(),
                            TextAnchor alignment = TextAnchor::MiddleCenter);
    // A button with an image (its target graphic) and, when `label` is not empty, a text child "Text".
    static Button* CreateButton(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                const Sprite* sprite, Color color, const std::string& label = "",
                                int fontSize = 40, Color labelColor = Color::black());
    // A toggle with a background image and a check-mark image child "Checkmark".
    static Toggle* CreateToggle(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                                const Sprite* background, const Sprite* checkmark, bool isOn);
};
