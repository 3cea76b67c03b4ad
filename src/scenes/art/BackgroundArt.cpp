/*
 * Paints the sky and skyline sprites of a background type from that type's table row. Both entry
 * points take the same path: the green type goes straight to RallyArt, and for the others a sprite
 * already registered under the type's name is returned before any painting starts. Otherwise a
 * recipe is filled from back to front, since later shapes cover earlier ones, and registered under
 * that name. Pixel coordinates start at the lower left with y going up. The scattered details come
 * from a fixed hash, so no random state is kept.
 */
#include "scenes/art/BackgroundArt.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "scenes/art/RallyArt.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
enum class Skyline { Hills, Craters, Pagodas, Castle, Towers };
enum class Accent { Clouds, Stars, Sun, Moon, Neon };

// The colours serve more than one layer: middle also cuts the moon's crescent, and accentColor
// also lights the windows of the Towers skyline.
struct Landscape {
    Bg::BgType type;
    Color horizon, middle, zenith; // the sky from the bottom up
    Color far, near;               // the skyline's two rows
    Skyline skyline;
    Accent accent;
    Color accentColor;
};

// BrinGreen is drawn by the rally's own sky and hills; its row is kept for completeness of the table.
constexpr Landscape Landscapes[] = {
    {Bg::BgType::BrinGreen, Color::Rgb(0xFCE9C0), Color::Rgb(0x9CD3F2), Color::Rgb(0x3F86C9),
     Color::Rgb(0x8FBF9A), Color::Rgb(0x6AA572), Skyline::Hills, Accent::Clouds, Color::Rgb(0xFFFFFF)},
    {Bg::BgType::OuterSpace, Color::Rgb(0x3B1F5C), Color::Rgb(0x1A1447), Color::Rgb(0x05061A),
     Color::Rgb(0x5B5F86), Color::Rgb(0x3A3D5E), Skyline::Craters, Accent::Stars, Color::Rgb(0xF5F3FF)},
    {Bg::BgType::RedChina, Color::Rgb(0xFFD08A), Color::Rgb(0xF07A4A), Color::Rgb(0xA3213A),
     Color::Rgb(0x8E2A2A), Color::Rgb(0x5C1620), Skyline::Pagodas, Accent::Sun, Color::Rgb(0xFFF1C2)},
    {Bg::BgType::BlueCastle, Color::Rgb(0xCFE3F7), Color::Rgb(0x6C9BD2), Color::Rgb(0x23457E),
     Color::Rgb(0x4F6E9C), Color::Rgb(0x2D4470), Skyline::Castle, Accent::Moon, Color::Rgb(0xF8FAFC)},
    {Bg::BgType::PurpleCity, Color::Rgb(0xF9A8D4), Color::Rgb(0xA855F7), Color::Rgb(0x2E1065),
     Color::Rgb(0x6B3FA0), Color::Rgb(0x3B1F66), Skyline::Towers, Accent::Neon, Color::Rgb(0xFDE047)},
};

// Searches by type, so the order of the rows is free except for the first, which is the fallback
// for a type without a row.
const Landscape& Row(Bg::BgType type) {
    for (const Landscape& l : Landscapes)
        if (l.type == type) return l;
    return Landscapes[0];
}

constexpr float SkyPpu = 8;      // 512 x 640 px for 64 x 80 m
constexpr float SkylinePpu = 32; // 2048 px for 64 m
constexpr int SkylineW = 2048;
constexpr int SkylineH = 256; // 8 m

// A cheap repeatable scatter, so every run draws the same stars and windows.
float Hash(int i, int salt) {
    // Keeps the fractional part of a large sine, a value from 0 to 1. Each use passes its own
    // salt; sharing one would tie two properties together, such as a star's x and its size.
    float v = std::sin(float(i) * 12.9898f + float(salt) * 78.233f) * 43758.5453f;
    return v - std::floor(v);
}

