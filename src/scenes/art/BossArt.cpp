/*
 * Builds the boss pictures in code from plain shapes. Each public function first asks Sprite::Find
 * for its name, and only when nothing comes back paints a SpriteRecipe and hands it to
 * Sprite::Create under that same name. Body and Emblem get their row of colours and styles through
 * LookOf, then lay the base shape, DrawPattern, a lighter patch and DrawFace in that order, since
 * later shapes cover earlier ones. Coordinates are pixels with y growing upwards.
 */
#include "scenes/art/BossArt.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Each value has its case in DrawPattern, which has no default; without a case the body stays
// plain.
enum class Pattern { ZigZag, Stars, Rings, Waves, Teeth, Arrows, Heads, Plates };
enum class Mouth { Grin, Flat, Ring, Wave, Jaws, Frown, Snarl, Slit };

// All that sets one boss apart in looks. Rows are found by position, so the drawing code does not
// read the boss field.
struct BossLook {
    Boss boss;
    Color body;
    Color accent;
    Color eye;
    Pattern pattern;
    Mouth mouth;
    int eyePairs; // Cerberus has three heads
};

// One row per boss, in the order of the Boss values.
constexpr std::array<BossLook, 8> Looks{{
    {Boss::ZigZag, Color::Rgb(0xF59E0B), Color::Rgb(0xFDE047), Color::Rgb(0xFFFFFF), Pattern::ZigZag,
     Mouth::Grin, 1},
    {Boss::Blackout, Color::Rgb(0x1E1B4B), Color::Rgb(0x6D28D9), Color::Rgb(0xE0E7FF), Pattern::Stars,
     Mouth::Flat, 1},
    {Boss::Portals, Color::Rgb(0x0F766E), Color::Rgb(0x22D3EE), Color::Rgb(0xFFFFFF), Pattern::Rings,
     Mouth::Ring, 1},
    {Boss::Curves, Color::Rgb(0xBE185D), Color::Rgb(0xF9A8D4), Color::Rgb(0xFFFFFF), Pattern::Waves,
     Mouth::Wave, 1},
    {Boss::Hungry, Color::Rgb(0x15803D), Color::Rgb(0x86EFAC), Color::Rgb(0xFFFFFF), Pattern::Teeth,
     Mouth::Jaws, 1},
    {Boss::Flipper, Color::Rgb(0x1D4ED8), Color::Rgb(0x93C5FD), Color::Rgb(0xFFFFFF), Pattern::Arrows,
     Mouth::Frown, 1},
    {Boss::Cerberus, Color::Rgb(0x78350F), Color::Rgb(0xD97706), Color::Rgb(0xFEF3C7), Pattern::Heads,
     Mouth::Snarl, 3},
    {Boss::Cannon, Color::Rgb(0x475569), Color::Rgb(0xCBD5E1), Color::Rgb(0xEF4444), Pattern::Plates,
     Mouth::Slit, 1},
}};

// The enum value is the index, which is why the rows must keep the order of Boss. The clamp sends
// values outside 0 to 7 to the nearest row, so the lookup stays inside the array: 9 gives the last
// row, -1 the first.
const BossLook& LookOf(Boss boss) { return Looks[size_t(std::clamp(int(boss), 0, int(Looks.size()) - 1))]; }

