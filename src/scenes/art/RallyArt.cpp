/*
 * Paints the rally's pictures in code: characters, bat, ball with its effects, and field. Each
 * public builder first asks Sprite::Find for its name and returns that sprite if there is one;
 * otherwise it paints a SpriteRecipe in pixels and passes it to Make under the same name. The
 * names in the two calls must therefore match, and no two pictures may share one. Pixel y grows
 * upwards and later shapes cover earlier ones, so the order of the drawing calls is part of each
 * picture.
 */
#include "scenes/art/RallyArt.h"

#include "engine/render/Sprite.h"

#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace RallyArt {
namespace {

constexpr Color Skin = Color::Rgb(0xF2C29B);
constexpr Color SkinShade = Color::Rgb(0xD79C74);
// Colours the torso, the number on it and the sleeve of PlayerOneArm, so the three stay matched
// when it changes.
constexpr Color Shirt = Color::Rgb(0x2F7FE0);
constexpr Color ShirtShade = Color::Rgb(0x1F5DB0);
constexpr Color Pants = Color::Rgb(0x2B3245);
constexpr Color Shoe = Color::Rgb(0xF4F4F4);
constexpr Color ShoeSole = Color::Rgb(0xE04848);
constexpr Color Cap = Color::Rgb(0xE04848);
// Rims are made by painting a shape in this colour first and then a slightly smaller one in the
// fill colour on top.
constexpr Color Outline = Color::Rgb(0x1B1B25);
constexpr Color Wood = Color::Rgb(0xC98A4B);
constexpr Color WoodDark = Color::Rgb(0x8C5A2B);
constexpr Color Grip = Color::Rgb(0x2B2B2B);
constexpr Color PlayerTwoShirt = Color::Rgb(0xE5484D);
constexpr Color PlayerTwoShirtShade = Color::Rgb(0xB3323A);

// Rounds to the nearest pixel: 0.38 m is 48.64 pixels and gives 49, where a plain cast would give
// 48. Sizes in the world can thus differ from the nominal ones by up to half a pixel.
int Px(float metres) { return int(std::lround(metres * PixelsPerUnit)); }

// The pivot is a fraction of the picture, {0, 0} being the bottom left corner. A picture's size in
// metres is its pixels divided by `ppu`, so recipes at another scale than the character's must
// pass their own.
const Sprite* Make(const std::string& name, const SpriteRecipe& r, Vector2 pivot = {0.5f, 0.5f},
                   float ppu = PixelsPerUnit) {
    return Sprite::Create(name, r, ppu, pivot);
}

} // namespace

// The picture is 102 x 96 pixels, with the legs centred at about x 34 and 68. The second leg is
// painted after the first and covers the toe of the first shoe where they overlap.
const Sprite* PlayerOneLegs() {
    if (auto* s = Sprite::Find("player_one_legs")) return s;
    int w = Px(0.8f), h = Px(0.75f);
    SpriteRecipe r(w, h);
    // Two legs in dark trousers, white trainers with red soles.
    for (float cx : {w * 0.33f, w * 0.67f}) {
        r.RoundedRect(cx - 14, 22, 28, float(h) - 24, 8, Outline);
        r.RoundedRect(cx - 11, 24, 22, float(h) - 28, 6, Pants);
        // The shoe comes after the trousers to hide their lower ends. It runs from 14 pixels
        // behind the leg's centre to 26 in front, which makes the toes point to +x, towards the
        // wall.
        r.RoundedRect(cx - 14, 2, 40, 26, 10, Outline);
        r.RoundedRect(cx - 12, 6, 36, 20, 8, Shoe);
        r.Rect(cx - 12, 4, 36, 6, ShoeSole);
    }
    return Make("player_one_legs", r);
}

