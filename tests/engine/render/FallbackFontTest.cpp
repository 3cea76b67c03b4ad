#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// One line of text on a black 300 x 100 screen. The fallback font comes from scripts/install-deps.sh.
class FallbackFontTest : public TestWorld {
  protected:
    void SetUp() override {
        Screen::SetSize(300, 100);
        Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {300, 100}, 0);
        text = UiFactory::CreateText("Line", canvas->gameObject(), {0, 0}, {300, 100}, "", 48, Color::white(),
                                     TextAnchor::MiddleLeft);
        renderer = Renderer::CreateOffscreen(300, 100);
        ASSERT_NE(renderer, nullptr);
    }
    std::vector<bool> Picture(const std::string& s) {
        text->SetText(s);
        renderer->Draw(*world);
        std::vector<bool> lit;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x)
                lit.push_back(renderer->PixelAt(x, y).r > 0.5f);
        return lit;
    }
    static int Differences(const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += a[i] != b[i];
        return n;
    }

    Text* text = nullptr;
    std::unique_ptr<Renderer> renderer;
};
} // namespace

TEST_F(FallbackFontTest, CharactersTheMainFontLacksAreDrawnNotBoxed) {
    // Two private-use characters: no font draws them, so they come out as the main font's empty boxes.
    std::vector<bool> boxes = Picture("4. \uE000\uE001");
    std::vector<bool> chinese = Picture("4. \u73A9\u5BB6");
    std::vector<bool> other = Picture("4. \u5BB6\u73A9");
    EXPECT_GT(Differences(boxes, chinese), 200);
    EXPECT_GT(Differences(chinese, other), 200); // real glyphs, each its own
    // The rank before them stays in the main font, where it was.
    std::vector<bool> rank = Picture("4. ");
    int prefixDiff = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 40; ++x)
            prefixDiff += rank[size_t(y * 300 + x)] != chinese[size_t(y * 300 + x)];
    EXPECT_LT(prefixDiff, 10);
    EXPECT_GT(text->preferredWidth(), 0);
}
