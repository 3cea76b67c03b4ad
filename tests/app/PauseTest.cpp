// Pausing the real game scene: the button and the menu, the back key, taps while paused, going home, and
// the return from the background on a set clock.
#include "app/GameResetAfterSuspend.h"
#include "app/PauseButton.h"
#include "app/ResumeButton.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/system/StaticReset.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "rally/InputHandler.h"
#include "scenes/ObjectNames.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/SplashScene.h"
#include "scoring/TotalScoreCounter.h"
#include "services/AdsShower.h"
#include "services/ConsentHandler.h"
#include "services/HouseAds.h"
#include "support/FakeServices.h"
#include "support/GamePellFixture.h"

#include <algorithm>

namespace {
// A fixed start for the device clock. The cases below move on from it by whole seconds, so the
// real time of day has no influence.
const DateTime Noon(2025, 6, 1, 12, 0, 0, DateTimeKind::Local);

class PauseTest : public GamePellTest {
  public:
    // The real home scene is registered because going home loads it by name. The clicks are
    // written to the journal in the order they come.
    PauseTest() {
        SceneManager::RegisterScene("splash", BuildSplashScene);
        DeviceClock::Set(Noon, 0);
        subs.Add(PauseButton::OnPauseClick, [this] { journal.push_back("pause"); });
        subs.Add(ResumeButton::OnResumeClick, [this] { journal.push_back("resume"); });
    }
    // The events are static and their handlers capture this fixture, so the handlers are removed
    // before its members go.
    ~PauseTest() override { subs.Clear(); }

    // Interface objects have a rectangle in screen pixels, so its centre is tapped directly, with
    // no camera conversion.
    void TapButton(const char* name) {
        GameObject* obj = world->Find(name);
        ASSERT_NE(obj, nullptr) << name;
        Tap(obj->GetComponent<RectTransform>()->screenRect().center());
    }
    // The frame between press and release lets the game see the key down; the frame after the
    // release makes the next call a new press.
    void BackKey() {
        Input::KeyDown(KeyCode::Escape);
        Frames(1);
        Input::KeyUp(KeyCode::Escape);
        Frames(1);
    }
    PauseButton* pauseButton() const { return world->FindObjectOfType<PauseButton>(); }
    bool MenuShown() const { return world->Find("PauseMenu") != nullptr; }
    // Counts the pauses alone, so resumes in the same journal do not disturb the tests that pause
    // more than once.
    long Pauses() const { return std::count(journal.begin(), journal.end(), "pause"); }

    EventSubscriptions subs;
};
} // namespace

TEST_F(PauseTest, ThePauseButtonSlowsTheGameThenStopsItAndResumeRunsItAgain) {
    Load();
    Tap(); // serve
    Frames(30);
    TapButton(ObjectNames::PauseButton);
    EXPECT_EQ(Pauses(), 1);
    // Pausing takes two steps: the scale drops to 0.1 at once and reaches 0 only when the menu has
    // slid in.
    EXPECT_FLOAT_EQ(Time::timeScale, 0.1f);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(pauseButton()->shown());
    RunFor(PauseMenuSlideSeconds + 0.05f); // the menu slides in on real time
    EXPECT_EQ(Time::timeScale, 0);
    // Taken once the scale is 0. Before that the ball still creeps along at a tenth of its speed,
    // and the exact comparison below would fail.
    Vector3 ballAt = ball()->transform().position();
    RunFor(1);
    EXPECT_EQ(ball()->transform().position(), ballAt);

    TapButton(ObjectNames::ResumeButton);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(MenuShown());
    EXPECT_TRUE(pauseButton()->shown());
    RunFor(0.2f);
    EXPECT_NE(ball()->transform().position(), ballAt);
}

TEST_F(PauseTest, TheBackKeyPausesAndInThePauseMenuResumes) {
    Load();
    BackKey();
    EXPECT_EQ(Pauses(), 1);
    EXPECT_TRUE(log.Contains("back button hit"));
    RunFor(1);
    BackKey(); // the menu is the topmost thing open: the key closes it, never pauses twice
    EXPECT_EQ(Pauses(), 1);
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(Time::timeScale, 1);
    BackKey();
    EXPECT_EQ(Pauses(), 2);
    EXPECT_TRUE(MenuShown());
}

