// The revive offer in the real game scene: the rule that decides it, the extra life, the pop-up and its
// video, the countdown and the relaunched ball, and the ends of a game that is not revived.
#include "app/PauseButton.h"
#include "bosses/BossLevel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/system/StaticReset.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "rally/BooHandler.h"
#include "rally/InputHandler.h"
#include "revive/ExtraLifePowerUp.h"
#include "revive/PowerUps.h"
#include "revive/RevivePopUpButton.h"
#include "revive/Reviver.h"
#include "scenes/ObjectNames.h"
#include "scenes/ReviveBuilder.h"
#include "scoring/GameCounter.h"
#include "scoring/Score.h"
#include "services/AdsShower.h"
#include "services/HouseAds.h"
#include "support/GamePellFixture.h"
#include "support/ScriptedAds.h"
#include "wall/WallFreeze.h"

#include <string>

namespace {
// Runs the real game scene and notes each decision as a word in `journal`, so tests can check the
// order of events as well as the outcome. By default a video is ready to show; tests that need
// another ad service install their own before loading the scene.
class ReviveFlowTest : public GamePellTest {
  public:
    ReviveFlowTest() {
        auto ads = std::make_unique<HouseAds>(HouseAds::Fill::Always);
        // Taken before ownership moves to AdService. Once a test installs another service, `house`
        // must not be used.
        house = ads.get();
        AdService::Use(std::move(ads));
        Listen();
    }
    // Notes the decisions in the journal (again after a reset of the static state).
    void Listen() {
        // Clearing first keeps a second call from noting each event twice.
        subs.Clear();
        subs.Add(Reviver::OnExtraLife, [this] { journal.push_back("extra life"); });
        subs.Add(Reviver::OnBeforeShowRevivePopup, [this] { journal.push_back("offer"); });
        subs.Add(Reviver::OnRevive, [this] { journal.push_back("revive"); });
        subs.Add(Reviver::OnGiveUp, [this] { journal.push_back("give up"); });
        subs.Add(Ball::OnMiss, [this] { journal.push_back("miss"); });
    }
    // The handlers capture `this`, so they must be gone before the fixture is.
    ~ReviveFlowTest() override { subs.Clear(); }

    // The store before the scene starts: this game's number and the all-time record.
    static void Prepare(int game, int record) {
        // Stores one less because the scene counts its own game: Prepare(4, 0) stores 3, and the
        // load makes it game 4.
        SettingsStore::SetInt(GameCounter::GameCounterKey, game - 1);
        SettingsStore::SetInt(Score::AllTimeHighScoreKey, record);
    }
    // Looked up on each call, since tests replace the world and a kept pointer would go stale.
    Reviver* reviver() const { return world->FindObjectOfType<Reviver>(); }
    GameObject* popUp() const { return reviver()->RevivePopUp; }
    // Plays on without tapping until the decision after the next miss.
    bool UntilDecision(float seconds = 90) {
        // Returns at the first new entry, whichever it is, or false when the time runs out.
        // Several entries can arrive together, so callers look at the journal afterwards.
        size_t before = journal.size();
        return RunUntil([&] { return journal.size() > before; }, seconds);
    }
    void TapButton(const char* name) {
        GameObject* obj = world->Find(name);
        ASSERT_NE(obj, nullptr) << name;
        // Goes through the input at the button's centre, so the button has to be on screen and
        // reachable, unlike a direct Click.
        Tap(obj->GetComponent<RectTransform>()->screenRect().center());
    }
    // The countdown shows and the ball comes back into play with a hit towards the wall.
    void ExpectRelaunch() {
        // Read before the countdown, so that the relaunch has to add exactly one hit.
        int hits = ball()->whackComboCounter();
        ASSERT_TRUE(RunUntil([&] { return world->Find("ReviveCountdown") != nullptr; }, 2));
        ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == hits + 1; }, 3));
        EXPECT_GT(ballBody()->velocity().x, 0);
        // Nothing else was decided between the revive and the relaunched hit.
        EXPECT_EQ(journal.back(), "revive");
        ASSERT_TRUE(RunUntil([&] { return world->Find("ReviveCountdown") == nullptr; }, 1));
    }

    HouseAds* house = nullptr;
    EventSubscriptions subs;
};
} // namespace