const Sprite* PlayerOneTorso() {
    if (auto* s = Sprite::Find("player_one_torso")) return s;
    int w = Px(0.8f), h = Px(0.8f);
    SpriteRecipe r(w, h);
    r.RoundedRect(6, 4, float(w) - 12, float(h) - 8, 26, Outline);
    r.RoundedRect(10, 8, float(w) - 20, float(h) - 16, 22, Shirt);
    r.RoundedRect(10, 8, float(w) - 20, 22, 10, ShirtShade);
    // A big number on the shirt.
    r.Circle(w * 0.5f, h * 0.52f, 22, Color::white());
    // The upright of a 1, 28 pixels high and centred on the disc; the small flag below is placed
    // so that both end at the same height, 14 pixels above the centre.
    r.Rect(w * 0.5f - 4, h * 0.52f - 14, 8, 28, Shirt);
    r.Rect(w * 0.5f - 10, h * 0.52f + 8, 10, 6, Shirt);
    return Make("player_one_torso", r);
}

const Sprite* PlayerOneHead() {
    if (auto* s = Sprite::Find("player_one_head")) return s;
    int w = Px(0.75f), h = Px(0.75f);
    SpriteRecipe r(w, h);
    // The features are placed in multiples of `rad` (about 34.6 pixels), so they move with the
    // head's size. The centre lies slightly left of the middle, leaving room on the wall side for
    // the nose, which reaches to about x 88 of 96.
    float cx = w * 0.48f, cy = h * 0.42f, rad = w * 0.36f;
    r.Circle(cx, cy, rad + 4, Outline);
    r.Circle(cx, cy, rad, Skin);
    r.Circle(cx + rad * 0.95f, cy - 4, 9, Skin);    // nose, facing the wall
    r.Circle(cx - rad * 0.55f, cy, 10, SkinShade);  // ear
    r.Circle(cx + rad * 0.45f, cy + 8, 7, Outline); // eye
    r.Circle(cx + rad * 0.48f, cy + 10, 2.5f, Color::white());
    r.Line({cx + rad * 0.2f, cy - rad * 0.45f}, {cx + rad * 0.62f, cy - rad * 0.38f}, 4, Outline); // smile
    // A red cap with its peak towards the wall.
    r.Ellipse(cx, cy + rad * 0.55f, rad * 1.02f, rad * 0.55f, Cap);
    r.Rect(cx - rad * 1.05f, cy + rad * 0.35f, rad * 2.1f, rad * 0.25f, Skin);
    r.RoundedRect(cx, cy + rad * 0.35f, rad * 1.55f, 12, 6, Cap);
    r.Circle(cx, cy + rad * 1.05f, 6, Color::white());
    return Make("player_one_head", r);
}

const Sprite* PlayerOneArm() {
    if (auto* s = Sprite::Find("player_one_arm")) return s;
    int w = Px(0.38f), h = Px(0.16f);
    SpriteRecipe r(w, h);
    r.RoundedRect(0, 0, float(w), float(h), h * 0.5f, Outline);
    r.RoundedRect(3, 3, float(w) - 6, float(h) - 6, h * 0.4f, Shirt);
    // The bare forearm is painted over the outer 55% of the sleeve and ends 3 pixels short of the
    // edge, so the outline stays visible around the hand end.
    r.RoundedRect(w * 0.45f, 3, w * 0.55f - 3, float(h) - 6, h * 0.4f, Skin);
    // With the pivot in the middle of the left edge, turning the sprite swings the arm about its
    // shoulder.
    return Make("player_one_arm", r, {0.0f, 0.5f});
}

const Sprite* PlayerOneHand() {
    if (auto* s = Sprite::Find("player_one_hand")) return s;
    int d = Px(0.22f);
    SpriteRecipe r(d, d);
    r.Circle(d * 0.5f, d * 0.5f, d * 0.5f - 1, Outline);
    r.Circle(d * 0.5f, d * 0.5f, d * 0.5f - 4, Skin);
    r.Line({d * 0.3f, d * 0.62f}, {d * 0.7f, d * 0.62f}, 2, SkinShade);
    return Make("player_one_hand", r);
}

