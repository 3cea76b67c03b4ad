/*
 * Turns lists of shapes into RGBA pictures on the CPU and keeps them by name. A SpriteRecipe's
 * calls append shapes in pixel coordinates with the origin bottom left; a Sprite made from one
 * holds those shapes until its pixels are first asked for. Rasterise then runs Paint for each
 * shape over a float canvas, with Distance giving the edge coverage and FillAt the colour, and
 * packs the result. Create and Find share one registry, which owns its sprites.
 */
#include "engine/render/Sprite.h"

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

enum class ShapeKind { Box, Circle, Ellipse, Ring, Segment, Polygon };
enum class FillKind { Solid, Linear, Radial };

// One drawing step of a recipe. The kinds share fields, so which ones count depends on `kind` and
// `fill`; the bounds must enclose the shape, because Paint visits no pixels beyond them and a
// small margin.
struct SpriteRecipe::Shape {
    ShapeKind kind = ShapeKind::Box;
    FillKind fill = FillKind::Solid;
    Vector2 center;   // box, circle, ellipse, ring; radial fill centre
    Vector2 half;     // box half size; ellipse radii
    float radius = 0; // box corner; circle/ring radius; segment half thickness
    float thickness = 0;
    Vector2 p0, p1; // segment ends; linear fill: start corner and size
    std::vector<Vector2> points;
    Color from, to;
    bool vertical = true;
    float minX = 0, minY = 0, maxX = 0, maxY = 0; // bounds in recipe coordinates
};

namespace {
using Shape = SpriteRecipe::Shape;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Projects p onto the segment and clamps to its ends: from (0,0)-(10,0), the point (13,4) gives h
// = 1.3, clamped to 1, and distance 5. When both ends coincide, h stays 0 and the result is the
// distance to that point, with no division by zero.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    float len2 = Vector2::Dot(ba, ba);
    float h = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(pa, ba) / len2) : 0;
    return Length(pa - ba * h);
}

// Signed distance to the shape's edge: negative inside.
float Distance(const Shape& s, Vector2 p) {
    switch (s.kind) {
    case ShapeKind::Box: {
        // The corner radius is capped at the shorter half side, so a 20 x 10 box asked for radius
        // 50 gets 5 and becomes a pill. With half size 10 x 5 and radius 2, a point 10 right of
        // the centre has qx 2 and qy -3, so the result is 2 + 0 - 2 = 0, on the edge.
        float r = std::min(s.radius, std::min(s.half.x, s.half.y));
        float qx = std::fabs(p.x - s.center.x) - (s.half.x - r);
        float qy = std::fabs(p.y - s.center.y) - (s.half.y - r);
        float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    }
    case ShapeKind::Circle:
        return Length(p - s.center) - s.radius;
    case ShapeKind::Ellipse: {
        Vector2 d = p - s.center;
        // An approximation that is exact at the edge, where k is 1. Elsewhere the shorter radius
        // sets the scale: with radii 10 and 5, a point 20 along the long axis gives (2 - 1) * 5 =
        // 5, though it is 10 away. The floor on the radii avoids dividing by zero.
        float k = Length({d.x / std::max(s.half.x, 1e-4f), d.y / std::max(s.half.y, 1e-4f)});
        return (k - 1) * std::min(s.half.x, s.half.y);
    }
    case ShapeKind::Ring:
        // Distance from the middle line of the band: radius 10 and thickness 4 put the edges at 8
        // and 12.
        return std::fabs(Length(p - s.center) - s.radius) - s.thickness / 2;
    case ShapeKind::Segment:
        return SegmentDistance(p, s.p0, s.p1) - s.radius;
    case ShapeKind::Polygon: {
        const auto& pts = s.points;
        // Too few points for an area: a huge distance means no coverage. It also keeps `pts.size()
        // - 1` below from wrapping on an empty list.
        if (pts.size() < 3) return 1e9f;
        // Only an edge nearer than half a pixel shades the pixel; beyond that it is wholly in or out,
        // so edges whose bounds are clearly farther are not measured.
        constexpr float kNear = 1;
        // Stays huge when no edge is near, so the sign alone then decides between full and no
        // coverage.
        float d = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            Vector2 a = pts[j], b = pts[i];
            if (p.x >= std::min(a.x, b.x) - kNear && p.x <= std::max(a.x, b.x) + kNear &&
                p.y >= std::min(a.y, b.y) - kNear && p.y <= std::max(a.y, b.y) + kNear)
                d = std::min(d, SegmentDistance(p, a, b));
            // Even-odd rule: each edge crossed by a ray going right from p flips `inside`. Using >
            // for both ends counts a vertex shared by two edges once, and skips level edges, whose
            // height would be a zero divisor.
            if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                inside = !inside;
        }
        return inside ? -d : d;
    }
    }
    return 1e9f;
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color FillAt(const Shape& s, Vector2 p) {
    switch (s.fill) {
    case FillKind::Solid:
        return s.from;
    case FillKind::Linear: {
        // p0 is the corner and p1 the size, so `from` lies at the bottom or left. A vertical fill
        // starting at y 10 with height 20 has t = 0.25 at y 15.
        float t =
            s.vertical ? (p.y - s.p0.y) / std::max(s.p1.y, 1e-4f) : (p.x - s.p0.x) / std::max(s.p1.x, 1e-4f);
        return Lerp(s.from, s.to, Mathf::Clamp01(t));
    }
    case FillKind::Radial:
        return Lerp(s.from, s.to, Mathf::Clamp01(Length(p - s.center) / std::max(s.radius, 1e-4f)));
    }
    return s.from;
}

