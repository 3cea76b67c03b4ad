/*
 * Loads the real home scene at chosen screen sizes and checks what a player would see and tap.
 * Power-ups and consent are stored before the scene opens, then frames run so that animations and
 * the canvas shrink can finish. Menu parts are compared in screen pixels: interface rectangles
 * directly, world objects through the main camera.
 */
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/StoredDateTime.h"
#include "revive/PowerUps.h"
#include "scenes/ObjectNames.h"
#include "scenes/SplashScene.h"
#include "services/ConsentHandler.h"
#include "services/HouseAds.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"
#include "ui/PushAboveBanner.h"
#include "ui/ShrinkCanvasUntilFullyVisible.h"

#include <string>

namespace {
// The home screen as the game builds it, at a given screen size, with or without a power-up granted.
class HomeLayoutTest : public TestWorld {
  protected:
    HomeLayoutTest() {
        SceneManager::RegisterScene(SplashSceneName, BuildSplashScene);
        SceneManager::RegisterScene("splash", BuildSplashScene);
        // The clock is pinned so that a grant's age does not depend on the day the test runs.
        DeviceClock::Set(DateTime(2026, 12, 24, 10, 0, 0, DateTimeKind::Local), 0);
    }
    // Puts the usual size back so that a shape chosen here does not carry over into later tests.
    ~HomeLayoutTest() override { Screen::SetSize(1080, 1920); }
    // Writes the grant straight to the store. Call it before OpenHome, so that the scene starts
    // with it in place.
    void Grant(PowerUps::Type type, DateTime at) {
        SettingsStore::SetInt(PowerUps::Key(type), 1);
        SettingsStore::SetString(PowerUps::DateKey(type), StoredDateTime::Write(at));
        SettingsStore::Save();
    }
    void OpenHome(int w, int h) {
        Screen::SetSize(w, h);
        // A failed assertion here leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(world->LoadSceneNow("splash"));
    }
    TempDataDir data;
};
} // namespace

TEST_F(HomeLayoutTest, TheActivePowerUpsBallLandsInItsSlotWithItsCountdown) {
    // Granted at 9:00 with the clock at 10:00, so the power-up is one hour old.
    Grant(PowerUps::Type::ScoreX2, DateTime(2026, 12, 24, 9, 0, 0, DateTimeKind::Local));
    OpenHome(1080, 1920);
    RunFor(1.5f);
    GameObject* ball = world->Find("PowerUpBallDOUBLE SCORE");
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->activeInHierarchy());
    EXPECT_EQ(world->Find("PowerUpBallEXTRA LIFE"), nullptr);
    GameObject* inner = ball->FindChild("Ball");
    ASSERT_NE(inner, nullptr);
    // The ball must have grown to nearly full size, not merely exist.
    EXPECT_GT(inner->transform.localScale().x, 0.9f);
    RectTransform* slot = world->Find("PowerUpSlot")->GetComponent<RectTransform>();
    // The ball is a world object and the slot an interface rectangle, so the ball's centre is
    // turned into pixels before the two are compared.
    Vector3 screen = Camera::main()->WorldToScreenPoint(inner->transform.position());
    EXPECT_TRUE(slot->ContainsScreenPoint({screen.x, screen.y}));
}

