// The keyboard's and pads' focus over the controls of a screen.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusFrame.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Three buttons in a row, one below the middle, and two that a focus must pass over: one that cannot be
// used and one hidden under a panel.
//      A   B   C
//          D
//      Covered E(off)
class FocusTest : public TestWorld {
  protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        canvas = UiFactory::CreateCanvas(*world, "Canvas", {1080, 1920}, 0);
        es = UiFactory::CreateEventSystem(*world);
        Add("A", {-300, 300});
        Add("B", {0, 300});
        Add("C", {300, 300});
        Add("D", {0, 0});
        Add("Covered", {-300, -300});
        Add("E", {300, -300})->SetInteractable(false);
        UiFactory::CreateImage("Panel", canvas->gameObject(), {-300, -300}, {260, 160}, nullptr,
                               Color::white());
    }
    Button* Add(const std::string& name, Vector2 at) {
        Button* b = UiFactory::CreateButton(name, canvas->gameObject(), at, {200, 100}, nullptr,
                                            Color::Rgb(0x334155), name);
        b->onClick.Subscribe([this, name] { clicks.push_back(name); });
        return b;
    }
    void Key(KeyCode key) {
        Input::KeyDown(key);
        Frames(1);
        Input::KeyUp(key);
        Frames(1);
    }
    std::string Focused() const {
        if (!es->focusShown()) return "-";
        return es->focused()->gameObject()->name;
    }

    Canvas* canvas = nullptr;
    EventSystem* es = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FocusTest, TheFirstKeyShowsTheFocusThenArrowsGoToTheNearestControlThatWay) {
    EXPECT_EQ(Focused(), "-");
    struct Step {
        KeyCode key;
        const char* focused;
    };
    const Step steps[] = {
        {KeyCode::DownArrow, "A"}, // only shows the focus, on the first control in reading order
        {KeyCode::RightArrow, "B"}, {KeyCode::RightArrow, "C"},
        {KeyCode::RightArrow, "C"},                          // nothing further right
        {KeyCode::DownArrow, "D"},                           // E below C cannot be used
        {KeyCode::LeftArrow, "A"},                           // the covered one is out of reach
        {KeyCode::DownArrow, "D"},  {KeyCode::UpArrow, "B"}, // straight up before the nearer diagonal
    };
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(Focused(), s.focused);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusTest, TabGoesInReadingOrderAndComesRound) {
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        Key(KeyCode::Tab);
        seen.push_back(Focused());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "D", "A", "B"}));
}

TEST_F(FocusTest, ReturnClicksTheFocusedControlOnlyWhileTheFocusShows) {
    Key(KeyCode::Return); // no focus yet
    EXPECT_TRUE(clicks.empty());
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    EXPECT_TRUE(Input::focusShown());
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});

    // Touching the screen puts the focus away; the next key brings it back where it was.
    Input::Tap({540, 1700});
    Frames(2);
    EXPECT_EQ(Focused(), "-");
    EXPECT_FALSE(Input::focusShown());
    Key(KeyCode::Return);
    EXPECT_EQ(clicks.size(), 1u);
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "B");
}

TEST_F(FocusTest, ReturnDoesNotPressAControlThatSomethingCameOver) {
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "A");
    UiFactory::CreateImage("PopUp", canvas->gameObject(), {-300, 300}, {400, 300}, nullptr, Color::white());
    Key(KeyCode::Return);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Focused(), "-");
}

TEST_F(FocusTest, ATogglePressedByTheFocusFlips) {
    Toggle* t =
        UiFactory::CreateToggle("Sound", canvas->gameObject(), {0, 700}, {120, 120}, nullptr, nullptr, true);
    bool before = t->isOn();
    Key(KeyCode::Tab); // the toggle is the first in reading order
    ASSERT_EQ(Focused(), "Sound");
    Key(KeyCode::Return);
    EXPECT_NE(t->isOn(), before);
}

TEST_F(FocusTest, AControlThatGoesAwayTakesTheFocusWithIt) {
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "B");
    world->Find("B")->SetActive(false);
    Frames(1);
    EXPECT_EQ(Focused(), "-");
    Key(KeyCode::Return);
    EXPECT_TRUE(clicks.empty());
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusTest, TheFocusIsFramedOnScreen) {
    auto renderer = Renderer::CreateOffscreen(1080, 1920);
    ASSERT_TRUE(renderer);
    // B spans x 440..640 and, from the top, y 610..710; its frame lies just outside.
    auto frameAboveB = [&] {
        renderer->Draw(*world);
        return renderer->PixelAt(540, 610 - 4);
    };
    Color before = frameAboveB();
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "B");
    Color framed = frameAboveB();
    EXPECT_NE(framed, before);
    EXPECT_NEAR(framed.r, FocusFrame::Inner.r, 0.02f);
    EXPECT_NEAR(framed.g, FocusFrame::Inner.g, 0.02f);
    EXPECT_NEAR(framed.b, FocusFrame::Inner.b, 0.02f);
    Input::Tap({540, 1700});
    Frames(2);
    EXPECT_EQ(frameAboveB(), before);
}
} // namespace