// Straight colour, not multiplied by alpha; it starts fully transparent.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

void Paint(std::vector<Pixel>& canvas, int w, int h, const Shape& s) {
    // Widened by a pixel for the soft edge, then cut to the canvas, so shapes may hang over its
    // sides or miss it entirely.
    int x0 = std::max(0, int(std::floor(s.minX)) - 1), x1 = std::min(w - 1, int(std::ceil(s.maxX)) + 1);
    // Rows count from the top; recipe y from the bottom.
    int r0 = std::max(0, int(std::floor(h - s.maxY)) - 1),
        r1 = std::min(h - 1, int(std::ceil(h - s.minY)) + 1);
    for (int row = r0; row <= r1; ++row) {
        for (int x = x0; x <= x1; ++x) {
            // Sampled at the pixel's centre: with h = 10, row 0 is y 9.5 and row 9 is y 0.5.
            Vector2 p{x + 0.5f, h - row - 0.5f};
            // Turns distance into a one-pixel soft edge: a centre on the edge gets 0.5, half a
            // pixel inside gets 1, half a pixel outside gets 0.
            float coverage = Mathf::Clamp01(0.5f - Distance(s, p));
            if (coverage <= 0) continue;
            Color c = FillAt(s, p);
            float sa = c.a * coverage;
            if (sa <= 0) continue;
            Pixel& d = canvas[size_t(row) * w + x];
            if (sa >= 1) { // covers what is below: the blend below gives exactly this
                d = {c.r, c.g, c.b, 1};
                continue;
            }
            float outA = sa + d.a * (1 - sa);
            if (outA <= 0) continue;
            // What still shows of the layer below. The sums are divided by outA because colours
            // are stored unmultiplied: alpha 0.5 over alpha 0.5 gives outA 0.75, with the new
            // colour weighing 2/3 and the old 1/3.
            float k = d.a * (1 - sa);
            d.r = (c.r * sa + d.r * k) / outA;
            d.g = (c.g * sa + d.g * k) / outA;
            d.b = (c.b * sa + d.b * k) / outA;
            d.a = outA;
        }
    }
}

// Red goes in the top byte and alpha in the lowest; Unpack relies on the same order. Values are
// clamped first, and 0.5 becomes 128.
uint32_t Pack(float r, float g, float b, float a) {
    // Rounds half up as lround does for these non-negative values (exact in double), without the call.
    auto q = [](float v) { return uint32_t(double(Mathf::Clamp01(v) * 255.0f) + 0.5); };
    return (q(r) << 24) | (q(g) << 16) | (q(b) << 8) | q(a);
}

Color Unpack(uint32_t p) {
    return {((p >> 24) & 0xff) / 255.0f, ((p >> 16) & 0xff) / 255.0f, ((p >> 8) & 0xff) / 255.0f,
            (p & 0xff) / 255.0f};
}