// The pose is part of the name, so each one is a sprite of its own. Poses 1 to 3 add that many
// streaks to the same bat; the size and pivot stay the same, so the poses can be swapped without
// the handle moving.
const Sprite* Bat(int pose) {
    std::string name = "bat_pose" + std::to_string(pose);
    if (auto* s = Sprite::Find(name)) return s;
    int w = Px(1.25f), h = Px(0.34f);
    SpriteRecipe r(w, h);
    float mid = h * 0.5f;
    if (pose > 0) {
        // Motion streaks behind the moving bat (the swing goes clockwise, so they trail above it).
        for (int i = 0; i < pose; ++i) {
            // Each streak starts at the same lower edge and reaches 7 pixels further than the
            // last, while its alpha falls by 0.06: offsets 8, 15 and 22 with alphas 0.28, 0.22 and
            // 0.16 for pose 3. A sixth streak would have a negative alpha.
            float off = 8.0f + 7.0f * float(i);
            r.Polygon({{w * 0.3f, mid + 6},
                       {float(w) - 8, mid + 10},
                       {float(w) - 14, mid + off + 10},
                       {w * 0.35f, mid + off * 0.4f + 6}},
                      Color::white().WithAlpha(0.28f - 0.06f * float(i)));
        }
    }
    // A tapered wooden bat with a black grip.
    r.Polygon({{0, mid - 9},
               {w * 0.35f, mid - 10},
               {float(w) - 6, mid - 19},
               {float(w) - 6, mid + 19},
               {w * 0.35f, mid + 10},
               {0, mid + 9}},
              Outline);
    r.Polygon({{3, mid - 6},
               {w * 0.35f, mid - 7},
               {float(w) - 10, mid - 15},
               {float(w) - 10, mid + 15},
               {w * 0.35f, mid + 7},
               {3, mid + 6}},
              Wood);
    r.Circle(float(w) - 12, mid, 17, Wood);
    r.Line({w * 0.4f, mid + 4}, {float(w) - 18, mid + 9}, 2, Color::Rgb(0xE2B07A));
    r.Line({w * 0.45f, mid - 5}, {float(w) - 20, mid - 10}, 2, WoodDark);
    // Painted last to cover the wood at the handle end, the first 45 or so of the 160 pixels.
    r.RoundedRect(0, mid - 9, w * 0.28f, 18, 6, Grip);
    return Make(name, r, {0.0f, 0.5f});
}

const Sprite* Ball() {
    if (auto* s = Sprite::Find("ball")) return s;
    int d = Px(0.6f);
    SpriteRecipe r(d, d);
    float c = d * 0.5f;
    r.Circle(c, c, c - 1, Outline);
    r.Circle(c, c, c - 4, Color::Rgb(0xC8D4E0));
    // The bright centre sits up and to the left of the ball's middle, the same side as the spot in
    // BallShine; move both together to keep one direction of light.
    r.RadialGradient(c - 8, c + 8, c - 12, Color::white(), Color::Rgb(0xE4EAF0));
    // Seams of a sports ball.
    r.Ring(c - c * 1.1f, c, c * 0.95f, 3, Color::Rgb(0xE05050));
    r.Ring(c + c * 1.1f, c, c * 0.95f, 3, Color::Rgb(0xE05050));
    return Make("ball", r);
}

// Has the size and centred pivot of Ball, so it lies over the ball without an offset.
const Sprite* BallShine() {
    if (auto* s = Sprite::Find("ball_shine")) return s;
    int d = Px(0.6f);
    SpriteRecipe r(d, d);
    r.Ellipse(d * 0.36f, d * 0.66f, d * 0.14f, d * 0.09f, Color::white().WithAlpha(0.85f));
    return Make("ball_shine", r);
}

// Around the ball: a dark band against bright skies and a warm one against dark skies and their stars,
// so the ball reads at a glance on every background.
const Sprite* BallRing() {
    if (auto* s = Sprite::Find("ball_ring")) return s;
    int d = Px(0.78f);
    // `ball` is the radius of the Ball picture, 38.5 of its 77 pixels. It goes through Px as
    // Ball's own size does, so the rounding agrees; if the ball's size changes, this 0.6 must
    // change too.
    float c = d * 0.5f, ball = Px(0.6f) * 0.5f;
    SpriteRecipe r(d, d);
    float inner = ball + 4, outer = c - 1; // the warm band, outside the dark one
    r.Ring(c, c, (inner + outer) / 2, outer - inner, Color::Rgb(0xFF7A1A, 0.9f));
    // Covers radii 37.5 to 42.5: it starts where the ball's outline ends and stops where the warm
    // band (42.5 to 49) begins, so no gap shows between them.
    r.Ring(c, c, ball + 1.5f, 5, Color::Rgb(0x111018, 0.95f));
    return Make("ball_ring", r);
}