// Blends each channel, alpha included, in a straight line: t = 0 gives a, t = 1 gives b. Mixing
// with black at 0.4 leaves 60% of the colour.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A small fixed sequence, so that drawing never draws from the game's generator.
struct ArtNoise {
    unsigned state;
    explicit ArtNoise(unsigned seed) : state(seed * 2654435761u + 977u) {}
    float Next() {
        state = state * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in this kind of generator, and keeps 24, as
        // many as a float holds exactly. The result runs from 0 to 1, both included.
        return float((state >> 8) & 0xffffff) / float(0xffffff);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// The pattern over a body rectangle (x, y, w, h); `s` scales the strokes.
void DrawPattern(SpriteRecipe& r, const BossLook& look, float x, float y, float w, float h, float s) {
    const Color a = look.accent;
    switch (look.pattern) {
    case Pattern::ZigZag:
        // Rows climb from the bottom until their base line passes the top. The step is a multiple
        // of s, so s must be above zero or the loop would not end; the same goes for the other
        // patterns built from rows.
        for (float yy = y + 30 * s; yy < y + h; yy += 70 * s) {
            std::vector<Vector2> pts;
            for (int i = 0; i <= 6; ++i)
                pts.push_back({x + w * float(i) / 6, yy + ((i % 2) ? 22 * s : -22 * s)});
            for (size_t i = 0; i + 1 < pts.size(); ++i)
                r.Line(pts[i], pts[i + 1], 9 * s, a);
        }
        break;
    case Pattern::Stars: {
        ArtNoise n(11);
        // One star for every 900 * s * s square pixels, so the density follows the scale: the
        // emblem's 192 x 192 area at 0.8 gives 36864 / 576 = 64.
        int count = int(w * h / (900 * s * s));
        for (int i = 0; i < count; ++i)
            r.Circle(x + n.Range(6, w - 6), y + n.Range(6, h - 6), n.Range(1.5f, 4.5f) * s,
                     a.WithAlpha(0.9f));
        break;
    }
    case Pattern::Rings:
        // The radius is the smaller of two limits, and the share of the width keeps rings inside
        // narrow bodies. A body 160 wide has an area of 140, where 48 beats 50.4; one 100 wide
        // gets 28.8 rather than 30.
        for (float yy = y + 60 * s; yy < y + h; yy += 150 * s)
            r.Ring(x + w / 2, yy, std::min(w * 0.36f, 48 * s), 9 * s, a.WithAlpha(0.85f));
        break;
    case Pattern::Waves:
        for (float yy = y + 30 * s; yy < y + h; yy += 60 * s)
            for (int i = 0; i < 12; ++i) {
                // Both ends use the same formula, with i and i + 1, so the pieces join. Twelve
                // steps of 1.05 radians make about two full waves.
                float x0 = x + w * float(i) / 12, x1 = x + w * float(i + 1) / 12;
                float y0 = yy + 14 * s * std::sin(float(i) * 1.05f),
                      y1 = yy + 14 * s * std::sin(float(i + 1) * 1.05f);
                r.Line({x0, y0}, {x1, y1}, 8 * s, a);
            }
        break;
    case Pattern::Teeth:
        for (float yy = y + 20 * s; yy < y + h; yy += 56 * s)
            r.Polygon({{x, yy}, {x + w * 0.3f, yy + 18 * s}, {x, yy + 36 * s}}, a);
        break;
    case Pattern::Arrows:
        for (float yy = y + 40 * s; yy < y + h; yy += 110 * s) {
            // Turns every second arrow over. The first row sits at 40 / 110 = 0.36 of a step and
            // the next at 1.36, so small rounding errors in the growing yy cannot tip the cast to
            // a wrong row number.
            bool up = int((yy - y) / (110 * s)) % 2 == 0;
            float dir = up ? 1 : -1;
            r.Polygon({{x + w / 2, yy + 30 * s * dir}, {x + w * 0.2f, yy}, {x + w * 0.8f, yy}}, a);
            r.Rect(x + w * 0.42f, up ? yy - 26 * s : yy, w * 0.16f, 26 * s, a);
        }
        break;
    case Pattern::Heads:
        for (float yy = y + 50 * s; yy < y + h; yy += 90 * s)
            r.Ellipse(x + w / 2, yy, w * 0.32f, 18 * s, a.WithAlpha(0.55f));
        break;
    case Pattern::Plates:
        for (float yy = y + 8 * s; yy < y + h; yy += 64 * s) {
            r.Rect(x + 6 * s, yy, w - 12 * s, 4 * s, Mix(look.body, Color::black(), 0.4f));
            r.Circle(x + 14 * s, yy + 30 * s, 5 * s, a);
            r.Circle(x + w - 14 * s, yy + 30 * s, 5 * s, a);
        }
        break;
    }
}

// Eyes looking towards the player (-x) and the mouth, centred at (cx, cy); `s` scales the face.
void DrawFace(SpriteRecipe& r, const BossLook& look, float cx, float cy, float s) {
    const Color dark = Color::Rgb(0x0B0B14);
    for (int head = 0; head < look.eyePairs; ++head) {
        // Spreads the heads evenly about cy: three get the offsets -150, 0 and 150 times s, while
        // a single one gets 0 and stays at cy.
        float hy = cy + (float(head) - float(look.eyePairs - 1) / 2) * 150 * s;
        float hs = look.eyePairs > 1 ? s * 0.75f : s;
        for (float dx : {-22.0f, 22.0f}) {
            float ex = cx + dx * hs, ey = hy + 40 * hs;
            r.Circle(ex, ey, 17 * hs, look.eye);
            r.Circle(ex - 6 * hs, ey - 2 * hs, 8 * hs, dark);
            // Angry brows, low towards the middle.
            float inner = dx < 0 ? ex + 14 * hs : ex - 14 * hs, outer = dx < 0 ? ex - 16 * hs : ex + 16 * hs;
            r.Line({outer, ey + 26 * hs}, {inner, ey + 15 * hs}, 7 * hs, dark);
        }
        float my = hy - 20 * hs;
        switch (look.mouth) {
        case Mouth::Grin:
            r.Polygon({{cx - 34 * hs, my + 8 * hs}, {cx + 34 * hs, my + 8 * hs}, {cx, my - 24 * hs}}, dark);
            r.Rect(cx - 20 * hs, my + 2 * hs, 40 * hs, 6 * hs, Color::white());
            break;
        case Mouth::Flat:
            // Takes the eye colour, since the dark tone of the other mouths would hardly show on
            // the near-black Blackout body.
            r.Rect(cx - 30 * hs, my - 4 * hs, 60 * hs, 8 * hs, look.eye);
            break;
        case Mouth::Ring:
            r.Ring(cx, my - 6 * hs, 16 * hs, 7 * hs, dark);
            break;
        case Mouth::Wave:
            for (int i = 0; i < 6; ++i)
                r.Line({cx - 30 * hs + float(i) * 10 * hs, my + ((i % 2) ? 6 : -6) * hs},
                       {cx - 20 * hs + float(i) * 10 * hs, my + ((i % 2) ? -6 : 6) * hs}, 6 * hs, dark);
            break;
        case Mouth::Jaws:
            r.RoundedRect(cx - 38 * hs, my - 40 * hs, 76 * hs, 46 * hs, 14 * hs, dark);
            for (int i = 0; i < 4; ++i) {
                float tx = cx - 30 * hs + float(i) * 20 * hs;
                r.Polygon({{tx, my + 6 * hs}, {tx + 16 * hs, my + 6 * hs}, {tx + 8 * hs, my - 12 * hs}},
                          Color::white());
                r.Polygon({{tx, my - 40 * hs}, {tx + 16 * hs, my - 40 * hs}, {tx + 8 * hs, my - 24 * hs}},
                          Color::white());
            }
            break;
        case Mouth::Frown:
            r.Polygon({{cx - 30 * hs, my - 14 * hs}, {cx + 30 * hs, my - 14 * hs}, {cx, my + 8 * hs}}, dark);
            break;
        case Mouth::Snarl:
            r.Rect(cx - 28 * hs, my - 8 * hs, 56 * hs, 12 * hs, dark);
            r.Polygon(
                {{cx - 24 * hs, my + 4 * hs}, {cx - 14 * hs, my + 4 * hs}, {cx - 19 * hs, my - 10 * hs}},
                Color::white());
            r.Polygon(
                {{cx + 14 * hs, my + 4 * hs}, {cx + 24 * hs, my + 4 * hs}, {cx + 19 * hs, my - 10 * hs}},
                Color::white());
            break;
        case Mouth::Slit:
            r.Rect(cx - 34 * hs, my - 3 * hs, 68 * hs, 6 * hs, look.eye);
            r.RadialGradient(cx, my, 40 * hs, look.eye.WithAlpha(0.5f), look.eye.WithAlpha(0));
            break;
        }
    }
}

} // namespace

namespace BossArt {

const Sprite* Body(Boss boss, int damage, int w, int h, int faceY) {
    const BossLook& look = LookOf(boss);
    // The name must hold everything that changes the picture. An argument left out would make Find
    // return a body painted for other values.
    std::string name = "boss_body_" + ToString(boss) + "_" + std::to_string(damage) + "_" +
                       std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(faceY);
    if (const Sprite* s = Sprite::Find(name)) return s;
    // Limits the darkening and the crack width only; the name and the crack counts use damage as
    // given. At 2 the body is mixed with 0.16 black, at 4 with 0.32.
    const float d = float(std::clamp(damage, 0, 4));
    BossLook worn = look;
    worn.body = Mix(look.body, Color::black(), d * 0.08f);
    SpriteRecipe r(w, h);
    r.RoundedRect(0, 0, float(w), float(h), float(w) * 0.35f, Mix(worn.body, Color::black(), 0.35f));
    r.RoundedRect(6, 6, float(w) - 12, float(h) - 12, float(w) * 0.3f, worn.body);
    r.Gradient(6, 6, float(w) * 0.3f, float(h) - 12, Color::white().WithAlpha(0.18f),
               Color::white().WithAlpha(0), false);
    DrawPattern(r, worn, 10, 10, float(w) - 20, float(h) - 20, float(w) / 160);
    // The face on a lighter patch where the ball meets it.
    float s = float(w) / 160;
    // Goes over the pattern and under the face, so the strokes do not crowd the eyes. Three heads
    // have their centres up to 150 * s from the middle, so they need the taller radius of 360 * s.
    r.Ellipse(float(w) / 2, float(faceY), float(w) * 0.48f, 150 * s * float(look.eyePairs > 1 ? 2.4f : 1.0f),
              Mix(worn.body, Color::white(), 0.15f));
    DrawFace(r, worn, float(w) / 2, float(faceY), s);
    // Damage: cracks that grow with each life lost.
    ArtNoise n(unsigned(3 + int(boss) * 17 + damage * 5));
    // Number, length and width grow together: damage 0 gives no cracks, 2 gives 10 of 5 strokes 4
    // wide, 4 gives 20 of 7 strokes 5 wide.
    for (int i = 0; i < damage * 5; ++i) {
        Vector2 p{n.Range(8, float(w) - 8), n.Range(0, float(h))};
        for (int k = 0; k < 3 + damage; ++k) {
            // A crack climbs 12 to 30 pixels a stroke and strays up to 20 sideways, while the
            // clamp holds it 2 pixels inside the sides.
            Vector2 q{std::clamp(p.x + n.Range(-20, 20), 2.0f, float(w) - 2), p.y + n.Range(12, 30)};
            r.Line(p, q, 3 + d * 0.5f, Color::Rgb(0x140A08));
            p = q;
        }
    }
    return Sprite::Create(name, r, PixelsPerUnit);
}

const Sprite* Emblem(Boss boss) {
    const BossLook& look = LookOf(boss);
    std::string name = "boss_emblem_" + ToString(boss);
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(220, 220);
    r.RoundedRect(0, 0, 220, 220, 44, Mix(look.body, Color::black(), 0.4f));
    r.RoundedRect(8, 8, 204, 204, 38, look.body);
    DrawPattern(r, look, 14, 14, 192, 192, 0.8f);
    r.Ellipse(110, 104, 84, look.eyePairs > 1 ? 100 : 74, Mix(look.body, Color::white(), 0.15f));
    // Three heads need the smaller scale: at 0.55 their centres stand at 17.5, 100 and 182.5 of
    // the 220 pixels, where 1.1 would put the outer ones at -65 and 265.
    DrawFace(r, look, 110, look.eyePairs > 1 ? 100 : 96, look.eyePairs > 1 ? 0.55f : 1.1f);
    return Sprite::Create(name, r, PixelsPerUnit);
}

const Sprite* ImpossibleEmblem() {
    if (const Sprite* s = Sprite::Find("boss_emblem_impossible")) return s;
    SpriteRecipe r(220, 220);
    r.RoundedRect(0, 0, 220, 220, 44, Color::Rgb(0x3F2A00));
    r.RoundedRect(8, 8, 204, 204, 38, Color::Rgb(0x111111));
    // A ring of the eight bosses' colours around a golden star.
    for (size_t i = 0; i < Looks.size(); ++i) {
        float a = float(i) / float(Looks.size()) * 6.2831853f;
        r.Circle(110 + 78 * std::cos(a), 110 + 78 * std::sin(a), 16, Looks[i].body);
        r.Circle(110 + 78 * std::cos(a), 110 + 78 * std::sin(a), 7, Looks[i].accent);
    }
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        float a = 1.5707963f + float(i) * 0.6283185f;
        // Tips at 56 and notches at 24 take turns every 36 degrees from the top, which makes five
        // points. The tips stay clear of the dots, which begin 78 - 16 = 62 from the centre.
        float rad = (i % 2) ? 24.0f : 56.0f;
        star.push_back({110 + rad * std::cos(a), 110 + rad * std::sin(a)});
    }
    r.Polygon(star, Color::Rgb(0xFFC83D));
    return Sprite::Create("boss_emblem_impossible", r, PixelsPerUnit);
}

const Sprite* DefeatedStamp() {
    if (const Sprite* s = Sprite::Find("boss_defeated_stamp")) return s;
    SpriteRecipe r(220, 220);
    r.Ring(110, 110, 96, 14, Color::Rgb(0xDC2626, 0.9f));
    r.Line({50, 50}, {170, 170}, 22, Color::Rgb(0xDC2626, 0.9f));
    r.Line({50, 170}, {170, 50}, 22, Color::Rgb(0xDC2626, 0.9f));
    return Sprite::Create("boss_defeated_stamp", r, PixelsPerUnit);
}

const Sprite* Lock() {
    if (const Sprite* s = Sprite::Find("boss_lock")) return s;
    SpriteRecipe r(160, 200);
    r.Ring(80, 130, 46, 16, Color::Rgb(0xCBD5E1));
    r.Rect(20, 0, 120, 70, Color::Rgb(0xCBD5E1));
    // Painted after the ring, so it hides the ring's lower part and leaves the arch above y = 116.
    r.RoundedRect(14, 0, 132, 116, 18, Color::Rgb(0xFBBF24));
    r.Circle(80, 64, 16, Color::Rgb(0x78350F));
    r.Rect(73, 26, 14, 36, Color::Rgb(0x78350F));
    return Sprite::Create("boss_lock", r, PixelsPerUnit);
}

const Sprite* Glow() {
    if (const Sprite* s = Sprite::Find("boss_glow")) return s;
    SpriteRecipe r(256, 256);
    // White at both ends with only the alpha falling, so a tint colours the disc evenly.
    r.RadialGradient(128, 128, 128, Color::white(), Color::white().WithAlpha(0));
    return Sprite::Create("boss_glow", r, PixelsPerUnit);
}

const Sprite* LaserArrow() {
    if (const Sprite* s = Sprite::Find("boss_laser_arrow")) return s;
    SpriteRecipe r(300, 60);
    const Color red = Color::Rgb(0xEF4444);
    r.Gradient(40, 18, 260, 24, red.WithAlpha(0.9f), red.WithAlpha(0.1f), false);
    r.Rect(40, 26, 260, 8, Color::Rgb(0xFECACA, 0.95f));
    // The beam starts at x = 40, under this head, whose notch lies at 46, so no gap shows between
    // them.
    r.Polygon({{0, 30}, {56, 0}, {46, 30}, {56, 60}}, red);
    r.Polygon({{10, 30}, {48, 12}, {42, 30}, {48, 48}}, Color::Rgb(0xFEE2E2));
    return Sprite::Create("boss_laser_arrow", r, PixelsPerUnit);
}

const Sprite* CannonGrip() {
    if (const Sprite* s = Sprite::Find("boss_cannon_grip")) return s;
    SpriteRecipe r(120, 120);
    r.Ring(60, 60, 50, 12, Color::Rgb(0x94A3B8));
    r.Ring(60, 60, 50, 4, Color::Rgb(0xEF4444, 0.9f));
    for (float y : {4.0f, 96.0f})
        r.RoundedRect(40, y, 40, 20, 6, Color::Rgb(0x475569));
    return Sprite::Create("boss_cannon_grip", r, PixelsPerUnit);
}

const Sprite* HungryMouth() {
    if (const Sprite* s = Sprite::Find("boss_hungry_mouth")) return s;
    SpriteRecipe r(130, 110);
    r.Ellipse(65, 55, 62, 52, Color::Rgb(0x3F0D12));
    r.Ellipse(65, 40, 40, 22, Color::Rgb(0xBE123C));
    for (int i = 0; i < 5; ++i) {
        // Five teeth 16 wide, one every 20 pixels, run from 17 to 113 and leave 17 free on either
        // side.
        float x = 17 + float(i) * 20;
        r.Polygon({{x, 104}, {x + 16, 104}, {x + 8, 82}}, Color::white());
        r.Polygon({{x, 6}, {x + 16, 6}, {x + 8, 26}}, Color::white());
    }
    return Sprite::Create("boss_hungry_mouth", r, PixelsPerUnit);
}

const Sprite* PortalRing(bool high) {
    // Name and colour must follow the same flag, or Find would hand out one portal's picture for
    // the other.
    const char* name = high ? "boss_portal_ring_high" : "boss_portal_ring_low";
    if (const Sprite* s = Sprite::Find(name)) return s;
    const Color c = high ? Color::Rgb(0x22D3EE) : Color::Rgb(0xF97316);
    SpriteRecipe r(160, 70);
    r.Ellipse(80, 35, 80, 35, c.WithAlpha(0.35f));
    r.Ellipse(80, 35, 70, 27, c);
    r.Ellipse(80, 35, 56, 17, Color::Rgb(0x0B1020));
    r.Ellipse(80, 35, 40, 10, c.WithAlpha(0.5f));
    return Sprite::Create(name, r, PixelsPerUnit);
}

const Sprite* PortalBand(int w) {
    std::string name = "boss_portal_band_" + std::to_string(w);
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(w, 16);
    r.Gradient(0, 0, float(w), 8, Color::Rgb(0x67E8F9, 0), Color::Rgb(0x67E8F9, 0.35f));
    // Mirrors the strip below and meets it at y = 8 with the same alpha, so the band fades from
    // its middle to both edges.
    r.Gradient(0, 8, float(w), 8, Color::Rgb(0x67E8F9, 0.35f), Color::Rgb(0x67E8F9, 0));
    for (float x = 6; x < float(w); x += 40)
        r.Circle(x, 8, 2.5f, Color::Rgb(0xECFEFF, 0.7f));
    return Sprite::Create(name, r, PixelsPerUnit);
}

const Sprite* Curtain() {
    if (const Sprite* s = Sprite::Find("boss_void_curtain")) return s;
    SpriteRecipe r(64, 64);
    r.Rect(0, 0, 64, 64, Color::Rgb(0x05030C));
    return Sprite::Create("boss_void_curtain", r, PixelsPerUnit);
}

const Sprite* VoidEyes() {
    if (const Sprite* s = Sprite::Find("boss_void_eyes")) return s;
    SpriteRecipe r(120, 60);
    for (float x : {32.0f, 88.0f}) {
        r.RadialGradient(x, 30, 28, Color::Rgb(0xA78BFA, 0.8f), Color::Rgb(0x6D28D9, 0));
        r.Ellipse(x, 30, 12, 7, Color::Rgb(0xEDE9FE));
    }
    return Sprite::Create("boss_void_eyes", r, PixelsPerUnit);
}

const Sprite* DogHurt() {
    if (const Sprite* s = Sprite::Find("boss_dog_hurt")) return s;
    SpriteRecipe r(160, 420);
    for (int head = 0; head < 3; ++head) {
        // Centres at 60, 210 and 360. The step of 150 is the head spacing of DrawFace at scale 1,
        // on a body 160 wide, so the two belong together.
        float cy = 60 + float(head) * 150;
        r.RadialGradient(80, cy, 76, Color::Rgb(0xFFFFFF, 0.9f), Color::Rgb(0xF87171, 0));
        // Stars of the blow.
        for (int i = 0; i < 5; ++i) {
            float a = float(i) * 1.2566371f;
            r.Circle(80 + 52 * std::cos(a), cy + 40 * std::sin(a), 6, Color::Rgb(0xFDE047));
        }
    }
    return Sprite::Create("boss_dog_hurt", r, PixelsPerUnit);
}

} // namespace BossArt