void DrawAccent(SpriteRecipe& r, const Landscape& l) {
    switch (l.accent) {
    // Nothing to paint: the row with this accent is BrinGreen's, which Sky hands to RallyArt
    // before it gets here.
    case Accent::Clouds:
        break;
    case Accent::Stars:
        for (int i = 0; i < 90; ++i)
            r.Circle(Hash(i, 1) * 512, 230 + Hash(i, 2) * 410, 0.8f + Hash(i, 3) * 1.6f,
                     l.accentColor.WithAlpha(0.5f + 0.5f * Hash(i, 4)));
        r.Circle(400, 470, 34, Color::Rgb(0xE879F9)); // a ringed planet
        r.Circle(392, 478, 30, Color::Rgb(0xF0ABFC));
        r.Ring(400, 470, 52, 5, Color::Rgb(0xFDE68A).WithAlpha(0.8f));
        break;
    case Accent::Sun:
        // The glow fades to the same colour at zero alpha, so its rim at 120 px leaves no visible
        // edge.
        r.RadialGradient(256, 330, 120, l.accentColor.WithAlpha(0.7f), l.accentColor.WithAlpha(0));
        r.Circle(256, 330, 54, l.accentColor);
        break;
    case Accent::Moon:
        r.RadialGradient(120, 430, 80, l.accentColor.WithAlpha(0.45f), l.accentColor.WithAlpha(0));
        r.Circle(120, 430, 30, l.accentColor);
        // The covering disc sits 12 px right and 8 px up, about 14.4 px away, so the lit part is
        // widest at the lower left: 30 + 14.4 - 26 = 18.4 px.
        r.Circle(132, 438, 26, l.middle); // a crescent
        for (int i = 0; i < 30; ++i)
            r.Circle(Hash(i, 5) * 512, 380 + Hash(i, 6) * 260, 1.2f, l.accentColor.WithAlpha(0.6f));
        break;
    case Accent::Neon:
        // The feet are 80 px apart and the tops 90 px, so the beams fan out: the first leans left
        // and the last leans right, ending at x = 500 of 512.
        for (int i = 0; i < 6; ++i) // faint beams over the city
            r.Polygon({{float(60 + i * 80), 250}, {float(20 + i * 90), 640}, {float(50 + i * 90), 640}},
                      l.accentColor.WithAlpha(0.07f));
        break;
    }
}

void Pagoda(SpriteRecipe& r, float x, float base, float scale, Color c) {
    // Tiers rise by 46 and narrow from 120 to 54, before scaling. Each roof ends at 48, 2 above
    // the next tier's foot, so no gap shows; the last ends at 186 and the spire starts at 184.
    for (int tier = 0; tier < 4; ++tier) {
        float y = base + tier * 46 * scale, w = (120 - tier * 22) * scale;
        r.Rect(x - w * 0.32f, y, w * 0.64f, 34 * scale, c);
        r.Polygon({{x - w * 0.6f, y + 30 * scale},
                   {x + w * 0.6f, y + 30 * scale},
                   {x + w * 0.4f, y + 48 * scale},
                   {x - w * 0.4f, y + 48 * scale}},
                  c);
    }
    r.Rect(x - 3 * scale, base + 184 * scale, 6 * scale, 40 * scale, c);
}

void Tower(SpriteRecipe& r, float x, float base, float w, float h, Color c) {
    r.Rect(x, base, w, h, c);
    // The test keeps each 10 px merlon within the wall: a 40 px tower gets two, a 180 px wall
    // nine. They add 14 px to the height h.
    for (float cx = x; cx + 10 <= x + w; cx += 20)
        r.Rect(cx, base + h, 10, 14, c); // crenellations
}

