/*
 * Builds the wall object with its physics body, behaviour components, pictures and explosion,
 * drawing its sprites and synthesising its sound in code. BuildWall turns the size in world units
 * into pixels, and the sprite functions put that size into the names under which finished art is
 * looked up, so a second wall of the same size reuses it. The animation clips reach the wall's
 * children by name, which ties WallController to the hierarchy BuildWall creates. The explosion is
 * prepared as a template and handed to WallExploder together with its sound.
 */
#include "scenes/WallBuilder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "rally/BallHitWall.h"
#include "scenes/ControllerCache.h"
#include "wall/Wall.h"
#include "wall/WallBoomEffect.h"
#include "wall/WallCanExplode.h"
#include "wall/WallDebugExplode.h"
#include "wall/WallDestroyer.h"
#include "wall/WallExploder.h"
#include "wall/WallFaceChanger.h"
#include "wall/WallResetPositionOnExplode.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Art is drawn at this many pixels to a world unit: a wall of 1.2 by 11 units gets faces of 120 by
// 1100 pixels.
constexpr float PixelsPerUnit = 100;
// Damage runs from 0 to FaceCount - 1 and drives the colour mixing in FaceSprite. At 0.18 a step
// the mortar reaches 0.72 on the last of five faces; a seventh face would pass 1 and overshoot the
// target colour.
constexpr int FaceCount = 5;
constexpr int BrickPieces = 40;

