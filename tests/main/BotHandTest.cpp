// The bot's hand on a button: it reads the button before it taps it, taps it once, then rests; a button it
// cannot tap is unavailable and is not read.
#include "main/bot/BotHand.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {
class BotHandTest : public TestWorld {
  public:
    BotHandTest() {
        Screen::SetSize(1080, 1920);
        Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {1080, 1920}, 0);
        UiFactory::CreateEventSystem(*world);
        button =
            UiFactory::CreateButton("Go", canvas->gameObject(), {0, 0}, {300, 150}, nullptr, Color::white());
        button->onClick.Subscribe([this] { ++clicks; });
        Frames(1);
    }
    // Presses the button at `now` and lets the frame play.
    BotHand::Press PressAt(double now) {
        BotHand::Press p = hand.TapControl("Go", button->gameObject(), now, ReadFrom, ReadTo);
        Frames(2);
        return p;
    }

    static constexpr double ReadFrom = 0.7, ReadTo = 1.6, Rest = 3;
    std::mt19937 random{5};
    BotHand hand{random, {Rest, 20, 12}};
    Button* button = nullptr;
    int clicks = 0;
};
} // namespace

TEST_F(BotHandTest, AButtonIsReadThenTappedOnceAndTheHandRests) {
    EXPECT_EQ(PressAt(0), BotHand::Press::Reading);
    EXPECT_EQ(PressAt(ReadFrom - 0.01), BotHand::Press::Reading) << "not before the shortest read";
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(PressAt(ReadTo), BotHand::Press::Tapped) << "by the longest read";
    EXPECT_EQ(clicks, 1) << "the tap landed on the button";
    EXPECT_EQ(hand.taps(), 1);
    EXPECT_EQ(hand.lastTapped(), "Go");
    EXPECT_TRUE(hand.Resting(ReadTo + Rest - 0.01));
    EXPECT_FALSE(hand.Resting(ReadTo + Rest));
    // Pressed again, the button is read afresh before the next tap.
    EXPECT_EQ(PressAt(ReadTo + Rest), BotHand::Press::Reading);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BotHandTest, AButtonThatCannotBeTappedIsUnavailableAndNotRead) {
    struct Case {
        const char* what;
        std::function<void(Button*)> spoil, mend;
    };
    const Case cases[] = {
        {"switched off", [](Button* b) { b->gameObject()->SetActive(false); },
         [](Button* b) { b->gameObject()->SetActive(true); }},
        {"not interactable", [](Button* b) { b->SetInteractable(false); },
         [](Button* b) { b->SetInteractable(true); }},
        {"off the screen",
         [](Button* b) {
             b->rectTransform()->SetAnchoredPosition({0, 3000});
         },
         [](Button* b) {
             b->rectTransform()->SetAnchoredPosition({0, 0});
         }},
    };
    double now = 0;
    for (const Case& c : cases) {
        c.spoil(button);
        Frames(1);
        now += 10;
        EXPECT_EQ(PressAt(now), BotHand::Press::Unavailable) << c.what;
        EXPECT_EQ(PressAt(now + ReadTo), BotHand::Press::Unavailable) << c.what;
        c.mend(button);
        Frames(1);
        // Its reading starts only now that it can be tapped.
        EXPECT_EQ(PressAt(now + ReadTo), BotHand::Press::Reading) << c.what;
        EXPECT_EQ(PressAt(now + 2 * ReadTo), BotHand::Press::Tapped) << c.what;
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(hand.TapControl("Go", nullptr, now, ReadFrom, ReadTo), BotHand::Press::Unavailable) << "none";
}