void DrawSkyline(SpriteRecipe& r, const Landscape& l) {
    const float w = float(SkylineW), h = float(SkylineH);
    switch (l.skyline) {
    case Skyline::Hills:
    case Skyline::Craters: {
        // Both outlines start and end on the bottom edge, which closes the 65 ridge points into a
        // filled area.
        std::vector<Vector2> back{{0, 0}}, front{{0, 0}};
        for (int i = 0; i <= 64; ++i) {
            float x = w * float(i) / 64;
            back.push_back(
                {x, h * (0.4f + 0.15f * std::sin(float(i) * 0.45f) + 0.06f * std::sin(float(i) * 1.9f))});
            front.push_back({x, h * (0.2f + 0.08f * std::sin(float(i) * 0.3f + 1))});
        }
        back.push_back({w, 0});
        front.push_back({w, 0});
        r.Polygon(back, l.far).Polygon(front, l.near);
        // Salt 9 sets both radii, so a wider crater is also taller: 12 by 3 px up to 36 by 8 px.
        for (int i = 0; i < 14; ++i) // craters on the near row
            r.Ellipse(Hash(i, 7) * w, h * 0.08f + Hash(i, 8) * h * 0.05f, 12 + Hash(i, 9) * 24,
                      3 + Hash(i, 9) * 5, l.far.WithAlpha(0.8f));
        break;
    }
    case Skyline::Pagodas: {
        std::vector<Vector2> hills{{0, 0}};
        for (int i = 0; i <= 32; ++i)
            hills.push_back({w * float(i) / 32, h * (0.18f + 0.08f * std::sin(float(i) * 0.7f))});
        hills.push_back({w, 0});
        for (int i = 0; i < 11; ++i)
            Pagoda(r, 90 + i * 190 + Hash(i, 10) * 60, h * 0.12f, 0.4f + Hash(i, 11) * 0.35f, l.far);
        // The ridge is painted after the pagodas, so it stands in front of them.
        r.Polygon(hills, l.near);
        break;
    }
    case Skyline::Castle: {
        r.Rect(0, 0, w, h * 0.14f, l.near);
        for (int k = 0; k < 5; ++k) {
            float x0 = 120 + k * 400, top = h * (0.42f + 0.12f * Hash(k, 15));
            Tower(r, x0, h * 0.1f, 180, top * 0.5f, l.far);      // the keep's wall
            Tower(r, x0 - 20, h * 0.1f, 40, top * 0.75f, l.far); // corner towers
            Tower(r, x0 + 160, h * 0.1f, 40, top * 0.75f, l.far);
            Tower(r, x0 + 70, h * 0.1f, 40, top, l.far); // the high tower
            // The roof overlaps the tower, which stands on a base of 25.6 px: with top = 120 the
            // wall ends at 145.6 and the roof spans 134 to 180.
            r.Polygon({{x0 + 64, top + 14}, {x0 + 116, top + 14}, {x0 + 90, top + 60}}, l.near);
            r.Rect(x0 + 80, h * 0.1f, 20, h * 0.12f, l.near); // the gate
        }
        break;
    }
    case Skyline::Towers: {
        for (int i = 0; i < 64; ++i) {
            // Blocks start every 32 px but are 22 to 46 px wide, so some leave gaps and others are
            // partly covered by the next block.
            float bw = 22 + Hash(i, 12) * 24, bh = h * (0.25f + Hash(i, 13) * 0.6f), x = float(i) * 32 - 8;
            Color c = i % 2 ? l.far : l.near;
            r.Rect(x, 0, bw, bh, c);
            // Rows stop short of the roof line, and about 45% are lit. The seed mixes block and
            // height, so neighbouring blocks light different rows.
            for (float wy = 12; wy + 6 < bh; wy += 14) // lit windows
                if (Hash(i * 31 + int(wy), 14) > 0.55f)
                    r.Rect(x + 5, wy, bw - 10, 4, l.accentColor.WithAlpha(0.55f));
        }
        break;
    }
    }
}
} // namespace

const Sprite* BackgroundArt::Sky(Bg::BgType type) {
    if (type == Bg::BgType::BrinGreen) return RallyArt::Sky();
    const Landscape& l = Row(type);
    std::string name = std::string("sky_") + Bg::Name(type);
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(512, 640);
    r.Gradient(0, 0, 512, 260, l.horizon, l.middle);
    // Both gradients meet at y = 260 in the middle colour, which hides the seam.
    r.Gradient(0, 260, 512, 380, l.middle, l.zenith);
    DrawAccent(r, l);
    return Sprite::Create(name, r, SkyPpu);
}

const Sprite* BackgroundArt::Skyline(Bg::BgType type) {
    if (type == Bg::BgType::BrinGreen) return RallyArt::Hills();
    const Landscape& l = Row(type);
    std::string name = std::string("skyline_") + Bg::Name(type);
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(SkylineW, SkylineH);
    DrawSkyline(r, l);
    // The pivot at the bottom centre lets the caller place the skyline by its ground line.
    return Sprite::Create(name, r, SkylinePpu, {0.5f, 0.0f});
}
