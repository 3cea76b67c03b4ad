/*
 * Draws the menu's pictures in code from shapes and gradients. Each sprite is stored under a name
 * on first use; later requests find it and skip the drawing, so pictures that vary carry their
 * colours or size in the name. Within a recipe later shapes cover earlier ones, and y counts
 * upwards from the bottom edge. Confetti differs in that it places objects in the world, using
 * such sprites.
 */
#include "scenes/MenuArt.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Rounds each channel from 0..1 to a byte, so 0.5 becomes 128, written "80". Alpha is not part of
// the result.
std::string Hex(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                  int(c.b * 255 + 0.5f));
    return buf;
}

// Alternates outer and inner corners every 36 degrees, starting straight up at (cx, cy + outer);
// ten corners give five tips.
std::vector<Vector2> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 10; ++i) {
        float a = 3.14159265f / 2 + i * 3.14159265f / 5;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}
} // namespace

const Sprite* MenuArt::Backdrop(Color top, Color bottom) {
    std::string name = "menu_backdrop_" + Hex(top) + "_" + Hex(bottom);
    if (const Sprite* s = Sprite::Find(name)) return s;
    // Low resolution is enough for a smooth gradient; 10 px per world unit.
    SpriteRecipe r(108, 192);
    r.Gradient(0, 0, 108, 192, bottom, top);
    // The rays fan out from (54, 120) to the top edge. For i = 1 the ray ends between x 5 and 25;
    // the outermost end beyond the 108 px width, so just a part of them is seen.
    for (int i = 0; i < 6; ++i) // faint diagonal rays
        r.Polygon({{54, 120}, {float(-40 + i * 45), 192}, {float(-20 + i * 45), 192}},
                  Color(1, 1, 1, 0.035f));
    return Sprite::Create(name, r, 10);
}

const Sprite* MenuArt::Glow() {
    if (const Sprite* s = Sprite::Find("menu_glow")) return s;
    return Sprite::Create(
        "menu_glow", SpriteRecipe(256, 256).RadialGradient(128, 128, 128, Color::white(), Color(1, 1, 1, 0)),
        100);
}

const Sprite* MenuArt::Trophy() {
    if (const Sprite* s = Sprite::Find("menu_trophy")) return s;
    Color gold = Color::Rgb(0xfbbf24), dark = Color::Rgb(0xb45309), light = Color::Rgb(0xfde68a);
    SpriteRecipe r(360, 400);
    // The bowl comes after the handles and hides the inner side of both rings, so this order
    // matters.
    r.RoundedRect(80, 0, 200, 50, 12, Color::Rgb(0x7c2d12)) // plinth
        .Rect(105, 50, 150, 30, dark)                       // foot
        .Rect(160, 80, 40, 80, gold)                        // stem
        .Ring(70, 290, 55, 22, dark)                        // handles
        .Ring(290, 290, 55, 22, dark)
        .Polygon({{60, 380}, {300, 380}, {260, 200}, {230, 160}, {130, 160}, {100, 200}}, gold) // bowl
        .Polygon({{80, 370}, {130, 370}, {120, 210}, {105, 230}}, light)                        // shine
        .Rect(55, 370, 250, 24, light)
        .Polygon(StarPoints(180, 285, 48, 20), Color::Rgb(0xfff7d6));
    return Sprite::Create("menu_trophy", r, 100);
}

const Sprite* MenuArt::Star() {
    if (const Sprite* s = Sprite::Find("menu_star")) return s;
    return Sprite::Create("menu_star",
                          SpriteRecipe(64, 64).Polygon(StarPoints(32, 31, 31, 13), Color::white()), 100);
}

const Sprite* MenuArt::PublisherEmblem() {
    if (const Sprite* s = Sprite::Find("menu_publisher")) return s;
    SpriteRecipe r(400, 460);
    // The smaller hexagon leaves a darker rim around it, and the grip repeats the start of the
    // bat's line with a wider stroke.
    r.Polygon({{200, 0}, {30, 110}, {30, 400}, {200, 460}, {370, 400}, {370, 110}}, Color::Rgb(0x0e7490))
        .Polygon({{200, 30}, {58, 124}, {58, 384}, {200, 430}, {342, 384}, {342, 124}}, Color::Rgb(0x22d3ee))
        .Line({110, 120}, {300, 350}, 34, Color::Rgb(0x78350f)) // bat
        .Line({110, 120}, {150, 168}, 40, Color::Rgb(0x1f2937)) // grip
        .Circle(270, 150, 58, Color::white())                   // ball
        .Ring(270, 150, 44, 6, Color::Rgb(0xef4444));
    return Sprite::Create("menu_publisher", r, 100);
}