TEST_F(HomeLayoutTest, WithoutAPowerUpNoBallShowsAndANineByTwentyOneScreenShrinksTheMenuUntilItFits) {
    // No real factor is negative, so a value above 0 later also proves that the shrink reported.
    float factor = -1;
    ShrinkCanvasUntilFullyVisible::OnCanvasShrinkDone.Subscribe([&](float f) { factor = f; });
    // 720 / 9 = 80 and 80 * 21 = 1680, a narrow 9:21 screen.
    OpenHome(720, 1680);
    RunFor(3);
    for (const char* name : {"PowerUpBallEXTRA LIFE", "PowerUpBallSUPER BALL", "PowerUpBallDOUBLE SCORE",
                             "PowerUpBallALL POWER-UPS"})
        EXPECT_EQ(world->Find(name), nullptr) << name;
    ASSERT_GT(factor, 0);
    EXPECT_LT(factor, 1);
    EXPECT_EQ(world->Find("FullyVisibleMarker"), nullptr); // gone with the shrink
    // The title is on the screen whole, and the play button sits under its label at the new scale.
    Rect title = world->Find("Title")->GetComponent<RectTransform>()->screenRect();
    EXPECT_GE(title.x, 0);
    EXPECT_LE(title.x + title.width, 720);
    GameObject* play = world->Find(ObjectNames::PlayButton);
    Rect label = world->Find("PlayButton Label")->GetComponent<RectTransform>()->screenRect();
    // The button is drawn in the world and its label on the canvas, so the shrink must move both
    // alike; two pixels are allowed for rounding.
    Vector3 centre = Camera::main()->WorldToScreenPoint(play->transform.position());
    EXPECT_NEAR(centre.x, label.center().x, 2);
    EXPECT_NEAR(play->transform.localScale().x, factor, 0.01f);
}

TEST_F(HomeLayoutTest, EveryWindowShapeShowsTheWholeMenu) {
    // The shapes run from tall phones to a landscape window and one that is only 420 high, where
    // no banner strip is reserved.
    for (auto [w, h] : {std::pair{1080, 1920}, {720, 1280}, {1080, 2400}, {1024, 768}, {400, 420}}) {
        OpenHome(w, h);
        RunFor(3);
        // Clear of the banner strip too, where the screen has one.
        float banner = h > PushAboveBanner::TooShortHeight ? HouseAds::BannerHeight(w, h) : 0;
        for (const char* name :
             {"Title", "PlayButton Label", "TwoPlayersButton Label", ObjectNames::SettingsButton,
              "GoodiesButton Label", "LeaderboardButton Label"}) {
            GameObject* o = world->Find(name);
            ASSERT_NE(o, nullptr) << name;
            Rect r = o->GetComponent<RectTransform>()->screenRect();
            // Screen y grows upwards, so r.y is the lower edge and must not dip into the strip.
            EXPECT_TRUE(r.x >= 0 && r.y >= banner && r.x + r.width <= w && r.y + r.height <= h)
                << name << " at " << w << "x" << h;
        }
    }
}

TEST_F(HomeLayoutTest, TheSettingsPanelHoldsTheConsentSwitchAndKeepsTheMenuBelowItFromTaps) {
    // A bare scene takes the game's place, so a press on play shows up as a change of the active
    // scene's name.
    SceneManager::RegisterScene("game_pell", [](World& w) { w.CreateObject("Game"); });
    // Consent starts as given, so that one tap on the switch visibly turns it off.
    ConsentHandler::SaveConsent(true);
    OpenHome(1080, 1920);
    RunFor(1);
    auto tapRect = [&](const char* name) {
        GameObject* o = world->Find(name);
        ASSERT_NE(o, nullptr) << name;
        Input::Tap(o->GetComponent<RectTransform>()->screenRect().center());
        Frames(3);
    };
    tapRect(ObjectNames::SettingsButton);
    ASSERT_NE(world->Find(ObjectNames::SettingsPanel), nullptr);
    // The play button lies under the panel: a tap there is the panel's.
    GameObject* play = world->Find(ObjectNames::PlayButton);
    // The point is kept and tapped again once the panel is closed, so only the panel can account
    // for the different outcome.
    Vector3 p = Camera::main()->WorldToScreenPoint(play->transform.position());
    Input::Tap({p.x, p.y});
    // The wait is as long as after the second tap, giving a wrongly started scene change time to
    // show.
    RunFor(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "splash");

    tapRect("ConsentSwitch");
    EXPECT_FALSE(ConsentHandler::IsConsent());
    tapRect(ObjectNames::SettingsCloseButton);
    EXPECT_EQ(world->Find(ObjectNames::SettingsPanel), nullptr);
    Input::Tap({p.x, p.y});
    RunFor(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "game_pell");
}
