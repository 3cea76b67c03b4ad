/*
 * Draws one label into an offscreen renderer and judges layout, colour and visibility by counting
 * bright pixels in parts of the picture. The fixture builds the canvas, label and renderer; each
 * test changes the label's fields, draws again and samples regions. Fields are plain data, so a
 * change shows up at the next draw. The renderer's counters tell whether text was rendered anew or
 * nothing was drawn.
 */
#include "engine/ui/Text.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
// A 400 x 400 black screen with one text box of 400 x 200 in the middle.
class TextTest : public TestWorld {
  protected:
    // Screen and reference size are equal, so the scale is 1 and canvas units match pixels.
    void SetUp() override {
        Screen::SetSize(400, 400);
        Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {400, 400}, 0);
        text = UiFactory::CreateText("Label", canvas->gameObject(), {0, 0}, {400, 200}, "HELLO", 40,
                                     Color::white(), TextAnchor::MiddleLeft);
        renderer = Renderer::CreateOffscreen(400, 400);
        // A fatal failure here keeps the test body from running with a null renderer.
        ASSERT_NE(renderer, nullptr);
    }
    // Bright pixels in a column range of the text box's rows.
    int BrightPixels(int x0, int x1, int y0 = 100, int y1 = 300) {
        // Only the red channel counts, so white and red text are seen and green is not. Every
        // second row and column is sampled, about a quarter of the pixels; the upper bounds are
        // exclusive. Rows count from the top, so 100 to 300 is the box.
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                if (renderer->PixelAt(x, y).r > 0.5f) ++n;
        return n;
    }

    Text* text = nullptr;
    std::unique_ptr<Renderer> renderer;
};
} // namespace

TEST_F(TextTest, AlignmentPlacesTheText) {
    renderer->Draw(*world);
    EXPECT_GT(BrightPixels(0, 200), 20);
    EXPECT_EQ(BrightPixels(250, 400), 0);
    text->alignment = TextAnchor::MiddleRight;
    renderer->Draw(*world);
    EXPECT_EQ(BrightPixels(0, 150), 0);
    EXPECT_GT(BrightPixels(200, 400), 20);
    text->alignment = TextAnchor::UpperCenter;
    renderer->Draw(*world);
    EXPECT_GT(BrightPixels(100, 300, 100, 150), 20);
    // The lower half must be empty, which a label still centred vertically would not satisfy.
    EXPECT_EQ(BrightPixels(0, 400, 200, 300), 0);
}

TEST_F(TextTest, ColourAndDisablingShowAtOnce) {
    text->color = Color(1, 0, 0);
    renderer->Draw(*world);
    EXPECT_GT(BrightPixels(0, 200), 20);
    text->color = Color(0, 1, 0);
    renderer->Draw(*world);
    EXPECT_EQ(BrightPixels(0, 200), 0); // no red left
    text->SetEnabled(false);
    // White would be counted if the label were drawn, so the zero below can only come from
    // disabling it.
    text->color = Color::white();
    renderer->Draw(*world);
    EXPECT_EQ(BrightPixels(0, 400), 0);
}

TEST_F(TextTest, UnchangedTextIsNotRenderedAgain) {
    for (int i = 0; i < 5; ++i)
        renderer->Draw(*world);
    EXPECT_EQ(renderer->textRenders(), 1);
    text->color = Color(0.5f, 0.5f, 1); // colour alone costs nothing
    renderer->Draw(*world);
    EXPECT_EQ(renderer->textRenders(), 1);
    text->text = "WORLD";
    renderer->Draw(*world);
    // The second draw shows that the new text is kept as well: two draws add one render.
    renderer->Draw(*world);
    EXPECT_EQ(renderer->textRenders(), 2);
    text->fontSize = 20;
    renderer->Draw(*world);
    EXPECT_EQ(renderer->textRenders(), 3);
}

TEST_F(TextTest, LineBreaksAndWrapping) {
    // The height of a single line, measured before the text changes, is the yardstick for the
    // checks below.
    float one = text->preferredHeight();
    text->text = "ONE\nTWO";
    float two = text->preferredHeight();
    EXPECT_GT(two, one * 1.8f);
    // Too wide for the box: wrapped onto more lines, each within the box.
    text->text = "a rather long sentence that cannot fit on one line of this box";
    // The preferred width is that of the unwrapped line, so it may exceed the box, while the
    // preferred height takes the wrapping into account.
    EXPECT_GT(text->preferredWidth(), 400);
    EXPECT_GT(text->preferredHeight(), 2 * one);
    // Starting at the top of the box puts the first line just below row 100, so later lines fall
    // into the rows sampled next.
    text->alignment = TextAnchor::UpperLeft;
    renderer->Draw(*world);
    EXPECT_GT(BrightPixels(0, 400, 150, 200), 10); // a second line below the first
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    renderer->Draw(*world);
    EXPECT_EQ(BrightPixels(0, 400, 160, 300), 0); // one long line only
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    text->text = "";
    renderer->Draw(*world);
    EXPECT_EQ(renderer->drawCount(), 0);
    EXPECT_EQ(text->preferredWidth(), 0);
}
