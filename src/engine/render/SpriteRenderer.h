#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <vector>

class Sprite;
class Material;

// Common sorting layers; any int works, higher layers are drawn over lower ones.
namespace SortingLayer {
constexpr int Background = -100;
constexpr int Default = 0;
constexpr int Foreground = 100;
} // namespace SortingLayer

// Draws a sprite at its object's transform. Drawing order: sorting layer, then sorting order, then
// depth (larger z is farther away and drawn first), then the order in which renderers were added.
class SpriteRenderer : public Behaviour {
    SMASHWALL_COMPONENT(SpriteRenderer)
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* s, Color c = Color::white()) : sprite(s), color(c) {}

    const Sprite* sprite = nullptr;
    Color color = Color::white();       // tint; its alpha blends the sprite with what is behind
    const Material* material = nullptr; // nullptr: the default material
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    void SetSprite(const Sprite* s) { sprite = s; }
    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    void SetMaterial(const Material* m) { material = m; }

    // The sprite's size in world units with the transform's scale applied; zero without a sprite.
    Vector2 size() const;
    long serial() const { return _serial; } // creation order, the last tie-breaker of drawing

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<SpriteRenderer*>& enabledRenderers();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    long _serial = 0;
};
