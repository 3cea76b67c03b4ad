// The mission banner of the game scene, built by the game's builder on the score canvas: one banner per
// completion, one at a time, in real time, and the game-over gate waiting for the last one.
#include "scoring/ScoringTestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/MissionBanner.h"
#include "missions/MissionEvents.h"
#include "missions/MissionListener.h"
#include "rally/Ball.h"
#include "scenes/MissionsBuilder.h"
#include "scoring/GameCounter.h"
#include "scoring/Score.h"

#include <string>
#include <vector>

namespace {
// Keeps a journal of banner, gate and game-over events in the order they are raised, so the tests
// can compare whole sequences and not just end states.
class MissionBannerTest : public ScoringTestWorld {
  public:
    MissionBannerTest() {
        // The subscriptions come before any Load, so events raised while the scene loads are in
        // the journal too.
        MissionBanner::OnBannerShow.Subscribe([this] {
            _shownAt = Time::unscaledTime();
            journal.push_back("show " + banner()->CharacterText->text + " / " + banner()->MissionText->text);
        });
        MissionBanner::OnBannerHide.Subscribe(
            [this](int remaining) { journal.push_back("hide " + std::to_string(remaining)); });
        MissionEvents::OnBallMissAndListenersDone.Subscribe([this] { journal.push_back("gate"); });
        Score::OnGameOver.Subscribe([this](int, bool) { journal.push_back("game over"); });
    }

    // `tune` runs while the scene is being built, right after the banner exists, so its settings
    // are in place before the scene's first frame.
    void Load(const std::function<void(MissionBanner&)>& tune = {}) {
        LoadHud([this, tune](World& w) {
            parts = BuildMissions(w, {.canvas = hud.canvas});
            if (tune) tune(*parts.banner);
        });
    }
    MissionBanner* banner() const { return parts.banner; }
    // Real time of the latest show; a second banner overwrites it.
    float _shownAt = 0;
    bool PanelShown() const { return banner()->Panel->activeInHierarchy(); }

    // Filled by Load; banner() and PanelShown() have nothing to work on before it.
    MissionsParts parts;
};
} // namespace

TEST_F(MissionBannerTest, TwoCompletionsAtTheMissShowTwoBannersAndTheGameEndsAfterTheSecond) {
    SettingsStore::SetInt(GameCounter::GameCounterKey, 2); // this is the third game
    Load();
    // Drops what loading recorded, so the comparisons below start from an empty list.
    journal.clear();
    for (int n = 1; n <= 21; ++n)
        Ball::OnHitBat.Raise(n < 20 ? n : n - 19, nullptr); // 21 hits, never 20 on one ball
    Ball::OnMiss.Raise(); // EveningElf's 21 hits and CoachCaleb's third game, in one frame
    EXPECT_EQ(journal, (std::vector<std::string>{"show EVENING ELF / End a game with exactly 21 hits"}));
    EXPECT_TRUE(PanelShown());

    // The checks sit 0.1 s either side of the switch: at stay - 0.1 the first banner is still up,
    // at stay + 0.1 the second has replaced it.
    float stay = banner()->ShowSeconds();
    RunFor(stay - 0.1f);
    EXPECT_EQ(journal.size(), 1u) << "still showing";
    RunFor(0.2f);
    // The number after "hide" is how many banners still wait, so "hide 1" is followed at once by
    // the next show and the panel stays up.
    EXPECT_EQ(journal, (std::vector<std::string>{"show EVENING ELF / End a game with exactly 21 hits",
                                                 "hide 1", "show COACH CALEB / Play 3 games"}));
    EXPECT_TRUE(PanelShown());
    RunFor(stay + 0.1f);
    // The order matters: the gate opens and the game ends only with the last banner, and both are
    // recorded ahead of its "hide 0".
    EXPECT_EQ(journal,
              (std::vector<std::string>{"show EVENING ELF / End a game with exactly 21 hits", "hide 1",
                                        "show COACH CALEB / Play 3 games", "gate", "game over", "hide 0"}));
    EXPECT_FALSE(PanelShown());
}

