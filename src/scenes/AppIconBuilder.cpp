/*
 * Composes a still scene from a square orthographic view and a few sprites. Piece turns each
 * sprite into an object with a uniform scale, and the sorting orders, from -10 for the sky to 0
 * for the ball, stack them back to front. The ball is the one sprite drawn here; the others come
 * from MenuArt.
 */
#include "scenes/AppIconBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/MenuArt.h"
#include "scenes/ObjectNames.h"

#include <cmath>

namespace {
constexpr float ViewHalf = 3.0f; // the icon shows 6 x 6 m

// The rally's ball drawn large: at icon size its seams must stay inside the ball.
const Sprite* IconBall() {
    // The sprite is registered under this name, so it is drawn once and then reused.
    if (const Sprite* s = Sprite::Find("icon_ball")) return s;
    constexpr int d = 240;
    constexpr float c = d * 0.5f;
    SpriteRecipe r(d, d);
    // Radius 119 under radius 112 leaves a dark rim 7 pixels wide.
    r.Circle(c, c, c - 1, Color::Rgb(0x1f2937));
    r.Circle(c, c, c - 8, Color::Rgb(0xC8D4E0));
    r.RadialGradient(c - 22, c + 22, c - 26, Color::white(), Color::Rgb(0xE4EAF0));
    for (float side : {-1.0f, 1.0f}) {
        // Each seam is the part of a large circle that crosses the ball. The centres lie at x =
        // -12 and 252 with radius 114, so the arcs pass 18 pixels left and right of the middle.
        Vector2 centre{c + side * c * 1.1f, c};
        float radius = c * 0.95f;
        Vector2 last{};
        bool have = false;
        for (int i = 0; i <= 96; ++i) {
            float a = 2 * 3.14159265f * float(i) / 96;
            Vector2 p{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
            // Points stay within 108 pixels of the middle; half the line width adds 3.5, which
            // still fits the light face of 112.
            bool inside = std::hypot(p.x - c, p.y - c) < c - 12;
            // A segment needs both ends inside, so no line joins the points where the circle
            // leaves and re-enters the ball.
            if (inside && have) r.Line(last, p, 7, Color::Rgb(0xE05050));
            last = p;
            have = inside;
        }
    }
    r.Ellipse(d * 0.36f, d * 0.66f, d * 0.12f, d * 0.075f, Color::white().WithAlpha(0.85f));
    return Sprite::Create("icon_ball", r, 100);
}

SpriteRenderer* Piece(World& world, const char* name, const Sprite* sprite, Vector3 position, float scale,
                      int order, Color tint = Color::white()) {
    GameObject* o = world.CreateObject(name);
    o->transform.SetLocalPosition(position);
    o->transform.SetLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<SpriteRenderer>(sprite, tint);
    r->sortingOrder = order;
    return r;
}
} // namespace

void BuildAppIcon(World& world) {
    GameObject* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform.SetLocalPosition({0, 0, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = ViewHalf;
    cam->backgroundColor = Color::Rgb(0x1e3a8a);

    Piece(world, "Sky", MenuArt::Backdrop(Color::Rgb(0x38bdf8), Color::Rgb(0x1d4ed8)), {0, 0, 5}, 0.6f, -10);
    Piece(world, "Sun", MenuArt::Glow(), {-1.9f, 2.0f, 4}, 1.2f, -9, Color::Rgb(0xfde68a, 0.5f));
    // The view spans -3 to 3, so this position is on its lower edge.
    Piece(world, ObjectNames::Ground, MenuArt::Ground(), {0, -3.0f, 3}, 0.8f, -5);
    // The wall stands on the ground at the right.
    Piece(world, "Wall", MenuArt::Wall(), {2.05f, 0.44f, 2}, 0.8f, -4);
    // The ball on its way into the wall.
    const Vector3 ball{-0.15f, 0.25f, 0};
    Piece(world, "Ball", IconBall(), ball, 0.75f, 0);
}