// Two faint ellipses overlap, which makes the shadow darker in the middle than at its rim.
const Sprite* BallShadow() {
    if (auto* s = Sprite::Find("ball_shadow")) return s;
    int w = Px(1.0f), h = Px(0.24f);
    SpriteRecipe r(w, h);
    r.Ellipse(w * 0.5f, h * 0.5f, w * 0.5f - 1, h * 0.5f - 1, Color::black().WithAlpha(0.18f));
    r.Ellipse(w * 0.5f, h * 0.5f, w * 0.36f, h * 0.34f, Color::black().WithAlpha(0.22f));
    return Make("ball_shadow", r);
}

const Sprite* TrailGhost() {
    if (auto* s = Sprite::Find("trail_ghost")) return s;
    int d = Px(0.6f);
    SpriteRecipe r(d, d);
    // The rim is white with no alpha rather than transparent black, so the fade changes only the
    // opacity and a tint keeps its hue out to the edge.
    r.RadialGradient(d * 0.5f, d * 0.5f, d * 0.5f, Color::white(), Color::white().WithAlpha(0));
    return Make("trail_ghost", r);
}

const Sprite* SingularityGhost() {
    if (auto* s = Sprite::Find("singularity_ghost")) return s;
    int d = Px(0.8f);
    SpriteRecipe r(d, d);
    r.RadialGradient(d * 0.5f, d * 0.5f, d * 0.5f, Color::Rgb(0xB060FF), Color::Rgb(0x6020C0, 0));
    r.Circle(d * 0.5f, d * 0.5f, d * 0.28f, Color::Rgb(0x08040F));
    // Drawn after the dark disc, since the ring straddles the disc's edge and would otherwise lose
    // its inner part.
    r.Ring(d * 0.5f, d * 0.5f, d * 0.3f, 4, Color::Rgb(0xE0C0FF));
    return Make("singularity_ghost", r);
}

const Sprite* Sky() {
    if (auto* s = Sprite::Find("sky")) return s;
    const float ppu = 8;
    SpriteRecipe r(512, 640);
    // Both gradients have the same colour at y 260, where they meet; change it in both or a hard
    // line appears across the sky.
    r.Gradient(0, 0, 512, 260, Color::Rgb(0xFCE9C0), Color::Rgb(0x9CD3F2));
    r.Gradient(0, 260, 512, 380, Color::Rgb(0x9CD3F2), Color::Rgb(0x3F86C9));
    // A few soft clouds.
    for (auto [x, y, s] :
         {std::tuple{90.f, 330.f, 1.f}, {330.f, 380.f, 1.3f}, {220.f, 470.f, 0.9f}, {440.f, 300.f, 0.8f}}) {
        Color c = Color::white().WithAlpha(0.8f);
        r.Ellipse(x, y, 34 * s, 12 * s, c);
        r.Circle(x - 12 * s, y + 8 * s, 13 * s, c);
        r.Circle(x + 10 * s, y + 12 * s, 16 * s, c);
    }
    return Make("sky", r, {0.5f, 0.5f}, ppu);
}