const Sprite* MenuArt::Wall() {
    if (const Sprite* s = Sprite::Find("menu_wall")) return s;
    SpriteRecipe r(220, 560);
    r.Rect(0, 0, 220, 560, Color::Rgb(0x7f1d1d));
    for (int row = 0; row < 14; ++row) {
        float y = 40 + row * 37.0f;
        // Odd rows move left by half the 72 px brick pitch. They need the fourth brick, which
        // covers x 184 to 250 there; in even rows it starts at 220, just outside the picture.
        float shift = row % 2 == 0 ? 0 : -36;
        for (int col = 0; col < 4; ++col)
            r.RoundedRect(shift + 4 + col * 72.0f, y + 3, 66, 31, 5,
                          (row + col) % 3 == 0 ? Color::Rgb(0xdc2626) : Color::Rgb(0xb91c1c));
    }
    r.Rect(0, 0, 220, 40, Color::Rgb(0x6b7280)).Rect(0, 34, 220, 6, Color::Rgb(0x9ca3af));
    return Sprite::Create("menu_wall", r, 100);
}

const Sprite* MenuArt::Ground() {
    if (const Sprite* s = Sprite::Find("menu_ground")) return s;
    SpriteRecipe r(1080, 300);
    r.Gradient(0, 0, 1080, 300, Color::Rgb(0x14532d), Color::Rgb(0x15803d))
        .Rect(0, 270, 1080, 30, Color::Rgb(0x4ade80));
    for (int i = 0; i < 24; ++i)
        r.Rect(i * 45.0f + 10, 250, 6, 20, Color::Rgb(0x86efac, 0.6f));
    return Sprite::Create("menu_ground", r, 100);
}

const Sprite* MenuArt::Badge() {
    if (const Sprite* s = Sprite::Find("menu_badge")) return s;
    SpriteRecipe r(220, 110);
    r.RoundedRect(0, 20, 220, 90, 30, Color::Rgb(0xdc2626))
        .Polygon({{40, 24}, {80, 24}, {40, 0}}, Color::Rgb(0xdc2626));
    return Sprite::Create("menu_badge", r, 100);
}

void MenuArt::Confetti(World& world, int count, uint32_t seed) {
    static const Color colours[] = {Color::Rgb(0xfacc15), Color::Rgb(0x38bdf8), Color::Rgb(0xfb7185),
                                    Color::Rgb(0x4ade80), Color::Rgb(0xc084fc)};
    const Sprite* piece = Sprite::Find("menu_confetti");
    if (!piece)
        piece = Sprite::Create("menu_confetti",
                               SpriteRecipe(40, 18).RoundedRect(0, 0, 40, 18, 5, Color::white()), 100);
    // Xorshift never leaves zero, so a zero seed would drop each piece on the same spot; 1 takes
    // its place.
    uint32_t s = seed ? seed : 1;
    auto next = [&s] { // xorshift: a fixed scatter that leaves the game's random sequence alone
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        return float(s % 10000) / 10000.0f;
    };
    // A piece uses four numbers in a fixed order (x, y, angle, scale), so a seed gives the same
    // scatter each time, and one more draw would shift the pieces after it.
    for (int i = 0; i < count; ++i) {
        GameObject* o = world.CreateObject("Confetti");
        o->transform.SetLocalPosition({-5.2f + next() * 10.4f, -9.2f + next() * 18.4f, 1});
        o->transform.SetLocalEulerAngles({0, 0, next() * 360});
        float scale = 0.7f + next() * 0.8f;
        o->transform.SetLocalScale({scale, scale, 1});
        auto* r = o->AddComponent<SpriteRenderer>(i % 4 == 0 ? Star() : piece, colours[i % 5]);
        r->sortingLayer = SortingLayer::Background;
        r->sortingOrder = 1;
    }
}

const Sprite* MenuArt::RoundedCard(Vector2 size, float radius, float detail) {
    int w = std::max(2, int(size.x * detail)), h = std::max(2, int(size.y * detail));
    float r = std::min(radius, float(h) / 2);
    std::string name =
        "menu_card_" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(int(r));
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe recipe(w, h);
    recipe.RoundedRect(0, 0, float(w), float(h), r, Color::white());
    return Sprite::Create(name, recipe);
}