// A small fixed sequence for the art, so that drawing the wall never draws from the game's generator.
struct ArtNoise {
    // Unsigned arithmetic wraps around, which the generator relies on. Each draw moves the state
    // on, so adding, removing or reordering one changes whatever is drawn later from the same
    // generator.
    unsigned state;
    explicit ArtNoise(unsigned seed) : state(seed * 2654435761u + 12345u) {}
    float Next() { // 0..1
        state = state * 1664525u + 1013904223u;
        // Drops the lowest eight bits, the least random ones in this kind of generator, and scales
        // the other 24 to a range that includes both 0 and 1.
        return float((state >> 8) & 0xffffff) / float(0xffffff);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// Blends all four channels linearly, alpha included: t 0 gives a, 1 gives b. t is not clamped, so
// callers must keep it within 0 to 1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::string SizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Brick courses over mortar; `damage` 0 (fresh) to FaceCount-1 (about to give way): darker, cracked,
// bricks knocked out and glowing seams.
const Sprite* FaceSprite(int damage, int w, int h) {
    // The name holds everything the picture depends on. A new parameter that alters the drawing
    // must go into it too, or the first picture made would be returned for the others.
    std::string name = "wall_face" + std::to_string(damage) + "_" + SizeName(w, h);
    if (const Sprite* s = Sprite::Find(name)) return s;
    const Color mortar = Mix(Color::Rgb(0xC9B9A6), Color::Rgb(0x4A3A34), damage * 0.18f);
    const Color brick = Mix(Color::Rgb(0xB8543A), Color::Rgb(0x5A2A22), damage * 0.16f);
    const Color hole = Color::Rgb(0x1E1412);
    const Color crack = Color::Rgb(0x24140F);
    const Color seam = Color::Rgb(0xFF8A1E);
    SpriteRecipe r(w, h);
    r.Rect(0, 0, float(w), float(h), mortar);
    const float course = 40, gap = 5, brickW = 58;
    ArtNoise noise(unsigned(7 + damage * 31));
    int row = 0;
    for (float y = 2; y < h; y += course, ++row) {
        // Odd rows start half a brick to the left, so the upright joints do not line up from row
        // to row.
        float x0 = (row % 2) ? -brickW / 2 : 0;
        for (float x = x0; x < w; x += brickW + gap) {
            // Trims the brick to the picture and leaves half a gap on each side. At width 120 an
            // odd row starts at x -29, so bx is 2.5 and bw is 29 - 2.5 - 2.5 = 24, a cut brick;
            // the next one, at x 34, gets the full 53.
            float bx = std::max(x, 0.0f) + gap / 2;
            float bw = std::min(x + brickW, float(w)) - gap / 2 - bx;
            float bh = std::min(course - gap, float(h) - y - 1);
            if (bw < 6 || bh < 6) continue;
            // The chance of a hole is 5, 10 and 15 percent at damage 2, 3 and 4. Below 2 the test
            // stops before Next is called, so those faces spend no random number here.
            bool missing = damage >= 2 && noise.Next() < 0.05f * float(damage - 1);
            if (missing) {
                r.Rect(bx, y, bw, bh, hole);
                if (damage >= 3) r.Rect(bx + 2, y + 2, bw - 4, 4, seam.WithAlpha(0.7f));
                continue;
            }
            Color c = Mix(brick, Color::Rgb(0x7A3020), noise.Range(0, 0.35f));
            r.RoundedRect(bx, y, bw, bh, 3, c);
            r.Rect(bx + 2, y + bh - 6, bw - 4, 4, Mix(c, Color::white(), 0.22f)); // lit top edge
            r.Rect(bx + 2, y + 1, bw - 4, 3, Mix(c, Color::black(), 0.25f));      // shaded bottom edge
        }
    }
    // Cracks: zig-zags running up the wall, more and longer as the damage grows.
    for (int i = 0; i < damage * 4; ++i) {
        Vector2 p{noise.Range(8, float(w) - 8), noise.Range(0, float(h))};
        // Damage 1 gives 4 cracks of 5 segments, damage 4 gives 16 cracks of 11, and damage 0
        // none.
        int segments = 3 + damage * 2;
        for (int s = 0; s < segments; ++s) {
            // Each segment climbs 14 to 34 pixels and strays at most 22 sideways. std::clamp needs
            // its lower bound not to exceed the upper one; the 8 pixel minimum in BuildWall
            // ensures that, leaving 2 and 6 at worst.
            Vector2 q{std::clamp(p.x + noise.Range(-22, 22), 2.0f, float(w) - 2), p.y + noise.Range(14, 34)};
            r.Line(p, q, 2.5f + damage * 0.5f, crack);
            if (damage >= 3) r.Line(p, q, 1.2f, seam);
            p = q;
        }
    }
    // Only the last face gets this glow over its lower half, laid on top of the bricks and cracks
    // already drawn.
    if (damage == FaceCount - 1) {
        r.Gradient(0, 0, float(w), float(h) * 0.5f, seam.WithAlpha(0.45f), seam.WithAlpha(0));
    }
    return Sprite::Create(name, r, PixelsPerUnit);
}

// Always shown behind the faces: a stone frame with a coping on top and a shadow on the ground.
const Sprite* BaseSprite(int w, int h) {
    std::string name = "wall_base_" + SizeName(w, h);
    if (const Sprite* s = Sprite::Find(name)) return s;
    // Equal room on all sides keeps the wall's own area in the middle of the picture. The coping
    // overhangs by 12 pixels and so fits inside the 14.
    const int pad = 14;
    SpriteRecipe r(w + 2 * pad, h + 2 * pad);
    r.Ellipse(float(w) / 2 + pad, 10, float(w) * 0.9f, 10, Color::black().WithAlpha(0.35f));
    r.RoundedRect(pad - 8, pad, float(w) + 16, float(h), 6, Color::Rgb(0x5B4B44));
    r.RoundedRect(pad - 12, float(h) + pad - 18, float(w) + 24, 26, 5, Color::Rgb(0x8E8178)); // coping
    r.Rect(pad - 12, float(h) + pad + 2, float(w) + 24, 4, Color::Rgb(0xB3A79E));
    return Sprite::Create(name, r, PixelsPerUnit);
}

// The aura of an explodable wall.
const Sprite* GlowSprite(int w, int h) {
    std::string name = "wall_glow_" + SizeName(w, h);
    if (const Sprite* s = Sprite::Find(name)) return s;
    const int pad = 40;
    SpriteRecipe r(w + 2 * pad, h + 2 * pad);
    for (int i = 0; i < 5; ++i) {
        // The sheets are nested 8 pixels apart, so their thin colour adds up: one layer at the
        // rim, all five from 32 pixels inwards. That makes the edge soft.
        float inset = float(i) * 8;
        r.RoundedRect(inset, inset, float(w + 2 * pad) - 2 * inset, float(h + 2 * pad) - 2 * inset,
                      30 - inset / 2, Color::Rgb(0xFFB23A, 0.16f));
    }
    return Sprite::Create(name, r, PixelsPerUnit);
}

// One size serves walls of every size, so the name carries no dimensions and all the debris shares
// this sprite.
const Sprite* BrickPieceSprite() {
    if (const Sprite* s = Sprite::Find("wall_brick_piece")) return s;
    SpriteRecipe r(54, 28);
    r.RoundedRect(0, 0, 54, 28, 4, Color::Rgb(0xB8543A));
    r.Rect(3, 19, 48, 6, Color::Rgb(0xD98A6E));
    r.Rect(3, 2, 48, 4, Color::Rgb(0x7A3020));
    return Sprite::Create("wall_brick_piece", r, PixelsPerUnit);
}

const Sprite* FlashSprite() {
    if (const Sprite* s = Sprite::Find("wall_boom_flash")) return s;
    SpriteRecipe r(300, 300);
    // The larger gradient becomes fully transparent at radius 150, exactly where the picture ends,
    // so no square outline shows.
    r.RadialGradient(150, 150, 150, Color::Rgb(0xFFF6C8), Color::Rgb(0xFF7A1A, 0));
    r.RadialGradient(150, 150, 70, Color::white(), Color::Rgb(0xFFE27A, 0));
    return Sprite::Create("wall_boom_flash", r, PixelsPerUnit);
}

// A white sheet far larger than any framing of the field: the flash that lights the whole view.
const Sprite* ScreenFlashSprite() {
    if (const Sprite* s = Sprite::Find("wall_boom_screen_flash")) return s;
    SpriteRecipe r(8, 8);
    r.Rect(0, 0, 8, 8, Color::white());
    return Sprite::Create("wall_boom_screen_flash", r, 8.0f / 120); // 120 world units across
}

const AudioClip* BoomClip() {
    if (const AudioClip* c = AudioClip::Find("wall_boom")) return c;
    SoundRecipe s;
    // Three layers make the boom: a long noise, a low sine tone that starts with it, and a short
    // second noise 0.05 seconds in.
    s.Noise(0.7f, 0.8f, {0.002f, 0.18f, 0.35f, 0.4f}, 0.55f);
    s.At(0).Tone(110, 0.55f, 0.6f, Wave::Sine, 35, {0.003f, 0.1f, 0.6f, 0.3f});
    s.At(0.05f).Noise(0.25f, 0.4f, {0.001f, 0.05f, 0.2f, 0.1f}, 0.1f);
    return AudioClip::Create("wall_boom", s);
}

// "advancing" (default) -> "explodable" on "allow_explode" -> "resetting" on "reset_wall" -> "advancing".
std::shared_ptr<const AnimatorController> WallController(float height) {
    // The rise clip has the height built into its keys, so walls of different heights cannot share
    // a controller.
    static ControllerCache<float> made; // once per process for each height
    return made.Get(height, [height] {
        auto pulse = AnimationClip::Make("wall_explodable", 0.6f, true);
        // First and last keys match, so the loop repeats without a jump. The shake fills only the
        // first 0.15 of each 0.6 seconds.
        pulse->Active("Bricks/Glow", {{0, true}})
            .Alpha("Bricks/Glow", {{0, 0.35f}, {0.3f, 1}, {0.6f, 0.35f}}, KeyInterpolation::Smooth)
            .Position(
                "Bricks",
                {{0, {0, 0}}, {0.05f, {0.03f, 0}}, {0.1f, {-0.03f, 0}}, {0.15f, {0, 0}}, {0.6f, {0, 0}}});
        // The new wall grows up out of the ground (scaled about its centre, so its foot is moved to stay
        // put).
        auto rise = AnimationClip::Make("wall_reset", 0.45f);
        // Both curves need the same times and smoothing to hold the foot still. For height 11, at
        // half scale the centre is at -2.75 and the foot at -2.75 - 0.5 * 5.5 = -5.5, the same as
        // at the start and at the end.
        rise->Scale("Bricks", {{0, {1, 0}}, {0.45f, {1, 1}}}, KeyInterpolation::Smooth)
            .Position("Bricks", {{0, {0, -height / 2}}, {0.45f, {0, 0}}}, KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("wall");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("advancing");
        base.AddState("explodable", pulse).Loop(true).AddBehaviour<WallCanExplode>();
        base.AddState("resetting", rise);
        base.AddTransition("advancing", "explodable").OnTrigger("allow_explode");
        base.AddTransition("explodable", "resetting").OnTrigger("reset_wall");
        // A reset may also come while the wall is still advancing, without it having become
        // explodable first.
        base.AddTransition("advancing", "resetting").OnTrigger("reset_wall");
        base.AddTransition("resetting", "advancing").AtExitTime(1);
        return c;
    });
}

// The effect component gets direct pointers to the renderers and pieces made here. The fixed noise
// seed gives the same scatter of bricks each time the template is built.
GameObject* BuildBoomTemplate(World& world) {
    GameObject* boom = world.CreateTemplate("WallBoom");
    auto* effect = boom->AddComponent<WallBoomEffect>();
    GameObject* flash = world.CreateObject("Flash", boom);
    auto* flashRenderer = flash->AddComponent<SpriteRenderer>(FlashSprite());
    flashRenderer->sortingLayer = SortingLayer::Foreground;
    effect->Flash = flashRenderer;
    effect->FlashScale = 9;
    GameObject* sheet = world.CreateObject("ScreenFlash", boom);
    auto* sheetRenderer = sheet->AddComponent<SpriteRenderer>(ScreenFlashSprite(), Color::Rgb(0xFFF3D6, 0.8f));
    sheetRenderer->sortingLayer = SortingLayer::Foreground;
    // One above the bricks' order of 1, so the flash washes over them too.
    sheetRenderer->sortingOrder = 2;
    effect->ScreenFlash = sheetRenderer;
    ArtNoise noise(99);
    for (int i = 0; i < BrickPieces; ++i) {
        GameObject* piece = world.CreateObject("Brick" + std::to_string(i), boom);
        piece->transform.SetLocalPosition({noise.Range(-0.4f, 0.4f), noise.Range(-1.5f, 1.5f), 0});
        piece->transform.SetLocalEulerAngles({0, 0, noise.Range(0, 360)});
        float size = noise.Range(1.6f, 3.2f); // chunks that still read from the wide framing
        piece->transform.SetLocalScale({size, size, 1});
        auto* renderer = piece->AddComponent<SpriteRenderer>(BrickPieceSprite());
        renderer->sortingLayer = SortingLayer::Foreground;
        renderer->sortingOrder = 1;
        // Up and mostly back towards the player who smashed it, fast enough to cross the field.
        float angle = (10 + 140 * (float(i) + noise.Next()) / BrickPieces) * 3.14159265f / 180;
        // Each piece has its own 3.5 degree slot of the angle, which keeps the spray even: piece 0
        // gets 10 to 13.5 degrees, piece 39 gets 146.5 to 150. The cosine is negated below, so
        // angles under 90, a little over half of them, fly towards -x.
        float speed = noise.Range(9, 24);
        effect->Pieces.push_back({&piece->transform,
                                  renderer,
                                  {-std::cos(angle) * speed, std::sin(angle) * speed},
                                  noise.Range(-540, 540)});
    }
    return boom;
}

} // namespace

// A world must be current when this is called. In the result, debugExplode and destroyer stay null
// unless refs asks for them, so callers have to check those two.
WallSceneParts BuildWall(const WallSceneRefs& refs) {
    World& world = *World::Current();
    WallSceneParts parts;
    // Rounding instead of cutting off keeps a float just under a whole number from losing a pixel.
    const int wPx = std::max(8, int(std::lround(refs.width * PixelsPerUnit)));
    const int hPx = std::max(8, int(std::lround(refs.height * PixelsPerUnit)));

    GameObject* wall = world.CreateObject("Wall", refs.parent);
    wall->tag = "wall";
    wall->layer = refs.wallLayer;
    // The object's origin is the wall's centre, so it is raised by half the height. With the
    // defaults, -4.5 + 11 / 2 puts it at y 1, with the foot at -4.5 and the top at 6.5.
    wall->transform.SetPosition({refs.startX, refs.bottomY + refs.height / 2, 0});
    parts.object = wall;

    auto* body = wall->AddComponent<Rigidbody2D>();
    // A kinematic body is moved by code alone; being hit by the ball does not push it.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    wall->AddComponent<BoxCollider2D>(Vector2{refs.width, refs.height});
    wall->AddComponent<BallHitWall>();

    // The debug setting changes the wall's numbers before the wall reads them on its first frame.
    if (refs.debugExplode) parts.debugExplode = wall->AddComponent<WallDebugExplode>();

    parts.wall = wall->AddComponent<Wall>();
    parts.wall->ForwardSpeed = refs.forwardSpeed;
    parts.wall->MinX = refs.minX;
    parts.wall->TimeInMin = refs.timeInMin;
    parts.wall->BossLevelSpeedIncreaseFactor = refs.bossLevelSpeedIncreaseFactor;

    // The clips address "Bricks" and "Bricks/Glow" relative to this object, so those child names
    // must change together with the paths in WallController.
    wall->AddComponent<Animator>(WallController(refs.height));

    // The picture: a frame that always shows, and the faces from fresh (Face1) to worn out (Face5).
    GameObject* bricks = world.CreateObject("Bricks", wall);
    GameObject* glow = world.CreateObject("Glow", bricks);
    auto* glowRenderer = glow->AddComponent<SpriteRenderer>(GlowSprite(wPx, hPx));
    // Drawn from back to front: the glow at -2, the frame at -1, then the faces, whose order is
    // left alone.
    glowRenderer->sortingOrder = -2;
    // Stays off until the "explodable" clip switches it on.
    glow->SetActive(false);
    GameObject* base = world.CreateObject("a_Base", bricks);
    base->AddComponent<SpriteRenderer>(BaseSprite(wPx, hPx))->sortingOrder = -1;
    for (int i = 0; i < FaceCount; ++i) {
        GameObject* face = world.CreateObject("Face" + std::to_string(i + 1), bricks);
        auto* renderer = face->AddComponent<SpriteRenderer>(FaceSprite(i, wPx, hPx));
        // Every face starts hidden, so only the frame shows until one of them is enabled.
        renderer->SetEnabled(false);
    }
    parts.faceChanger = wall->AddComponent<WallFaceChanger>();

    GameObject* sound = world.CreateObject("BoomSound", wall);
    auto* boomSound = sound->AddComponent<AudioSource>();
    boomSound->clip = BoomClip();

    parts.boomTemplate = BuildBoomTemplate(world);
    parts.exploder = wall->AddComponent<WallExploder>();
    parts.exploder->WallBoomPrefab = parts.boomTemplate;
    parts.exploder->BoomSound = boomSound;

    parts.resetOnExplode = wall->AddComponent<WallResetPositionOnExplode>();

    if (refs.lifes > 0) {
        parts.destroyer = wall->AddComponent<WallDestroyer>();
        parts.destroyer->Lifes = refs.lifes;
        parts.destroyer->Boss = refs.boss;
        parts.destroyer->IgnoreEvent = refs.ignoreEvent;
    }
    return parts;
}