const Sprite* Hills() {
    if (auto* s = Sprite::Find("hills")) return s;
    const float ppu = 32, w = 64 * ppu, h = 8 * ppu;
    // The braces matter: with parentheses this line would declare a function named r instead of a
    // recipe.
    SpriteRecipe r{int(w), int(h)};
    std::vector<Vector2> back{{0, 0}};
    std::vector<Vector2> front{{0, 0}};
    // Forty-nine points from edge to edge trace each ridge. The sums of sines keep the back one
    // between 0.23 and 0.87 of the height and the front one between 0.08 and 0.52, so neither
    // leaves the picture. The added bottom corners turn the lines into filled shapes.
    for (int i = 0; i <= 48; ++i) {
        float x = w * float(i) / 48;
        back.push_back(
            {x, h * (0.55f + 0.22f * std::sin(float(i) * 0.5f) + 0.1f * std::sin(float(i) * 1.7f))});
        front.push_back(
            {x, h * (0.3f + 0.16f * std::sin(float(i) * 0.33f + 1) + 0.06f * std::sin(float(i) * 2.1f))});
    }
    back.push_back({w, 0});
    front.push_back({w, 0});
    r.Polygon(back, Color::Rgb(0x8FBF9A));
    r.Polygon(front, Color::Rgb(0x6AA572));
    return Make("hills", r, {0.5f, 0.0f}, ppu);
}

const Sprite* Ground() {
    if (auto* s = Sprite::Find("ground")) return s;
    const float ppu = 32;
    SpriteRecipe r(34 * 32, 3 * 32);
    r.Gradient(0, 0, 34 * 32, 80, Color::Rgb(0x6B4A2E), Color::Rgb(0x8A6240));
    // Starts 2 pixels below the top of the earth's gradient, so no seam can open between earth and
    // grass.
    r.Rect(0, 78, 34 * 32, 18, Color::Rgb(0x4CAF50));
    r.Rect(0, 92, 34 * 32, 4, Color::Rgb(0x7BD67F));
    for (int i = 0; i < 60; ++i) {
        // The remainders scatter the stones without random numbers, so the ground is the same in
        // every run. Stone 6 lands at x 1182 % 1088 = 94 and y 10 + 318 % 60 = 28. Centres stay at
        // y 69 or lower and radii at 4.5 or less, which keeps stones out of the grass.
        float x = float((i * 197) % (34 * 32));
        float y = float(10 + (i * 53) % 60);
        r.Circle(x, y, 2.5f + float(i % 3), Color::Rgb(0x5A3D24));
    }
    return Make("ground", r, {0.5f, 0.5f}, ppu);
}

const Sprite* Earth() {
    if (auto* s = Sprite::Find("earth")) return s;
    SpriteRecipe r(16, 16);
    r.Rect(0, 0, 16, 16, Color::Rgb(0x6B4A2E));
    return Make("earth", r, {0.5f, 0.5f}, 4);
}

const Sprite* Ceiling() {
    if (auto* s = Sprite::Find("ceiling")) return s;
    const float ppu = 32;
    SpriteRecipe r(34 * 32, 32);
    r.Rect(0, 0, 34 * 32, 32, Color::Rgb(0x39404F));
    // The bright strip is at the bottom, the side that faces the field.
    r.Rect(0, 0, 34 * 32, 5, Color::Rgb(0x7FE6FF));
    r.Rect(0, 5, 34 * 32, 3, Color::Rgb(0x2A8FB0));
    for (int x = 0; x < 34 * 32; x += 48)
        r.Rect(float(x), 12, 24, 12, Color::Rgb(0x4B5466));
    return Make("ceiling", r, {0.5f, 0.5f}, ppu);
}

const Sprite* ForceFieldGlow() {
    if (auto* s = Sprite::Find("force_field_glow")) return s;
    int w = Px(2.4f), h = Px(0.8f);
    SpriteRecipe r(w, h);
    // The ellipses are centred on the top edge, so only their lower halves fall inside the
    // picture. The pivot is at the top too, which makes the flash hang down from the point where
    // it is placed.
    r.Ellipse(w * 0.5f, float(h), w * 0.5f - 2, float(h) - 2, Color::Rgb(0x7FE6FF, 0.35f));
    r.Ellipse(w * 0.5f, float(h), w * 0.32f, h * 0.6f, Color::Rgb(0xC8F6FF, 0.6f));
    for (int i = 0; i < 7; ++i) {
        float x = w * (0.2f + 0.1f * float(i));
        r.Line({x, float(h) - 4}, {x + (i % 2 ? 8.0f : -8.0f), float(h) * 0.35f}, 3,
               Color::white().WithAlpha(0.7f));
    }
    return Make("force_field_glow", r, {0.5f, 1.0f});
}

