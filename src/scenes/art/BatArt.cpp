/*
 * Draws bats for play, menus and the record screen with one painter, so a bat looks alike wherever
 * it appears. A bat value selects a row of colours and a pattern; the shapes are laid out in a 160
 * x 44 box with the grip at the left, and a pen maps that box to the recipe's pixels by scale and
 * offset. Each picture is looked up by name first and painted only if it isn't registered yet. The
 * name must therefore tell apart everything that changes the result, such as the pose or the
 * pivot.
 */
#include "scenes/art/BatArt.h"

#include "engine/render/Sprite.h"
#include "scenes/art/RallyArt.h"

#include <array>
#include <cmath>
#include <numbers>

namespace BatArt {
namespace {

enum class Pattern { Grain, Shine, Stars, Bone, Flames, Gem, Cross, Hearts, Frost, Stripes, Target, Bling };

struct Row {
    BatSprite bat;
    const char* displayName;
    Color outline;
    Color barrel;
    Color light; // a lighter band along the barrel
    Color grip;
    Color accent;
    Pattern pattern;
};

constexpr std::array<Row, 12> Rows{{
    {BatSprite::GameTime, "GAME TIME", Color::Rgb(0x1B1B25), Color::Rgb(0xC98A4B), Color::Rgb(0xE2B07A),
     Color::Rgb(0x2B2B2B), Color::Rgb(0x8C5A2B), Pattern::Grain},
    {BatSprite::GoldenBoy, "GOLDEN BOY", Color::Rgb(0x3A2706), Color::Rgb(0xE0A82A), Color::Rgb(0xFFE680),
     Color::Rgb(0xF8F4E8), Color::white(), Pattern::Shine},
    {BatSprite::StarSqueek, "STAR SQUEEK", Color::Rgb(0x2A0B3D), Color::Rgb(0xD94FB5), Color::Rgb(0xF59AD9),
     Color::Rgb(0x5B2A86), Color::Rgb(0xFDE047), Pattern::Stars},
    {BatSprite::DryBones, "DRY BONES", Color::Rgb(0x3B3A36), Color::Rgb(0xEDE6D3), Color::white(),
     Color::Rgb(0x6B6458), Color::Rgb(0xB9AF98), Pattern::Bone},
    {BatSprite::NightsFury, "NIGHT'S FURY", Color::Rgb(0x050509), Color::Rgb(0x1F1D2E), Color::Rgb(0x3A3657),
     Color::Rgb(0x0B0B12), Color::Rgb(0xA855F7), Pattern::Flames},
    {BatSprite::DarkScepter, "DARK SCEPTER", Color::Rgb(0x12051F), Color::Rgb(0x4C1D95), Color::Rgb(0x6D3CC7),
     Color::Rgb(0xC9A227), Color::Rgb(0x22D3EE), Pattern::Gem},
    {BatSprite::UnionJack, "UNION JACK", Color::Rgb(0x0A1030), Color::Rgb(0x1E3A8A), Color::Rgb(0x2F55C0),
     Color::white(), Color::Rgb(0xDC2626), Pattern::Cross},
    {BatSprite::InfiniteLove, "INFINITE LOVE", Color::Rgb(0x3B0712), Color::Rgb(0xE11D48),
     Color::Rgb(0xFB7185), Color::Rgb(0xFBCFE8), Color::white(), Pattern::Hearts},
    {BatSprite::AbsoluteZero, "ABSOLUTE ZERO", Color::Rgb(0x0C2A3E), Color::Rgb(0x7DD3FC),
     Color::Rgb(0xE0F2FE), Color::Rgb(0x0E7490), Color::white(), Pattern::Frost},
    {BatSprite::HardFocus, "HARD FOCUS", Color::Rgb(0x1F2328), Color::Rgb(0x9CA3AF), Color::Rgb(0xE5E7EB),
     Color::Rgb(0x111827), Color::Rgb(0xF97316), Pattern::Stripes},
    {BatSprite::TargetLock, "TARGET LOCK", Color::Rgb(0x2A0606), Color::white(), Color::Rgb(0xF3F4F6),
     Color::Rgb(0x991B1B), Color::Rgb(0xDC2626), Pattern::Target},
    {BatSprite::BlingKing, "BLING KING", Color::Rgb(0x2E1F02), Color::Rgb(0xF5C518), Color::Rgb(0xFFF3A3),
     Color::Rgb(0x7C2D12), Color::Rgb(0x60A5FA), Pattern::Bling},
}};

// The enum value is the index, so a new bat's row must go at its place in BatSprite's order.
// Values outside the table show the first bat.
const Row& RowOf(BatSprite bat) { return Rows[size_t(bat) < Rows.size() ? size_t(bat) : 0]; }

constexpr float BaseW = 160, BaseH = 44; // the default bat's picture, in pixels

// Draws the bat into a BaseW x BaseH box scaled by k with its lower left at (ox, oy).
struct Pen {
    // Held by reference: the pen paints straight into the caller's recipe and must not outlive it.
    SpriteRecipe& r;
    float k, ox, oy;
    // Box to picture: with k = 2 and oy = 24, as for the winner bat, (160, 22) becomes (320, 68).
    Vector2 P(float x, float y) const { return {ox + x * k, oy + y * k}; }
    // The points are mapped here, so pass box coordinates; points already put through P would be
    // scaled twice.
    std::vector<Vector2> Poly(std::initializer_list<Vector2> pts) const {
        std::vector<Vector2> out;
        for (Vector2 p : pts)
            out.push_back(P(p.x, p.y));
        return out;
    }
    void Circle(float x, float y, float rad, Color c) const { r.Circle(ox + x * k, oy + y * k, rad * k, c); }
    void Line(float x0, float y0, float x1, float y1, float t, Color c) const {
        r.Line(P(x0, y0), P(x1, y1), t * k, c);
    }
    void Star(float x, float y, float rad, Color c) const {
        std::vector<Vector2> pts;
        // Ten corners 36 degrees apart, starting at the top, alternate between the full radius and
        // 0.45 of it, which gives five tips.
        for (int i = 0; i < 10; ++i) {
            float a = std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
            float rr = (i % 2 ? 0.45f : 1.0f) * rad;
            pts.push_back(P(x + std::cos(a) * rr, y + std::sin(a) * rr));
        }
        r.Polygon(pts, c);
    }
    void Heart(float x, float y, float rad, Color c) const {
        // The two lobes overlap slightly at the centre line and the triangle fills in below them.
        // With rad = 6 the heart reaches from 6 below y to 4.8 above it.
        Circle(x - rad * 0.5f, y + rad * 0.25f, rad * 0.55f, c);
        Circle(x + rad * 0.5f, y + rad * 0.25f, rad * 0.55f, c);
        r.Polygon(Poly({{x - rad, y + 0.1f * rad}, {x + rad, y + 0.1f * rad}, {x, y - rad}}), c);
    }
};

// mid and w are in box units (22 and 160), since the pen does the scaling. Patterns stay to the
// right of the grip, which ends at 0.28w = 44.8.
void DrawPattern(const Pen& p, const Row& row, float mid, float w) {
    switch (row.pattern) {
    case Pattern::Grain:
        p.Line(w * 0.4f, mid + 4, w - 18, mid + 9, 2, row.light);
        p.Line(w * 0.45f, mid - 5, w - 20, mid - 10, 2, row.accent);
        break;
    case Pattern::Shine:
        p.Line(w * 0.4f, mid + 5, w - 16, mid + 11, 4, row.light);
        p.Star(w - 30, mid + 2, 7, row.accent);
        break;
    case Pattern::Stars:
        // The stars grow towards the thick end: the last has radius 9 instead of 6.5, and the last
        // two sit 3 higher.
        for (float x : {w * 0.48f, w * 0.66f, w * 0.84f})
            p.Star(x, mid + (x > w * 0.6f ? 3.0f : 0.0f), x > w * 0.8f ? 9.0f : 6.5f, row.accent);
        break;
    case Pattern::Bone:
        // Two knobs in the barrel's colour form the bone's end. They just fit the box: 22 + 12 +
        // 10 = 44 at the top and 0 at the bottom.
        p.Circle(w - 12, mid + 12, 10, row.barrel);
        p.Circle(w - 12, mid - 12, 10, row.barrel);
        p.Line(w * 0.45f, mid, w - 28, mid, 2, row.accent);
        break;
    case Pattern::Flames:
        for (float x : {w * 0.5f, w * 0.65f, w * 0.8f})
            p.r.Polygon(p.Poly({{x - 8, mid - 10},
                                {x + 10, mid - 6},
                                {x + 4, mid},
                                {x + 14, mid + 6},
                                {x - 2, mid + 2},
                                {x + 2, mid + 10},
                                {x - 10, mid}}),
                        row.accent);
        break;
    case Pattern::Gem:
        p.Line(w * 0.42f, mid - 9, w * 0.42f, mid + 9, 4, row.grip);
        p.Line(w * 0.7f, mid - 13, w * 0.7f, mid + 13, 4, row.grip);
        p.r.Polygon(p.Poly({{w - 26, mid}, {w - 14, mid + 11}, {w - 4, mid}, {w - 14, mid - 11}}),
                    row.accent);
        // The white glint must follow the gem, which would otherwise cover it.
        p.r.Polygon(p.Poly({{w - 20, mid + 2}, {w - 14, mid + 7}, {w - 10, mid + 2}}), Color::white());
        break;
    case Pattern::Cross:
        // White goes under red so that a border remains: 1.5 on each side of the diagonals (5
        // against 2) and 2 on each side of the bar (8 against 4). The bar comes last, so it runs
        // unbroken over the crossing.
        p.Line(w * 0.36f, mid - 8, w - 12, mid + 14, 5, Color::white());
        p.Line(w * 0.36f, mid + 8, w - 12, mid - 14, 5, Color::white());
        p.Line(w * 0.36f, mid - 8, w - 12, mid + 14, 2, row.accent);
        p.Line(w * 0.36f, mid + 8, w - 12, mid - 14, 2, row.accent);
        p.Line(w * 0.33f, mid, w - 8, mid, 8, Color::white());
        p.Line(w * 0.33f, mid, w - 8, mid, 4, row.accent);
        break;
    case Pattern::Hearts:
        for (float x : {w * 0.5f, w * 0.68f, w * 0.86f})
            p.Heart(x, mid, x > w * 0.8f ? 9.0f : 6.0f, row.accent);
        break;
    case Pattern::Frost:
        for (float x : {w * 0.55f, w * 0.8f}) {
            // Half a turn is enough, because each line runs through the centre and makes two
            // opposite arms.
            for (int i = 0; i < 3; ++i) {
                float a = float(i) * std::numbers::pi_v<float> / 3;
                float dx = std::cos(a) * 9, dy = std::sin(a) * 9;
                p.Line(x - dx, mid - dy, x + dx, mid + dy, 2, row.accent);
            }
        }
        p.Line(w * 0.36f, mid - 4, w * 0.46f, mid - 7, 2, row.accent);
        break;
    case Pattern::Stripes:
        for (float x : {w * 0.5f, w * 0.6f, w * 0.7f})
            p.Line(x, mid - 11, x + 6, mid + 11, 4, row.accent);
        break;
    case Pattern::Target:
        p.Circle(w - 22, mid, 16, row.accent);
        // The disc in the barrel's colour turns the larger one into a ring, so the three must be
        // painted from large to small.
        p.Circle(w - 22, mid, 11, row.barrel);
        p.Circle(w - 22, mid, 6, row.accent);
        p.Line(w * 0.4f, mid, w * 0.62f, mid, 3, row.accent);
        break;
    case Pattern::Bling:
        for (float x : {w * 0.5f, w * 0.64f, w * 0.78f}) {
            p.r.Polygon(p.Poly({{x - 5, mid}, {x, mid + 6}, {x + 5, mid}, {x, mid - 6}}), row.accent);
            p.Circle(x, mid + 1, 1.5f, Color::white());
        }
        // A bow-like shape across the bat: half-height 10 at its left edge, 4 at the neck and 14
        // at the right edge.
        p.r.Polygon(p.Poly({{w - 20, mid - 10},
                            {w - 20, mid + 10},
                            {w - 14, mid + 4},
                            {w - 8, mid + 14},
                            {w - 8, mid - 14},
                            {w - 14, mid - 4}}),
                    Color::Rgb(0xEF4444));
        break;
    }
}

// Paints from back to front: streaks, outline, barrel, pattern, then the grip. pose is just the
// number of streaks, so 0 gives the bat at rest.
void DrawBat(SpriteRecipe& r, const Row& row, float k, float ox, float oy, int pose) {
    Pen p{r, k, ox, oy};
    float w = BaseW, mid = BaseH * 0.5f;
    // Motion streaks behind the moving bat (the swing goes clockwise, so they trail above it).
    for (int i = 0; i < pose; ++i) {
        // Each further streak reaches higher and is fainter: offsets 8, 15, 22 with alpha 0.28,
        // 0.22, 0.16. They share a lower edge, so they overlap and look densest next to the bat.
        // From a pose of 6 the alpha would drop below zero.
        float off = 8.0f + 7.0f * float(i);
        r.Polygon(p.Poly({{w * 0.3f, mid + 6},
                          {w - 8, mid + 10},
                          {w - 14, mid + off + 10},
                          {w * 0.35f, mid + off * 0.4f + 6}}),
                  Color::white().WithAlpha(0.28f - 0.06f * float(i)));
    }
    r.Polygon(p.Poly({{0, mid - 9},
                      {w * 0.35f, mid - 10},
                      {w - 6, mid - 19},
                      {w - 6, mid + 19},
                      {w * 0.35f, mid + 10},
                      {0, mid + 9}}),
              row.outline);
    // The same shape set inward leaves the outline visible as a rim, 3 wide along the handle and 4
    // at the thick end.
    r.Polygon(p.Poly({{3, mid - 6},
                      {w * 0.35f, mid - 7},
                      {w - 10, mid - 15},
                      {w - 10, mid + 15},
                      {w * 0.35f, mid + 7},
                      {3, mid + 6}}),
              row.barrel);
    p.Circle(w - 12, mid, 17, row.barrel);
    DrawPattern(p, row, mid, w);
    // These two calls bypass the pen, so offset and scale are applied by hand. The grip is inset
    // by 2 on each side, leaving a rim of outline colour.
    r.RoundedRect(ox, oy + (mid - 9) * k, w * 0.28f * k, 18 * k, 6 * k, row.outline);
    r.RoundedRect(ox + 2 * k, oy + (mid - 7) * k, (w * 0.28f - 4) * k, 14 * k, 5 * k, row.grip);
    for (float x : {w * 0.08f, w * 0.16f})
        p.Line(x, mid - 6, x + 6, mid + 6, 1.5f, row.outline.WithAlpha(0.5f));
}

} // namespace

const Sprite* Pose(BatSprite bat, int pose) {
    const Row& row = RowOf(bat);
    // The pose is part of the name, so each swing picture is registered separately. It isn't
    // clamped: a new number paints and keeps another sprite.
    std::string name = "bat_" + ToString(row.bat) + "_pose" + std::to_string(pose);
    if (auto* s = Sprite::Find(name)) return s;
    SpriteRecipe r{int(BaseW), int(BaseH)};
    DrawBat(r, row, 1, 0, 0, pose);
    // The pivot is the middle of the grip's end, so rotating the sprite swings the bat around that
    // end.
    return Sprite::Create(name, r, RallyArt::PixelsPerUnit, {0.0f, 0.5f});
}

namespace {
// The pivot isn't part of the name, so a suffix must be used with one pivot only; otherwise the
// first caller's sprite would be returned for both.
const Sprite* Large(BatSprite bat, const char* suffix, Vector2 pivot) {
    const Row& row = RowOf(bat);
    std::string name = "bat_" + ToString(row.bat) + suffix;
    if (auto* s = Sprite::Find(name)) return s;
    constexpr float k = 2;
    SpriteRecipe r(int(BaseW * k), int(BaseH * k));
    DrawBat(r, row, k, 0, 0, 0);
    // Pixels per unit double along with the picture, so the bat keeps the world size of the play
    // pictures and gains detail.
    return Sprite::Create(name, r, RallyArt::PixelsPerUnit * k, pivot);
}
} // namespace

const Sprite* FreeBat(BatSprite bat) { return Large(bat, "_free", {0.0f, 0.5f}); }

const Sprite* Icon(BatSprite bat) { return Large(bat, "_icon", {0.5f, 0.5f}); }

const Sprite* WinnerBat(BatSprite bat) {
    const Row& row = RowOf(bat);
    std::string name = "bat_" + ToString(row.bat) + "_winner";
    if (auto* s = Sprite::Find(name)) return s;
    constexpr float k = 2;
    // The extra 48 px leave 24 above and below the bat for the glow and stars.
    int w = int(BaseW * k), h = int(BaseH * k) + 48;
    SpriteRecipe r(w, h);
    r.Ellipse(w * 0.5f, h * 0.5f, w * 0.5f, h * 0.5f, Color::Rgb(0xFDE68A, 0.35f));
    r.Ellipse(w * 0.55f, h * 0.5f, w * 0.36f, h * 0.4f, Color::Rgb(0xFEF3C7, 0.45f));
    // Shifting by 24 puts the bat's axis at 24 + 44 = 68, half of the 136 px height, so the pivot
    // below still lies on the axis.
    DrawBat(r, row, k, 0, 24, 0);
    for (Vector2 s :
         {Vector2{w * 0.9f, h * 0.85f}, Vector2{w * 0.62f, h * 0.12f}, Vector2{w * 0.3f, h * 0.82f}})
        Pen{r, 1, 0, 0}.Star(s.x, s.y, 12, Color::white());
    return Sprite::Create(name, r, RallyArt::PixelsPerUnit * k, {0.0f, 0.5f});
}

std::string DisplayName(BatSprite bat) { return RowOf(bat).displayName; }

} // namespace BatArt