// Half the record is compared without rounding down: for 101 it is 50.5, so 50 is refused and 51
// is offered. Rounded to 50, the first of these would wrongly pass.
TEST_F(ReviveFlowTest, TheOfferRule) {
    struct Case {
        const char* what;
        int game;
        int record;
        int score;
        bool noFill;
        bool bossLevel;
        bool offered;
    } cases[] = {
        {"game 3, score over the record", 3, 10, 50, false, false, false},
        {"game 4, just under half the record", 4, 100, 49, false, false, false},
        {"game 4, half the record", 4, 100, 50, false, false, true},
        {"game 4, an odd record: 50 is under half of 101", 4, 101, 50, false, false, false},
        {"game 4, an odd record: 51 is over half of 101", 4, 101, 51, false, false, true},
        {"game 5, no record yet", 5, 0, 0, false, false, true},
        {"game 6 ends with an interstitial", 6, 0, 80, false, false, false},
        {"game 7", 7, 0, 1, false, false, true},
        {"no video ready", 4, 0, 10, true, false, false},
        {"a boss level", 4, 0, 10, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old world goes before the static state is reset, and the ad service is installed
        // after the reset, ready for the new scene.
        world.reset();
        StaticReset::ResetAll();
        AdService::Use(std::make_unique<HouseAds>(c.noFill ? HouseAds::Fill::Never : HouseAds::Fill::Always));
        NewWorld();
        SettingsStore::DeleteAll();
        SceneManager::RegisterScene("game_pell", BuildGamePell);
        Prepare(c.game, c.record);
        Load();
        // Raised after the load, when the scene's objects exist to hear it; the same goes for the
        // score.
        if (c.bossLevel) BossLevel::OnIsBossLevel.Raise();
        Score::OnScoreUpdate.Raise(c.score);
        bool offered = false, gaveUp = false;
        // Listeners of this round only, as the reset came after the fixture's own were added.
        EventSubscriptions s;
        s.Add(Reviver::OnBeforeShowRevivePopup, [&] { offered = true; });
        s.Add(Reviver::OnGiveUp, [&] { gaveUp = true; });
        // Asks for the decision directly, without playing a rally, so the score is exactly the one
        // just raised.
        reviver()->CheckRevive();
        EXPECT_EQ(offered, c.offered);
        // Each case must end in one of the two, never both or neither.
        EXPECT_EQ(gaveUp, !c.offered);
        EXPECT_EQ(popUp()->activeSelf(), c.offered);
        // While the pop-up is up, presses must not reach the game.
        EXPECT_EQ(world->FindObjectOfType<InputHandler>()->ReadPresses, !c.offered);
        // These handlers refer to locals of this round and must not outlive it.
        s.Clear();
    }
}

TEST_F(ReviveFlowTest, TheExtraLifeFirstThenAVideoThenTheEnd) {
    // With a record of 0 any score is at least half of it, so the score cannot stand in the way of
    // the offer.
    Prepare(4, 0);
    DeviceClock::Set(DateTime(2025, 6, 1, 12, 0, 0, DateTimeKind::Local), 0);
    // Granted before the load, because a grant made during a scene waits for the next start.
    PowerUps::ActivatePowerUp(PowerUps::Type::ExtraLife);
    Load();
    int wallFreezes = 0, wallUnfreezes = 0;
    subs.Add(WallFreeze::OnFreezeWall, [&] { ++wallFreezes; });
    subs.Add(WallFreeze::OnUnfreezeWall, [&] { ++wallUnfreezes; });
    Tap(); // serve, then let the rally end by itself

    // First miss: the extra life, its message, then the countdown.
    ASSERT_TRUE(UntilDecision());
    EXPECT_EQ(journal.back(), "extra life");
    EXPECT_NE(world->Find("ExtraLifeMsg"), nullptr);
    EXPECT_FALSE(popUp()->activeSelf());
    EXPECT_EQ(ExtraLifePowerUp::Instance->lives(), 0);
    EXPECT_FALSE(world->FindObjectOfType<BooHandler>()->Boo->isPlaying()); // no boo for a miss it saves
    // An ASSERT inside the helper leaves only the helper; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(ExpectRelaunch());
    // One freeze and one unfreeze for the whole revive: a missing unfreeze would leave the wall
    // standing still.
    EXPECT_EQ(wallFreezes, 1);
    EXPECT_EQ(wallUnfreezes, 1);

    // Second miss: the offer; the video watched to its end revives.
    ASSERT_TRUE(UntilDecision());
    ASSERT_EQ(journal.back(), "offer");
    EXPECT_FALSE(world->Find(ObjectNames::PauseButton)->GetComponent<PauseButton>()->shown());
    Frames(40); // a person reads the pop-up
    TapButton(ObjectNames::ReviveButton);
    EXPECT_FALSE(popUp()->activeSelf());
    EXPECT_EQ(house->showing(), HouseAds::Showing::RewardedVideo);
    // The game stands still during the video, so the waits that follow have to run on real time.
    EXPECT_EQ(Time::timeScale, 0);
    RunFor(HouseAds::RewardedSeconds + AdsShower::ResultWaitRealSeconds);
    ASSERT_TRUE(RunUntil([&] { return journal.back() == "revive"; }, 1));
    EXPECT_TRUE(log.Contains("Rewarded ad was successfully shown!"));
    EXPECT_TRUE(world->Find(ObjectNames::PauseButton)->GetComponent<PauseButton>()->shown());
    ASSERT_NO_FATAL_FAILURE(ExpectRelaunch());

    // Third miss: the game is over at once.
    ASSERT_TRUE(UntilDecision());
    // Guards the index below: with fewer than two entries, size() - 2 would wrap around to a huge
    // number.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[journal.size() - 2], "give up");
    EXPECT_EQ(journal.back(), "miss");
    // The extra life and the video each raise OnRevive, hence two revives for a single offer.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "revive"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "offer"), 1);
}

TEST_F(ReviveFlowTest, TheOfferRunsOutAndTheGameEnds) {
    Prepare(4, 0);
    Load();
    Tap();
    ASSERT_TRUE(UntilDecision());
    ASSERT_EQ(journal.back(), "offer");
    // Stops 0.2 seconds before the offer ends; the next run of 0.4 goes 0.2 seconds past it.
    RunFor(ReviveOfferSeconds - 0.2f);
    EXPECT_TRUE(popUp()->activeSelf());
    EXPECT_EQ(journal.back(), "offer");
    RunFor(0.4f);
    EXPECT_FALSE(popUp()->activeSelf());
    EXPECT_EQ(journal.back(), "miss"); // gave up, and the ball reported the miss
    EXPECT_TRUE(world->FindObjectOfType<InputHandler>()->ReadPresses);
}

TEST_F(ReviveFlowTest, AVideoClosedEarlyGivesUpAfterTheWaits) {
    Prepare(4, 0);
    Load();
    Tap();
    ASSERT_TRUE(UntilDecision());
    ASSERT_EQ(journal.back(), "offer");
    TapButton(ObjectNames::ReviveButton);
    RunFor(3);
    Tap(house->CloseButton().center());
    // Two waits follow each other, first for the ad's result and then the delay without a reward.
    // This stops 0.1 seconds short of their sum, and the next run passes it by 0.1.
    RunFor(AdsShower::ResultWaitRealSeconds + Reviver::NoRewardDelay - 0.1f);
    EXPECT_EQ(journal.back(), "offer");
    RunFor(0.2f);
    EXPECT_EQ(journal.back(), "miss");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "revive"), 0);
}

