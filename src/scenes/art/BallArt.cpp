/*
 * Paints a ball's picture on first request and returns the registered sprite afterwards. A ball
 * value selects a row, whose colours fill a shaded disc and whose pattern is then drawn over it.
 * The row, not the requested value, names the sprite, so values that fall back to the same row
 * share one picture.
 */
#include "scenes/art/BallArt.h"

#include "engine/render/Sprite.h"
#include "scenes/art/RallyArt.h"

#include <array>
#include <cmath>
#include <numbers>

namespace BallArt {
namespace {

enum class Pattern { Snowflake, Seams, Stripes, Sparkle };

struct Row {
    BallSprite ball;
    const char* displayName;
    Color outline;
    Color base;
    Color light; // the lit side
    Color mark;  // seams, stripes or snow
    Pattern pattern;
};

constexpr std::array<Row, 4> Rows{{
    {BallSprite::FreshSnow, "FRESH SNOW", Color::Rgb(0x1B1B25), Color::Rgb(0xD6E4F0), Color::white(),
     Color::Rgb(0x7CC4F2), Pattern::Snowflake},
    {BallSprite::PinotNoir, "PINOT NOIR", Color::Rgb(0x1A0710), Color::Rgb(0x6B1232), Color::Rgb(0xB83A62),
     Color::Rgb(0xF1D6DE), Pattern::Seams},
    {BallSprite::GarterSnake, "GARTER SNAKE", Color::Rgb(0x0B1F0E), Color::Rgb(0x2F7A3A),
     Color::Rgb(0x6CC26F), Color::Rgb(0xF5D33A), Pattern::Stripes},
    {BallSprite::ClassicGold, "CLASSIC GOLD", Color::Rgb(0x3A2706), Color::Rgb(0xC8921A),
     Color::Rgb(0xFFE680), Color::Rgb(0x8A5E0C), Pattern::Sparkle},
}};

// Indexes by enum value, so the rows must stay in the order of BallSprite. A value outside the
// table gets the first row.
const Row& RowOf(BallSprite ball) { return Rows[size_t(ball) < Rows.size() ? size_t(ball) : 0]; }

// c is both the ball's radius and its centre coordinate. Positions scale with it, while line
// widths and small dots are fixed in pixels.
void DrawPattern(SpriteRecipe& r, const Row& row, float c) {
    switch (row.pattern) {
    case Pattern::Snowflake:
        // A snowflake off the centre, and flakes around it.
        for (int i = 0; i < 3; ++i) {
            // Three lines through one point, 60 degrees apart, make six arms.
            float a = float(i) * std::numbers::pi_v<float> / 3;
            Vector2 d{std::cos(a) * c * 0.3f, std::sin(a) * c * 0.3f};
            r.Line({c * 1.35f - d.x, c * 0.68f - d.y}, {c * 1.35f + d.x, c * 0.68f + d.y}, 3, row.mark);
        }
        for (Vector2 p :
             {Vector2{c * 0.5f, c * 1.45f}, Vector2{c * 0.6f, c * 0.6f}, Vector2{c * 1.45f, c * 1.5f}})
            r.Circle(p.x, p.y, 3, row.mark);
        break;
    case Pattern::Seams:
        // The ring centres lie outside the ball, so only their inner arcs act as seams; at
        // mid-height they pass x = 0.85c and 1.15c.
        r.Ring(c - c * 1.1f, c, c * 0.95f, 3, row.mark);
        r.Ring(c + c * 1.1f, c, c * 0.95f, 3, row.mark);
        break;
    case Pattern::Stripes:
        for (float y : {c * 0.55f, c * 1.0f, c * 1.45f})
            r.Line({c * 0.25f, y - 6}, {c * 1.75f, y + 6}, 6, row.mark);
        r.Circle(c * 1.45f, c * 1.3f, 3, row.outline); // an eye, for the snake
        break;
    case Pattern::Sparkle:
        r.Ring(c, c, c * 0.62f, 3, row.mark);
        // A four-pointed star around (1.3c, 1.3c): the tips are 0.32c away and the inner corners
        // 0.06c along each axis.
        r.Polygon({{c * 1.3f, c * 1.62f},
                   {c * 1.36f, c * 1.36f},
                   {c * 1.62f, c * 1.3f},
                   {c * 1.36f, c * 1.24f},
                   {c * 1.3f, c * 0.98f},
                   {c * 1.24f, c * 1.24f},
                   {c * 0.98f, c * 1.3f},
                   {c * 1.24f, c * 1.36f}},
                  Color::white());
        break;
    }
}

} // namespace

const Sprite* Picture(BallSprite ball) {
    const Row& row = RowOf(ball);
    std::string name = "ball_" + ToString(row.ball);
    if (auto* s = Sprite::Find(name)) return s;
    int d = int(std::lround(0.6f * RallyArt::PixelsPerUnit));
    SpriteRecipe r(d, d);
    float c = d * 0.5f;
    r.Circle(c, c, c - 1, row.outline);
    r.Circle(c, c, c - 4, row.base);
    // The highlight sits up and to the left and fades into the base colour. Its radius, c - 12,
    // needs a picture more than 24 px across.
    r.RadialGradient(c - 8, c + 8, c - 12, row.light, row.base);
    DrawPattern(r, row, c);
    return Sprite::Create(name, r, RallyArt::PixelsPerUnit);
}

std::string DisplayName(BallSprite ball) { return RowOf(ball).displayName; }

Color Tint(BallSprite) { return Color::white(); }

} // namespace BallArt