TEST_F(MissionBannerTest, ABannerCarriesACopyOfItsAvatarWithoutTheMoreBadgeAndDropsItAfterwards) {
    Load();
    for (int n = 1; n <= 20; ++n)
        Ball::OnHitBat.Raise(n, nullptr); // CaptainFriendship and WhackBoy together
    GameObject* copy = banner()->avatarInBanner();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "CaptainFriendshipDisplay(Clone)");
    EXPECT_EQ(copy->parent(), banner()->Panel);
    ASSERT_NE(copy->FindChild("ui_more"), nullptr);
    EXPECT_FALSE(copy->FindChild("ui_more")->activeSelf());
    EXPECT_EQ(banner()->queued(), 1u);
    RunFor(banner()->ShowSeconds() + 0.05f);
    EXPECT_EQ(banner()->avatarInBanner()->name, "WhackBoyDisplay(Clone)");
    // The dropped copy gets one more frame to leave the world before it is looked up by name.
    Frames(1);
    EXPECT_EQ(world->Find("CaptainFriendshipDisplay(Clone)"), nullptr) << "the first copy is gone";
}

TEST_F(MissionBannerTest, TheAvatarSlidesInAndOutWithTheCard) {
    Load();
    for (int n = 1; n <= 20; ++n)
        Ball::OnHitBat.Raise(n, nullptr);
    auto* card = banner()->Panel->FindChild("card")->GetComponent<RectTransform>();
    for (float t : {0.05f, 0.3f, 1.5f, banner()->ShowSeconds() - 0.1f}) {
        // Runs up to t seconds after the banner appeared, not for t seconds: shown at 2.0 with the
        // clock at 2.05, t = 0.3 runs 0.25 s. The times therefore have to ascend, and to stay
        // below ShowSeconds(), after which the second banner would reset _shownAt.
        RunFor(t - Time::unscaledTime() + _shownAt);
        GameObject* copy = banner()->avatarInBanner();
        ASSERT_NE(copy, nullptr);
        Vector2 at = copy->GetComponent<RectTransform>()->screenRect().center();
        EXPECT_TRUE(card->ContainsScreenPoint(at)) << "at " << t << " s";
    }
}

TEST_F(MissionBannerTest, ABannerStaysForItsClipAndATenthOfASecondMore) {
    Load();
    for (int n = 1; n <= 20; ++n)
        Ball::OnHitBat.Raise(n, nullptr); // WhackBoy and CaptainFriendship: two banners, one after the other
    ASSERT_TRUE(banner()->isShowing());
    float clip = banner()->AnimationUsedForShowing->length();
    // The two runs enclose the switch: 0.05 s past the clip nothing has changed, and 0.15 s past
    // it the waiting banner has left the queue.
    RunFor(clip + 0.05f);
    EXPECT_EQ(banner()->queued(), 1u) << "the first banner is still up past its clip";
    RunFor(0.1f);
    EXPECT_EQ(banner()->queued(), 0u) << "the second banner is up";
}

TEST_F(MissionBannerTest, ABannerKeepsRealTimeThroughPauseAndSlowMotion) {
    Load();
    for (int n = 1; n <= 20; ++n)
        Ball::OnHitBat.Raise(n, nullptr);
    // Game time stands still for the first banner and runs at a quarter for the second; a banner
    // timed by it would outlast both runs.
    Time::timeScale = 0;
    RunFor(banner()->ShowSeconds() + 0.05f);
    EXPECT_EQ(banner()->queued(), 0u) << "the second banner is up, although the game is paused";
    Time::timeScale = 0.25f;
    RunFor(banner()->ShowSeconds() + 0.05f);
    EXPECT_FALSE(banner()->isShowing());
    EXPECT_FALSE(PanelShown());
}

TEST_F(MissionBannerTest, AMidGameBannerCountsItsMissionDoneWithoutEndingTheGame) {
    Load();
    for (int n = 1; n <= 20; ++n)
        Ball::OnHitBat.Raise(n, nullptr);
    // Long enough for both banners one after the other, with 0.2 s to spare.
    RunFor(2 * banner()->ShowSeconds() + 0.2f);
    EXPECT_EQ(hud.missionHub->doneCount(), 3); // both, and OpulentOliver's first frame
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "gate"), 0);
    // With no banner up or waiting, the miss opens the gate within the event itself, without a
    // frame in between.
    Ball::OnMiss.Raise();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "gate"), 1);
}

TEST_F(MissionBannerTest, TestModeShowsItsAvatarAndNeverReportsAMissionDone) {
    Load([](MissionBanner& b) {
        b.TestMode = true;
        b.TestPlayer = PlayerAvatar::MummyMia;
    });
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Banner TestMode Is On!!!"));
    // No hit was raised, so this banner comes from the test mode alone.
    EXPECT_EQ(journal.back(), "show MUMMY MIA / Reach a total score of 5000");
    RunFor(banner()->ShowSeconds() + 0.05f);
    EXPECT_EQ(journal.back(), "hide 0");
    // The test banner has come and gone by now, and its mission is not in the count.
    EXPECT_EQ(hud.missionHub->doneCount(), 1); // OpulentOliver's only
}
