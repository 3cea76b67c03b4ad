// The window's letterbox: where the picture sits, and which screen pixel a pointer lands on.
#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

namespace {
struct FitCase {
    int outW, outH;
    Letterbox expected;
};

TEST(LetterboxTest, ThePictureFitsAndSitsBetweenBars) {
    const FitCase cases[] = {
        {540, 960, {0, 0, 540, 960}},      // the game's own shape
        {1280, 1024, {352, 0, 576, 1024}}, // landscape: bars left and right
        {540, 1500, {0, 270, 540, 960}},   // taller: bars above and below
        {541, 960, {0, 0, 540, 960}},      // odd leftovers stay on one side
    };
    for (const FitCase& c : cases) {
        Letterbox b = Letterbox::Fit(1080, 1920, c.outW, c.outH);
        EXPECT_EQ(b.x, c.expected.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(b.y, c.expected.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(b.w, c.expected.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(b.h, c.expected.h) << c.outW << "x" << c.outH;
    }
}

TEST(LetterboxTest, PointersMapIntoTheViewAndNotFromTheBars) {
    Letterbox b = Letterbox::Fit(1080, 1920, 1280, 1024); // picture at x 352..928
    // The picture's top left corner is the screen's top left; screen y counts from the bottom.
    auto corner = b.ToScreen({352, 0}, 1080, 1920);
    ASSERT_TRUE(corner);
    EXPECT_FLOAT_EQ(corner->x, 0);
    EXPECT_FLOAT_EQ(corner->y, 1920);
    auto middle = b.ToScreen({640, 512}, 1080, 1920);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->x, 540, 0.01);
    EXPECT_NEAR(middle->y, 960, 0.01);
    // On the bars: nothing; just inside the right edge: the screen's right edge.
    EXPECT_FALSE(b.ToScreen({351.5f, 500}, 1080, 1920));
    EXPECT_FALSE(b.ToScreen({928, 500}, 1080, 1920));
    EXPECT_FALSE(b.ToScreen({10, 1000}, 1080, 1920));
    ASSERT_TRUE(b.ToScreen({927.9f, 500}, 1080, 1920));
    // A finger that went down in the view and moved onto a bar stays at the view's edge.
    Vector2 dragged = b.ToScreenClamped({1200, 2000}, 1080, 1920);
    EXPECT_FLOAT_EQ(dragged.x, 1080);
    EXPECT_FLOAT_EQ(dragged.y, 0);
}
} // namespace