TEST_F(ReviveFlowTest, ARewardForTheReviveThatArrivesAfterTheOfferRanOutIsRefused) {
    auto scripted = std::make_unique<ScriptedAds>();
    ScriptedAds* ads = scripted.get();
    AdService::Use(std::move(scripted));
    Prepare(4, 0);
    Load();
    Tap();
    ASSERT_TRUE(UntilDecision());
    ASSERT_EQ(journal.back(), "offer");
    TapButton(ObjectNames::ReviveButton);
    // Meanwhile the player gave up (as when the offer's timer ran out first).
    reviver()->GiveUp();
    // The reward is reported before the close, so this counts as a fully watched video and only
    // the earlier give-up can refuse it.
    ads->OnRewardedVideoRewarded.Raise("revive");
    ads->OnRewardedVideoClosed.Raise();
    // Runs past the moment a revive would have come, so its absence means it was refused and not
    // merely late.
    RunFor(AdsShower::ResultWaitRealSeconds + Reviver::RewardDelay + 0.2f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Already gave up, cannot revive!"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "revive"), 0);
}

TEST_F(ReviveFlowTest, ADoublePressAsksForOneVideo) {
    for (bool fill : {true, false}) {
        SCOPED_TRACE(fill);
        world.reset();
        StaticReset::ResetAll();
        auto scripted = std::make_unique<ScriptedAds>();
        ScriptedAds* ads = scripted.get();
        // Without fill, `scripted` keeps its object to the end of the round and AdService gets one
        // that never has a video.
        if (fill)
            AdService::Use(std::move(scripted));
        else
            AdService::Use(std::make_unique<HouseAds>(HouseAds::Fill::Never));
        NewWorld();
        SettingsStore::DeleteAll();
        SceneManager::RegisterScene("game_pell", BuildGamePell);
        Load();
        // Forces the offer, which the rule would refuse without a video, so that there is a button
        // to press in both rounds.
        reviver()->ShowForTest = true;
        int giveUps = 0;
        EventSubscriptions s;
        s.Add(Reviver::OnGiveUp, [&] { ++giveUps; });
        reviver()->CheckRevive();
        auto* button = world->Find(ObjectNames::ReviveButton)->GetComponent<RevivePopUpButton>();
        button->Click();
        // No frame runs between the two presses, so the second arrives before the scene has had a
        // chance to react.
        button->Click();
        RunFor(Reviver::NoRewardDelay + 0.5f);
        if (fill) {
            EXPECT_EQ(ads->videoRequests, 1);
        }
        // With fill, the scripted service reports no result here, so the game neither revives nor
        // ends.
        EXPECT_EQ(giveUps, fill ? 0 : 1); // no video: one failure, one end of the game
        s.Clear();
    }
}

TEST_F(ReviveFlowTest, TheWaitsAfterTheVideoRunOnGameTimeThroughAPauseAndSlowMotion) {
    struct Case {
        bool rewarded;
        const char* outcome;
        float gameSeconds;
    };
    for (Case c :
         {Case{true, "revive", Reviver::RewardDelay}, Case{false, "give up", Reviver::NoRewardDelay}}) {
        SCOPED_TRACE(c.outcome);
        world.reset();
        StaticReset::ResetAll();
        auto scripted = std::make_unique<ScriptedAds>();
        ScriptedAds* ads = scripted.get();
        AdService::Use(std::move(scripted));
        world.reset(); // one live world at a time
        world = std::make_unique<World>();
        SettingsStore::DeleteAll();
        SceneManager::RegisterScene("game_pell", BuildGamePell);
        // The reset dropped the earlier listeners, so the journal would stay empty without this.
        Listen();
        journal.clear();
        Prepare(4, 0);
        Load();
        reviver()->CheckRevive();
        ASSERT_EQ(journal, std::vector<std::string>{"offer"});
        Frames(40); // the pop-up has come in
        TapButton("ReviveButton");
        Frames(2);
        ASSERT_EQ(ads->videoRequests, 1);
        // Without this event the close alone counts as a video with no reward.
        if (c.rewarded) ads->OnRewardedVideoRewarded.Raise("revive");
        ads->OnRewardedVideoClosed.Raise();
        // The video's result comes after its real-time wait; from then on the game's own clock counts.
        ASSERT_TRUE(RunUntil([&] { return !AdsShower::Instance->IsShowingAd(); }, 3));
        // Three seconds at a time scale of 0 add nothing to the wait, so no outcome may appear.
        Time::timeScale = 0; // paused
        RunFor(3);
        EXPECT_EQ(journal.back(), "offer");
        Time::timeScale = 0.25f; // slow motion: the wait takes four times as long
        // At a quarter of the speed, a wait of 1 game second would take 4 real ones. Stopping 0.1
        // real seconds early leaves 0.025 game seconds to go, which the next run covers.
        RunFor(c.gameSeconds * 4 - 0.1f);
        EXPECT_EQ(journal.back(), "offer");
        RunFor(0.2f);
        // Counted rather than read from the end, since a give-up is followed by the ball's "miss".
        EXPECT_EQ(std::count(journal.begin(), journal.end(), c.outcome), 1);
        // Puts normal speed back before the next round loads its scene.
        Time::timeScale = 1;
    }
}
