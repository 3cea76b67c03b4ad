#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Material;

// A picture made from shapes. Coordinates are pixels of the sprite's own canvas with the origin at
// the bottom left and y up, as in the world. Shapes are painted in the order they are added, each
// over the ones before (anti-aliased edges).
class SpriteRecipe {
  public:
    SpriteRecipe(int width, int height);

    SpriteRecipe& Rect(float x, float y, float w, float h, Color c);
    SpriteRecipe& RoundedRect(float x, float y, float w, float h, float radius, Color c);
    SpriteRecipe& Circle(float cx, float cy, float radius, Color c);
    SpriteRecipe& Ellipse(float cx, float cy, float rx, float ry, Color c);
    // A circle outline of the given thickness, centred on the radius.
    SpriteRecipe& Ring(float cx, float cy, float radius, float thickness, Color c);
    // Any simple polygon (convex or not), points in order.
    SpriteRecipe& Polygon(std::vector<Vector2> points, Color c);
    // A straight stroke with round ends.
    SpriteRecipe& Line(Vector2 a, Vector2 b, float thickness, Color c);
    // A rectangle (optionally rounded) filled from `from` to `to`: bottom to top when vertical,
    // left to right otherwise.
    SpriteRecipe& Gradient(float x, float y, float w, float h, Color from, Color to, bool vertical = true,
                           float radius = 0);
    // A disc that fades from `inner` at the centre to `outer` at the radius (glows, balls).
    SpriteRecipe& RadialGradient(float cx, float cy, float radius, Color inner, Color outer);

    int width() const { return _width; }
    int height() const { return _height; }

    struct Shape;

  private:
    friend class Sprite;
    int _width;
    int _height;
    std::vector<std::shared_ptr<const Shape>> _shapes;
};

// A rasterised picture with its size in world units. Sprites are made once, kept for the whole
// program and looked up by name; renderers hold `const Sprite*`.
class Sprite {
  public:
    // Rasterises the recipe, unless a sprite of that name exists already: that one is returned.
    static const Sprite* Create(const std::string& name, const SpriteRecipe& recipe,
                                float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f});
    static const Sprite* Find(std::string_view name);

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    Vector2 pivot() const { return _pivot; } // 0..1 of the picture, (0,0) bottom left
    Vector2 size() const { return {_width / _pixelsPerUnit, _height / _pixelsPerUnit}; } // world units
    uint64_t id() const { return _id; }

    // Straight-alpha RGBA pixels (0xRRGGBBAA), rows from the top, after the material's transform
    // (nullptr: the default look). Made on first use per material, then cached.
    const std::vector<uint32_t>& Pixels(const Material* material = nullptr) const;
    // One pixel of the default look, (0,0) at the bottom left as in the recipe.
    Color GetPixel(int x, int y) const;

    Sprite(std::string name, int w, int h, float ppu, Vector2 pivot, std::vector<uint32_t> pixels);
    // Rasterised on first use: headless runs that never draw never pay for it.
    Sprite(std::string name, const SpriteRecipe& recipe, float ppu, Vector2 pivot);

  private:
    void Rasterise() const;

    std::string _name;
    int _width;
    int _height;
    float _pixelsPerUnit;
    Vector2 _pivot;
    uint64_t _id;
    mutable std::vector<std::shared_ptr<const SpriteRecipe::Shape>> _shapes; // until rasterised
    mutable bool _rasterised = true;
    mutable std::vector<uint32_t> _pixels;
    mutable std::vector<uint32_t> _grey;
    mutable std::vector<uint32_t> _red;
};