// Builders look sprites up by name at every scene load: hashed, and by a string_view without a copy.
struct NameHash {
    using is_transparent = void;
    // A std::string converts to a string_view here, so stored keys and looked-up names hash alike.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using SpriteRegistry = std::unordered_map<std::string, std::unique_ptr<Sprite>, NameHash, std::equal_to<>>;
// Owns the sprites made by Create. The pointers handed out stay good as the map grows, since each
// sprite has its own allocation.
SpriteRegistry& Registry() {
    static SpriteRegistry sprites;
    return sprites;
}
// Both constructors take the next number, so 0 is never given out. It is a plain counter, so
// sprites must be made on one thread at a time.
uint64_t g_nextId = 1;

std::shared_ptr<Shape> NewShape(ShapeKind kind, Color c) {
    auto s = std::make_shared<Shape>();
    s->kind = kind;
    s->from = s->to = c;
    return s;
}
void SetBounds(Shape& s, float minX, float minY, float maxX, float maxY) {
    s.minX = minX;
    s.minY = minY;
    s.maxX = maxX;
    s.maxY = maxY;
}
} // namespace

SpriteRecipe::SpriteRecipe(int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

SpriteRecipe& SpriteRecipe::Rect(float x, float y, float w, float h, Color c) {
    return RoundedRect(x, y, w, h, 0, c);
}

SpriteRecipe& SpriteRecipe::RoundedRect(float x, float y, float w, float h, float radius, Color c) {
    auto s = NewShape(ShapeKind::Box, c);
    s->center = {x + w / 2, y + h / 2};
    s->half = {w / 2, h / 2};
    // Negative radii become 0 here; the upper limit is applied in Distance.
    s->radius = std::max(radius, 0.0f);
    SetBounds(*s, x, y, x + w, y + h);
    _shapes.push_back(std::move(s));
    return *this;
}

SpriteRecipe& SpriteRecipe::Circle(float cx, float cy, float radius, Color c) {
    auto s = NewShape(ShapeKind::Circle, c);
    s->center = {cx, cy};
    s->radius = radius;
    SetBounds(*s, cx - radius, cy - radius, cx + radius, cy + radius);
    _shapes.push_back(std::move(s));
    return *this;
}

SpriteRecipe& SpriteRecipe::Ellipse(float cx, float cy, float rx, float ry, Color c) {
    auto s = NewShape(ShapeKind::Ellipse, c);
    s->center = {cx, cy};
    s->half = {rx, ry};
    SetBounds(*s, cx - rx, cy - ry, cx + rx, cy + ry);
    _shapes.push_back(std::move(s));
    return *this;
}

SpriteRecipe& SpriteRecipe::Ring(float cx, float cy, float radius, float thickness, Color c) {
    auto s = NewShape(ShapeKind::Ring, c);
    s->center = {cx, cy};
    s->radius = radius;
    s->thickness = thickness;
    // Half the thickness lies outside `radius`, so the bounds need the outer edge.
    float r = radius + thickness / 2;
    SetBounds(*s, cx - r, cy - r, cx + r, cy + r);
    _shapes.push_back(std::move(s));
    return *this;
}

SpriteRecipe& SpriteRecipe::Polygon(std::vector<Vector2> points, Color c) {
    auto s = NewShape(ShapeKind::Polygon, c);
    // Starts inside out, so a polygon without points leaves Paint an empty range. The values still
    // fit an int, which Paint converts them to.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vector2 p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    s->points = std::move(points);
    SetBounds(*s, minX, minY, maxX, maxY);
    _shapes.push_back(std::move(s));
    return *this;
}

// Has round ends, because the distance is taken to the nearest point of the segment; they reach
// half the thickness past a and b, as the bounds allow for.
SpriteRecipe& SpriteRecipe::Line(Vector2 a, Vector2 b, float thickness, Color c) {
    auto s = NewShape(ShapeKind::Segment, c);
    s->p0 = a;
    s->p1 = b;
    s->radius = thickness / 2;
    float r = s->radius;
    SetBounds(*s, std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
              std::max(a.y, b.y) + r);
    _shapes.push_back(std::move(s));
    return *this;
}

SpriteRecipe& SpriteRecipe::Gradient(float x, float y, float w, float h, Color from, Color to, bool vertical,
                                     float radius) {
    RoundedRect(x, y, w, h, radius, from);
    // Fills a copy and swaps it in rather than changing the shape in place, so anything else
    // sharing the old one keeps it as it was.
    auto s = std::make_shared<Shape>(*_shapes.back());
    s->fill = FillKind::Linear;
    s->to = to;
    s->vertical = vertical;
    s->p0 = {x, y};
    s->p1 = {w, h};
    _shapes.back() = std::move(s);
    return *this;
}

SpriteRecipe& SpriteRecipe::RadialGradient(float cx, float cy, float radius, Color inner, Color outer) {
    Circle(cx, cy, radius, inner);
    auto s = std::make_shared<Shape>(*_shapes.back());
    s->fill = FillKind::Radial;
    s->to = outer;
    _shapes.back() = std::move(s);
    return *this;
}

// `pixels` must hold w * h packed values, top row first, as GetPixel indexes them. A ppu that is
// not positive becomes 100.
Sprite::Sprite(std::string name, int w, int h, float ppu, Vector2 pivot, std::vector<uint32_t> pixels)
    : _name(std::move(name)), _width(w), _height(h), _pixelsPerUnit(ppu > 0 ? ppu : 100), _pivot(pivot),
      _id(g_nextId++), _pixels(std::move(pixels)) {}

// Draws nothing yet: Rasterise does the work on the first call to Pixels or to GetPixel within the
// picture, so unused sprites cost no painting.
Sprite::Sprite(std::string name, const SpriteRecipe& recipe, float ppu, Vector2 pivot)
    : _name(std::move(name)), _width(recipe.width()), _height(recipe.height()),
      _pixelsPerUnit(ppu > 0 ? ppu : 100), _pivot(pivot), _id(g_nextId++), _shapes(recipe._shapes),
      _rasterised(false) {}

// Runs once per sprite. It writes members although const, so the first use of a sprite must not
// happen on two threads at once.
void Sprite::Rasterise() const {
    if (_rasterised) return;
    _rasterised = true;
    std::vector<Pixel> canvas(size_t(_width) * _height);
    // In the order they were added, so later shapes lie on top.
    for (auto& shape : _shapes)
        Paint(canvas, _width, _height, *shape);
    // The pixels replace the shapes from here on, so their memory can go.
    _shapes.clear();
    _pixels.resize(canvas.size());
    for (size_t i = 0; i < canvas.size(); ++i) {
        const Pixel& p = canvas[i];
        _pixels[i] = Pack(p.r, p.g, p.b, p.a);
    }
}

const Sprite* Sprite::Create(const std::string& name, const SpriteRecipe& recipe, float pixelsPerUnit,
                             Vector2 pivot) {
    auto& reg = Registry();
    // The first sprite under a name wins: on a repeat, the recipe, scale and pivot passed in are
    // ignored.
    if (auto it = reg.find(name); it != reg.end()) return it->second.get();
    auto sprite = std::make_unique<Sprite>(name, recipe, pixelsPerUnit, pivot);
    const Sprite* raw = sprite.get();
    reg.emplace(name, std::move(sprite));
    return raw;
}

const Sprite* Sprite::Find(std::string_view name) {
    auto& reg = Registry();
    auto it = reg.find(name);
    return it == reg.end() ? nullptr : it->second.get();
}

// Returns a reference into the sprite, so it must not outlive it. Without a material, or with the
// default one, these are the plain pixels.
const std::vector<uint32_t>& Sprite::Pixels(const Material* material) const {
    Rasterise();
    if (!material || material->kind() == MaterialKind::Default) return _pixels;
    // Cached by kind, not by material: the first material of a kind fills the cache and later ones
    // of that kind share it.
    std::vector<uint32_t>& cache = material->kind() == MaterialKind::GreyScale ? _grey : _red;
    if (cache.empty()) {
        cache.resize(_pixels.size());
        for (size_t i = 0; i < _pixels.size(); ++i) {
            Color c = material->Apply(Unpack(_pixels[i]));
            cache[i] = Pack(c.r, c.g, c.b, c.a);
        }
    }
    return cache;
}

// Reads the plain pixels, with no material applied; outside the picture it gives clear without
// rasterising.
Color Sprite::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::clear();
    Rasterise();
    // y counts from the bottom but rows are stored from the top: with height 4, y 0 reads row 3.
    return Unpack(_pixels[size_t(_height - 1 - y) * _width + x]);
}