TEST_F(PauseTest, TapsWhilePausedNeitherServeNorJump) {
    Load();
    TapButton(ObjectNames::PauseButton);
    RunFor(1);
    Tap(LowerTap);
    Tap(UpperTap);
    EXPECT_FALSE(ballBody()->simulated()); // still in the hand
    TapButton(ObjectNames::ResumeButton);
    Tap();
    // The same kind of tap serves once the game runs, so it was the pause that held back the
    // earlier ones. Either sign of a serve will do: the hit or the ball already in motion.
    EXPECT_TRUE(player()->didHitBall() || ballBody()->simulated());

    // Paused mid-rally, a tap does not jump either.
    Frames(30);
    TapButton(ObjectNames::PauseButton);
    RunFor(1);
    // The height is read while the game stands still. If the tap were kept and acted on after the
    // resume, the ten frames below would show it as a jump.
    float y = player()->transform().position().y;
    Tap();
    TapButton(ObjectNames::ResumeButton);
    Frames(10);
    EXPECT_FALSE(player()->didJump());
    EXPECT_NEAR(player()->transform().position().y, y, 0.01f);
}

TEST_F(PauseTest, PausingStoresTheTotalScoreAndHomeLeavesForTheHomeScreen) {
    Load();
    Tap();
    // Waits for a first hit to count, so that there is a score for the pause to store.
    ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() >= 1; }, 5));
    Frames(10);
    TapButton(ObjectNames::PauseButton);
    EXPECT_GT(TotalScoreCounter::GetTotalScore(), 0);
    RunFor(1);
    TapButton("PauseHomeButton");
    // The time scale is global, so it must be back at 1 when the game is left.
    EXPECT_EQ(Time::timeScale, 1);
    ASSERT_TRUE(RunUntil([&] { return world->activeSceneName() == "splash"; }, 2));
}

TEST_F(PauseTest, BackFromTheBackground) {
    // One absence from the game and what must follow. The two limits differ at exactly 300 s:
    // going home includes it, the app open does not. No row expects both the home screen and a
    // paused game.
    struct Case {
        const char* what;
        int seconds;
        bool pausedBefore;
        bool adShowing;
        bool home;
        bool pausedAfter;
        bool appOpen; // reported to attribution: only after more than 300 s
    } cases[] = {
        {"299 s away: paused", 299, false, false, false, true, false},
        {"300 s away: home", 300, false, false, true, false, false},
        {"301 s away: home and an app open", 301, false, false, true, false, true},
        {"away while paused: stays paused", 10, true, false, false, true, false},
        {"away during an ad: not paused", 10, false, true, false, false, false},
        {"paused, then away for long: home", 600, true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts afresh: the old world goes before the static state is reset, and then
        // handlers, scenes, clock and services are set up again before the load.
        world.reset();
        StaticReset::ResetAll();
        journal.clear();
        subs.Clear();
        subs.Add(PauseButton::OnPauseClick, [this] { journal.push_back("pause"); });
        NewWorld();
        SceneManager::RegisterScene("game_pell", BuildGamePell);
        SceneManager::RegisterScene("splash", BuildSplashScene);
        DeviceClock::Set(Noon, 0);
        ServiceJournal services;
        InstallFakeServices(services);
        ConsentHandler::SaveConsent(true);
        Load();
        if (c.pausedBefore) {
            TapButton(ObjectNames::PauseButton);
            RunFor(1);
        }
        if (c.adShowing) AdsShower::Instance->ShowRewardedVideoAd([] {}, [] {});
        // Counted after the case's own pause, so the difference below holds just the pauses caused
        // by the return.
        long pausesBefore = Pauses();
        world->SendApplicationFocus(false);
        world->SendApplicationPause(true);
        // The absence passes on the device clock alone. No frame runs between leaving and coming
        // back, so game time stands still.
        DeviceClock::SetNow(DeviceClock::Now().AddSeconds(c.seconds));
        world->SendApplicationPause(false);
        world->SendApplicationFocus(true);
        Frames(1);
        // 299 s away from a running game gives one new pause; a game that was paused before it was
        // left gives none.
        EXPECT_EQ(Pauses() - pausesBefore, !c.pausedBefore && c.pausedAfter ? 1 : 0);
        // In the rows that stay, this runs the full two seconds, so a late departure would be
        // noticed as well.
        bool home = RunUntil([&] { return world->activeSceneName() == "splash"; }, 2);
        EXPECT_EQ(home, c.home);
        EXPECT_EQ(std::count(services.lines.begin(), services.lines.end(), "attribution connect"),
                  c.appOpen ? 1 : 0);
        // The pause menu belongs to the game scene, so it is checked only where that scene is
        // still open.
        if (!c.home) {
            EXPECT_EQ(MenuShown(), c.pausedAfter);
        }
    }
}