const Sprite* ServeHand() {
    if (auto* s = Sprite::Find("serve_hand")) return s;
    int w = Px(0.36f), h = Px(0.2f);
    SpriteRecipe r(w, h);
    r.RoundedRect(2, 2, float(w) - 4, float(h) - 4, 10, Outline);
    r.RoundedRect(5, 5, float(w) - 10, float(h) - 10, 8, Skin);
    // Three finger lines at a quarter, half and three quarters of the width, near the top edge,
    // where the ball rests; ServeHandFromAbove draws them near the bottom instead.
    for (int i = 1; i < 4; ++i)
        r.Line({w * 0.25f * float(i), float(h) - 7}, {w * 0.25f * float(i), float(h) - 15}, 2, SkinShade);
    return Make("serve_hand", r);
}

const Sprite* TapIcon() {
    if (auto* s = Sprite::Find("tap_icon")) return s;
    SpriteRecipe r(160, 160);
    r.Ring(80, 110, 34, 6, Color::white().WithAlpha(0.8f));
    r.Ring(80, 110, 52, 4, Color::white().WithAlpha(0.4f));
    r.RoundedRect(64, 10, 32, 104, 16, Color::white());
    r.RoundedRect(44, 10, 72, 60, 24, Color::white());
    return Make("tap_icon", r);
}

// Player two's shirt: the default avatar's cut in red, with a 2 on it.
const Sprite* PlayerTwoTorso() {
    if (const Sprite* s = Sprite::Find("player_two_torso")) return s;
    int w = Px(0.8f), h = Px(0.8f);
    SpriteRecipe r(w, h);
    r.RoundedRect(6, 4, float(w) - 12, float(h) - 8, 26, Outline);
    r.RoundedRect(10, 8, float(w) - 20, float(h) - 16, 22, PlayerTwoShirt);
    r.RoundedRect(10, 8, float(w) - 20, 22, 10, PlayerTwoShirtShade);
    float cx = w * 0.5f, cy = h * 0.52f;
    r.Circle(cx, cy, 22, Color::white());
    // Drawn mirrored: the character hangs mirrored, so player two, across the device, reads a 2.
    const Vector2 two[] = {{cx + 8, cy + 11}, {cx - 8, cy + 11}, {cx - 8, cy + 1},
                           {cx + 8, cy - 4},  {cx + 8, cy - 12}, {cx - 9, cy - 12}};
    // Joins neighbouring points, so the six points give five strokes.
    for (size_t i = 0; i + 1 < std::size(two); ++i)
        r.Line(two[i], two[i + 1], 6, PlayerTwoShirt);
    return Make("player_two_torso", r);
}

// The serving hand of player two holds the ball from above, fingers down.
const Sprite* ServeHandFromAbove() {
    if (const Sprite* s = Sprite::Find("serve_hand_from_above")) return s;
    int w = Px(0.36f), h = Px(0.2f);
    SpriteRecipe r(w, h);
    r.RoundedRect(2, 2, float(w) - 4, float(h) - 4, 10, Outline);
    r.RoundedRect(5, 5, float(w) - 10, float(h) - 10, 8, Skin);
    for (int i = 1; i < 4; ++i)
        r.Line({w * 0.25f * float(i), 7}, {w * 0.25f * float(i), 15}, 2, SkinShade);
    return Make("serve_hand_from_above", r);
}

// Size, pivot and proportions equal PlayerOneArm's and only the sleeve differs; change the two
// together if both characters are to keep the same cut.
const Sprite* PlayerTwoArm() {
    if (const Sprite* s = Sprite::Find("player_two_arm")) return s;
    int w = Px(0.38f), h = Px(0.16f);
    SpriteRecipe r(w, h);
    r.RoundedRect(0, 0, float(w), float(h), h * 0.5f, Outline);
    r.RoundedRect(3, 3, float(w) - 6, float(h) - 6, h * 0.4f, PlayerTwoShirt);
    r.RoundedRect(w * 0.45f, 3, w * 0.55f - 3, float(h) - 6, h * 0.4f, Skin);
    return Make("player_two_arm", r, {0.0f, 0.5f});
}

} // namespace RallyArt
