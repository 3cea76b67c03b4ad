#include "ui/MessageLane.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
// A 1080 x 1920 screen with a screen-high holder and a lane of a 100-high text, an 80-high text and a
// 60-high holder of one switched-off text, 330 units under the top (y 630 from the centre), 6 apart; and
// a 400-high banner at the top of the screen, switched off.
class MessageLaneTest : public TestWorld {
  protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        Canvas* canvas = UiFactory::CreateCanvas(*world, "Canvas", {1080, 1920}, 0);
        RectTransform* holder = UiFactory::CreateRect("Holder", canvas->gameObject(), {0, 0}, {0, 0});
        holder->Stretch();
        bonus = UiFactory::CreateText("Bonus", holder->gameObject(), {0, 0}, {600, 100}, "Bonus!", 40);
        praise = UiFactory::CreateText("Praise", holder->gameObject(), {0, 0}, {600, 80}, "Great", 40);
        names = UiFactory::CreateRect("Names", holder->gameObject(), {0, 0}, {600, 60});
        name = UiFactory::CreateText("Name", names->gameObject(), {0, 0}, {600, 60}, "Boss", 40);
        name->gameObject()->SetActive(false);
        banner = UiFactory::CreateRect("Banner", canvas->gameObject(), {0, 0}, {1080, 400});
        banner->AnchorAt({0.5f, 1});
        banner->gameObject()->SetActive(false);
        lane = world->CreateObject("MessageLane")->AddComponent<MessageLane>();
        lane->Items = {bonus->rectTransform(), praise->rectTransform(), names};
        lane->Over = {banner};
    }
    // The centres of the three items after a frame.
    std::vector<float> Centres() {
        Frames(1);
        return {bonus->rectTransform()->anchoredPosition.y, praise->rectTransform()->anchoredPosition.y,
                names->anchoredPosition.y};
    }

    Text* bonus = nullptr;
    Text* praise = nullptr;
    RectTransform* names = nullptr;
    Text* name = nullptr;
    RectTransform* banner = nullptr;
    MessageLane* lane = nullptr;
};
} // namespace

TEST_F(MessageLaneTest, ShowingMessagesStackFromTheTopAndCloseUpWhenOneGoes) {
    // The holder without a shown text keeps its place as it was (0).
    EXPECT_EQ(Centres(), (std::vector<float>{580, 484, 0}));
    name->gameObject()->SetActive(true);
    EXPECT_EQ(Centres(), (std::vector<float>{580, 484, 408}));
    bonus->text.clear();
    EXPECT_EQ(Centres(), (std::vector<float>{580, 590, 514}));
    bonus->text = "Bonus!";
    praise->transform().SetLocalScale({0, 0, 1}); // a pop animation's start
    EXPECT_EQ(Centres(), (std::vector<float>{580, 590, 494}));
    praise->transform().SetLocalScale({1, 1, 1});
    bonus->gameObject()->SetActive(false);
    EXPECT_EQ(Centres(), (std::vector<float>{580, 590, 514}));
    // A taller message pushes the ones under it down.
    bonus->gameObject()->SetActive(true);
    bonus->rectTransform()->sizeDelta.y = 200;
    EXPECT_EQ(Centres(), (std::vector<float>{530, 384, 308}));
}

TEST_F(MessageLaneTest, TheLaneStaysBelowTheBannerWhileItShows) {
    banner->gameObject()->SetActive(true);
    // The banner's bottom is 1520 on the screen, 560 from the centre: the lane starts 6 under it.
    EXPECT_EQ(Centres(), (std::vector<float>{504, 408, 0}));
    banner->SetAnchoredPosition({0, 100}); // mostly off the top: the lane's own top holds
    EXPECT_EQ(Centres(), (std::vector<float>{580, 484, 0}));
    banner->SetAnchoredPosition({0, -100});
    EXPECT_EQ(Centres(), (std::vector<float>{404, 308, 0}));
    banner->gameObject()->SetActive(false);
    EXPECT_EQ(Centres(), (std::vector<float>{580, 484, 0}));
}

TEST_F(MessageLaneTest, TheNextFrameSeesASwitchedOffTextANewListAndAMovedChild) {
    EXPECT_EQ(Centres(), (std::vector<float>{580, 484, 0}));
    bonus->SetEnabled(false); // the text stays, its object stays on
    EXPECT_EQ(Centres(), (std::vector<float>{580, 590, 0}));
    bonus->SetEnabled(true);
    EXPECT_EQ(Centres(), (std::vector<float>{580, 484, 0}));
    lane->Items = {praise->rectTransform(), bonus->rectTransform()}; // nothing else changes
    EXPECT_EQ(Centres(), (std::vector<float>{494, 590, 0}));
    lane->Items = {bonus->rectTransform(), praise->rectTransform(), names};
    GameObject* loose = world->CreateObject("Loose");
    EXPECT_EQ(Centres(), (std::vector<float>{580, 484, 0}));
    loose->SetParent(names->gameObject()); // a holder's child that is on, moved in: no switch at all
    EXPECT_EQ(Centres(), (std::vector<float>{580, 484, 408}));
    banner->gameObject()->SetActive(true);
    EXPECT_EQ(Centres(), (std::vector<float>{504, 408, 332}));
    Frames(2); // the banner's parts settle in
    lane->Over.clear(); // the banner no longer one to keep below
    EXPECT_EQ(Centres(), (std::vector<float>{580, 484, 408}));
}
