/*
 * Builds sprites from recipes of shapes and checks the resulting pixels, without a world or a
 * renderer. Shapes are given with y upwards and GetPixel reads the same way, while the raw buffer
 * starts with the top row. Sprites are kept by name across tests, so each test uses names of its
 * own.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Allows one step of an 8-bit channel and, unlike a plain colour check, compares alpha too.
void ExpectColor(Color got, Color want, float eps = 1.5f / 255) {
    EXPECT_NEAR(got.r, want.r, eps);
    EXPECT_NEAR(got.g, want.g, eps);
    EXPECT_NEAR(got.b, want.b, eps);
    EXPECT_NEAR(got.a, want.a, eps);
}
} // namespace

TEST(SpriteTest, ShapesPaintInOrderWithOriginAtTheBottomLeft) {
    const Sprite* s = Sprite::Create("st_shapes", SpriteRecipe(40, 20)
                                                      .Rect(0, 0, 40, 10, Color::red())  // lower half
                                                      .Circle(30, 10, 5, Color::green()) // over both halves
                                                      .Line({0, 18}, {10, 18}, 2, Color::blue()));
    ExpectColor(s->GetPixel(2, 2), Color::red());
    ExpectColor(s->GetPixel(2, 12), Color::clear());
    ExpectColor(s->GetPixel(30, 10), Color::green());
    // This pixel lies in the red half as well, so green here shows that a later shape paints over
    // an earlier one.
    ExpectColor(s->GetPixel(30, 7), Color::green());
    ExpectColor(s->GetPixel(5, 17), Color::blue());
    ExpectColor(s->GetPixel(20, 18), Color::clear());
    // The top row of the pixel buffer is the top of the picture.
    const auto& px = s->Pixels();
    // Red sits in the highest byte and alpha in the lowest. The index is 19 * 40 + 2 = 762.
    EXPECT_EQ(px[size_t(19) * 40 + 2], 0xff0000ffu); // row 19 from the top is y = 0
    EXPECT_EQ(px[2], 0u);
}

TEST(SpriteTest, EdgesAreAntiAliased) {
    const Sprite* s = Sprite::Create("st_aa", SpriteRecipe(20, 20).Circle(10, 10, 6.5f, Color::white()));
    ExpectColor(s->GetPixel(10, 10), Color::white());
    // The edge is at x = 10 + 6.5 = 16.5, halfway through the pixel from 16 to 17, so about half
    // of it is covered.
    float edge = s->GetPixel(16, 10).a; // the circle's edge runs through this pixel
    EXPECT_GT(edge, 0.1f);
    EXPECT_LT(edge, 0.9f);
    EXPECT_EQ(s->GetPixel(18, 10).a, 0.0f);
}

TEST(SpriteTest, RoundedRectPolygonRingAndGradients) {
    const Sprite* s =
        Sprite::Create("st_more", SpriteRecipe(100, 100)
                                      .RoundedRect(0, 0, 40, 40, 10, Color::red())
                                      .Polygon({{50, 0}, {100, 0}, {75, 40}}, Color::green())
                                      .Ring(25, 75, 15, 4, Color::blue())
                                      .Gradient(60, 60, 40, 40, Color::black(), Color::white()));
    ExpectColor(s->GetPixel(20, 20), Color::red());
    // The pixel's centre is about 13.4 from the corner circle's centre at (10, 10), beyond the
    // radius of 10.
    EXPECT_EQ(s->GetPixel(0, 0).a, 0.0f); // the rounded corner is cut
    ExpectColor(s->GetPixel(75, 10), Color::green());
    // At y = 35.5 the left slope is at x = 50 + 25 * 35.5 / 40, about 72.
    EXPECT_EQ(s->GetPixel(52, 35).a, 0.0f); // outside the triangle's slope
    // This pixel's centre is 15.5 from the ring's, so the band has to reach past the radius of 15.
    ExpectColor(s->GetPixel(25, 90), Color::blue());
    EXPECT_EQ(s->GetPixel(25, 75).a, 0.0f); // the ring's hole
    EXPECT_LT(s->GetPixel(80, 60).r, 0.05f);
    EXPECT_GT(s->GetPixel(80, 99).r, 0.95f);
    // The gradient runs upwards: the pixel's centre is 20.5 of 40 up, which gives 0.51.
    EXPECT_NEAR(s->GetPixel(80, 80).r, 0.5f, 0.05f);
}

TEST(SpriteTest, SameNameIsRasterisedOnceAndReused) {
    const Sprite* a = Sprite::Create("st_cached", SpriteRecipe(4, 4).Rect(0, 0, 4, 4, Color::red()), 50);
    // The name is known, so both the new recipe and the new pixels per unit are ignored: the width
    // stays 4 and the size 4 / 50 = 0.08.
    const Sprite* b = Sprite::Create("st_cached", SpriteRecipe(8, 8).Rect(0, 0, 8, 8, Color::blue()), 10);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Sprite::Find("st_cached"), a);
    EXPECT_EQ(Sprite::Find("st_missing"), nullptr);
    EXPECT_EQ(a->width(), 4);
    EXPECT_FLOAT_EQ(a->size().x, 4.0f / 50);
}

TEST(SpriteTest, MaterialsTransformPixelsAndCacheThem) {
    const Sprite* s = Sprite::Create(
        "st_mat",
        SpriteRecipe(2, 1).Rect(0, 0, 1, 1, Color(1, 0.5f, 0)).Rect(1, 0, 1, 1, Color(0, 0, 1, 0.5f)));
    const auto& grey = s->Pixels(Material::GreyScale());
    // Comparing addresses shows that the converted pixels are kept, not made again.
    EXPECT_EQ(&grey, &s->Pixels(Material::GreyScale()));
    uint32_t g0 = grey[0];
    // The top three bytes are red, green and blue; equal values mean grey.
    EXPECT_EQ(g0 >> 24, (g0 >> 16) & 0xff);
    EXPECT_EQ((g0 >> 16) & 0xff, (g0 >> 8) & 0xff);
    EXPECT_EQ(grey[1] & 0xff, s->Pixels()[1] & 0xff); // alpha kept
    Color red = Material::RedScale()->Apply(Color::white());
    EXPECT_GT(red.r, 0.9f);
    EXPECT_LT(red.g, 0.3f);
    EXPECT_EQ(Material::SpritesDefault()->Apply(Color(0.2f, 0.4f, 0.6f)), Color(0.2f, 0.4f, 0.6f));
    // A null material stands for the default one and shares its buffer.
    EXPECT_EQ(&s->Pixels(nullptr), &s->Pixels(Material::SpritesDefault()));
}
