/*
 * Tests the helpers that fit a menu to its screen: the shrink that runs until a marker is visible,
 * the image that waits for it, and the push that lifts a group above the banner. The fixture
 * records their static events in order, Build lays out a small canvas, and the tests run frames
 * and compare the records and positions.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "support/TestWorld.h"
#include "ui/PushAboveBanner.h"
#include "ui/ScreenSpaceOverlayVisibilityChecker.h"
#include "ui/ShowImageOnShrinkDone.h"
#include "ui/ShrinkCanvasUntilFullyVisible.h"

namespace {
// A 1000x1000 canvas (constant pixel size on a 1000x1000 screen unless told otherwise) with a marker, an
// image that waits for the shrink and a group pushed above a banner strip.
class LayoutHelpersTest : public TestWorld {
  protected:
    LayoutHelpersTest() {
        // Subscribing before Build means that even a report from the first frame is recorded.
        ShrinkCanvasUntilFullyVisible::OnCanvasShrinkDone.Subscribe([this](float f) { factors.push_back(f); });
        PushAboveBanner::OnScreenTooShortForBanner.Subscribe([this] { events.push_back("short"); });
        PushAboveBanner::OnScreenBigEnoughForBanner.Subscribe([this] { events.push_back("big"); });
        PushAboveBanner::OnPushedAboveBanner.Subscribe([this] { events.push_back("pushed"); });
    }
    ~LayoutHelpersTest() override { Screen::SetSize(1080, 1920); }
    void Build(int screenW, int screenH, Vector2 markerPos, Vector2 markerSize, float groupBottom) {
        Screen::SetSize(screenW, screenH);
        // The canvas takes the screen's own size, so the positions below read as pixels from the
        // centre.
        canvas = UiFactory::CreateCanvas(*world, "Menu", {float(screenW), float(screenH)}, 1, 0);
        GameObject* root = canvas->gameObject();
        RectTransform* marker = UiFactory::CreateRect("Marker", root, markerPos, markerSize);
        checker = marker->gameObject()->AddComponent<ScreenSpaceOverlayVisibilityChecker>();
        shrink = root->AddComponent<ShrinkCanvasUntilFullyVisible>();
        shrink->VisibilityChecker = checker;
        image = UiFactory::CreateImage("Late", root, {0, 0}, {10, 10});
        image->gameObject()->AddComponent<ShowImageOnShrinkDone>();
        // On a 1000 high screen the centre is at -450, so the strip fills the lowest 100 pixels.
        banner = UiFactory::CreateRect("Banner", root, {0, -screenH / 2.0f + 50}, {float(screenW), 100});
        group = UiFactory::CreateRect("Group", root, {0, 0}, {200, 200});
        bottom = UiFactory::CreateRect("Bottom", group->gameObject(), {0, groupBottom}, {100, 2});
        // With the pivot on the lower edge, groupBottom states where that edge lies. Sync then
        // brings the rectangle up to date with the changed pivot.
        bottom->pivot = {0.5f, 0};
        bottom->Sync();
        push = group->gameObject()->AddComponent<PushAboveBanner>();
        push->PusheeBottomRect = bottom;
        push->Banner = banner;
        push->MinDelta = 10;
    }
    // Distance from the banner's top edge up to the group's bottom edge; negative while they
    // overlap.
    float BottomGap() { return bottom->GetWorldCorners()[0].y - banner->GetWorldCorners()[1].y; }

    Canvas* canvas = nullptr;
    ScreenSpaceOverlayVisibilityChecker* checker = nullptr;
    ShrinkCanvasUntilFullyVisible* shrink = nullptr;
    Image* image = nullptr;
    RectTransform* banner = nullptr;
    RectTransform* group = nullptr;
    RectTransform* bottom = nullptr;
    PushAboveBanner* push = nullptr;
    std::vector<float> factors;
    std::vector<std::string> events;
};
} // namespace

TEST_F(LayoutHelpersTest, AMarkerOnScreenEndsTheShrinkAtOnceWithFactorOne) {
    // The marker spans 50 to 950 both ways, well inside the screen.
    Build(1000, 1000, {0, 0}, {900, 900}, 0);
    EXPECT_FALSE(image->enabled());
    Frames(2);
    EXPECT_EQ(factors, (std::vector<float>{1.0f}));
    EXPECT_TRUE(image->enabled());
    Frames(1);
    EXPECT_EQ(world->Find("Marker"), nullptr);
    // The push reports that it is done even when the group had no need to move.
    EXPECT_EQ(events, (std::vector<std::string>{"big", "pushed"}));
}

TEST_F(LayoutHelpersTest, AMarkerCornerOnTheScreenEdgeCountsAsOutside) {
    // 1000 wide exactly: its corners sit on x = 0 and x = 1000.
    Build(1000, 1000, {0, 0}, {1000, 400}, 0);
    // Three frames bring no report, unlike the marker in the test above, which was accepted within
    // two.
    Frames(3);
    EXPECT_TRUE(factors.empty());
    EXPECT_FALSE(image->enabled());
    RunFor(1);
    ASSERT_EQ(factors.size(), 1u);
    EXPECT_LT(factors[0], 1);
    // One step gives about 0.98 and a second would give about 0.96, so this bound rules out a
    // needless extra step.
    EXPECT_GT(factors[0], 0.97f); // one step of 20 on 1000 is enough
}

TEST_F(LayoutHelpersTest, TheGroupRisesInWholeUnitsUntilItClearsTheBannerByTheGap) {
    // The banner's top is at 100; the group's bottom at 500 - 150 = 350 would clear it... push it down.
    Build(1000, 1000, {0, 0}, {900, 900}, -480);
    // The group's bottom starts at 500 - 480 = 20, which is 80 under the banner's top, so it has
    // to rise by 90 to gain the gap of 10.
    float before = BottomGap();
    ASSERT_LT(before, 10);
    RunFor(0.5f);
    EXPECT_GE(BottomGap(), 10);
    // Steps of one unit stop at the first position that reaches the gap, so the excess stays below
    // one.
    EXPECT_LT(BottomGap(), 11);
    float moved = group->anchoredPosition.y;
    EXPECT_FLOAT_EQ(moved, std::round(moved));
    EXPECT_EQ(events, (std::vector<std::string>{"big", "pushed"}));
    EXPECT_EQ(world->FindObjectOfType<PushAboveBanner>(), nullptr); // it removes itself
}

TEST_F(LayoutHelpersTest, AGroupAlreadyClearDoesNotMove) {
    // The bottom edge is at 500 and the banner's top at 100, a gap of 400 where 10 is enough.
    Build(1000, 1000, {0, 0}, {900, 900}, 0);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(group->anchoredPosition.y, 0);
}

TEST_F(LayoutHelpersTest, A420PixelScreenIsTooShortForTheBannerAnd421IsNot) {
    for (auto [height, expected] : {std::pair{420, std::vector<std::string>{"short", "pushed"}},
                                    std::pair{421, std::vector<std::string>{"big", "pushed"}}}) {
        // A new world keeps static state, so the fixture's subscriptions still work; the event
        // list and the log outlive the world and are cleared by hand.
        NewWorld();
        events.clear();
        log.Clear();
        // The 300 high marker fits both heights, so the shrink has nothing to do and only the
        // banner rule differs.
        Build(600, height, {0, 0}, {300, 300}, 0);
        RunFor(0.5f);
        EXPECT_EQ(events, expected) << height;
        EXPECT_EQ(log.Contains(LogLevel::Error, "SCREEN TOO SHORT FOR BANNER"), height == 420) << height;
    }
}

TEST_F(LayoutHelpersTest, ACheckerOutsideAScreenCanvasSaysSo) {
    GameObject* lone = world->CreateObject("Lone");
    // The object has a rectangle but no canvas above it, and the checker reports that once a frame
    // has run.
    lone->AddComponent<RectTransform>();
    lone->AddComponent<ScreenSpaceOverlayVisibilityChecker>();
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not find Screen Space Overlay Canvas parent, script will not work!"));
}
