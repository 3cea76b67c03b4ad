// The boss screen "boss_challenge" as the game builds it: the selection of the next boss from the store
// and the running power-up, the state machine's paths, the totem column's stop and the claim.
#include "bosses/BossLevel.h"
#include "bosses/BossScreenState.h"
#include "bosses/DefeatedBosses.h"
#include "bosses/NextBossSelector.h"
#include "bosses/TotemsAxisStop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "revive/PowerUps.h"
#include "scenes/BossChallengeScene.h"
#include "scenes/ObjectNames.h"
#include "scoring/Score.h"
#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace {
// Loads the real boss screen and records its static events as text. The handlers are subscribed in
// the constructor, before Open, because the selection and the first state are announced while the
// scene starts. Tests prepare the store first and then open the screen.
class BossScreenTest : public TestWorld {
  public:
    // Each state change leaves two entries, the state with its boss and then "after", so the
    // states themselves sit at the even indices.
    std::vector<std::string> states;
    std::vector<std::string> selections;

    BossScreenTest() {
        SettingsStore::DeleteAll();
        SettingsStore::SetInt("GameCountKey", 3); // past the new players' lock
        SceneManager::RegisterScene("boss_challenge", BuildBossChallengeScene);
        // The two neighbouring scenes are stubs with a single object: the tests only need the
        // active scene's name to change.
        SceneManager::RegisterScene("splash", [](World& w) { w.CreateObject("Home"); });
        SceneManager::RegisterScene("game_pell", [](World& w) { w.CreateObject("Game"); });
        BossScreenState::OnStateChange.Subscribe([this](BossScreenState::State s, Boss b, bool imp) {
            states.push_back(ToString(s) + " " + ToString(b) + (imp ? " imp" : ""));
        });
        BossScreenState::OnAfterStateChange.Subscribe(
            [this](BossScreenState::State, Boss, bool) { states.push_back("after"); });
        NextBossSelector::OnBossSelected.Subscribe([this](Boss b, bool imp, bool locked) {
            selections.push_back(ToString(b) + (imp ? " imp" : "") + (locked ? " locked" : ""));
        });
        NextBossSelector::OnNoBossSelected.Subscribe([this] { selections.push_back("none"); });
    }
    // Two frames let the freshly loaded screen select the boss and enter its first state.
    void Open() {
        ASSERT_TRUE(world->LoadSceneNow("boss_challenge"));
        Frames(2);
    }
    // Writes the records straight into the store. Going through SaveBossDefeated would also grant
    // the reward, whose running power-up locks the next boss, and leave a victory for the screen
    // to show.
    static void Beat(std::initializer_list<Boss> bosses) {
        for (Boss b : bosses)
            SettingsStore::SetInt(DefeatedBosses::Key(b), 1);
    }
    static void BeatAll() {
        for (Boss b : EnumValues<Boss>())
            SettingsStore::SetInt(DefeatedBosses::Key(b), 1);
    }
    // Gives null both for a missing object and for one without a Button, so it can be polled until
    // the button appears.
    Button* ButtonNamed(const char* name) const {
        GameObject* o = world->Find(name);
        return o ? o->GetComponent<Button>() : nullptr;
    }
};
} // namespace

TEST_F(BossScreenTest, WithNothingBeatenTheFirstBossIsReadyAndTheFightCanStart) {
    Open();
    EXPECT_EQ(selections, std::vector<std::string>{"ZigZag"});
    EXPECT_EQ(states, (std::vector<std::string>{"Ready ZigZag", "after"}));
    Button* fight = ButtonNamed(ObjectNames::StartFightButton);
    ASSERT_NE(fight, nullptr);
    // The locked object and the start button stand in for each other; exactly one of them is
    // expected in the Ready state.
    EXPECT_EQ(world->Find("StartFightLocked"), nullptr);
    fight->Press();
    // The keys are checked straight after the press, before the game scene that reads them is
    // loaded.
    EXPECT_EQ(SettingsStore::GetInt(BossLevel::IsBossLevelKey), 1);
    EXPECT_EQ(SettingsStore::GetInt(BossLevel::IsImpossibleModeKey), 0);
    EXPECT_EQ(SettingsStore::GetString(BossLevel::NextBossKey), "ZigZag");
    ASSERT_TRUE(RunUntil([&] { return world->activeSceneName() == "game_pell"; }, 3));
}

TEST_F(BossScreenTest, AfterAVictoryTheScreenShowsItThenTheRewardThenTheNextBossLocked) {
    Open();
    // The victory as the game scene records it, with its reward.
    DefeatedBosses::SaveBossDefeated(Boss::ZigZag);
    ASSERT_EQ(SettingsStore::GetInt(PowerUps::Key(PowerUps::Type::ExtraLife)), 1);
    // The first visit has already filled both lists; they are emptied so that the indices below
    // count from the second visit.
    states.clear();
    selections.clear();
    ASSERT_TRUE(world->LoadSceneNow("boss_challenge"));
    Frames(2);
    // The selection already names the next boss, locked by the running ExtraLife, while the state
    // still shows the beaten one.
    EXPECT_EQ(selections, std::vector<std::string>{"Blackout locked"});
    EXPECT_EQ(states, (std::vector<std::string>{"Complete ZigZag", "after"}));
    EXPECT_NE(world->Find(ObjectNames::DefeatedBanner), nullptr);
    EXPECT_EQ(world->Find(ObjectNames::StartFightButton), nullptr);

    // The column stops on the beaten boss; 3 s later the reward.
    ASSERT_TRUE(RunUntil([&] { return ButtonNamed(ObjectNames::ClaimButton) != nullptr; }, 8));
    // Entries 0 and 1 belong to "Complete", so the reward is entry 2. It names the next boss, not
    // the beaten one.
    EXPECT_EQ(states.at(2), "Reward Blackout");
    ButtonNamed(ObjectNames::ClaimButton)->Press();
    // Three changes of two entries each make six: Complete, Reward and Locked, each with its
    // "after". Waiting for the sixth means the last change has finished.
    ASSERT_TRUE(RunUntil([&] { return states.size() >= 6; }, 2));
    EXPECT_EQ(states.at(4), "Locked Blackout");
    EXPECT_NE(world->Find("NextBossLocked"), nullptr);
    EXPECT_EQ(world->Find(ObjectNames::StartFightButton), nullptr);

    // The next visit, with the power-up still running: the next boss is there but locked.
    states.clear();
    selections.clear();
    ASSERT_TRUE(world->LoadSceneNow("boss_challenge"));
    Frames(2);
    // The state's text is the same as for an unlocked boss; the lock shows only in which of the
    // two objects exists.
    EXPECT_EQ(states, (std::vector<std::string>{"Ready Blackout", "after"}));
    EXPECT_EQ(world->Find(ObjectNames::StartFightButton), nullptr);
    EXPECT_NE(world->Find("StartFightLocked"), nullptr);
}

TEST_F(BossScreenTest, AllBeatenOffersImpossibleMode) {
    // Records without a reward, so no power-up is running and impossible mode is offered unlocked.
    BeatAll();
    Open();
    EXPECT_EQ(selections, std::vector<std::string>{"Blackout imp"});
    EXPECT_EQ(states.at(0), "Ready Blackout imp");
    ButtonNamed(ObjectNames::StartFightButton)->Press();
    EXPECT_EQ(SettingsStore::GetInt(BossLevel::IsBossLevelKey), 1);
    // Impossible mode is a flag on top of the boss level key, so both have to be 1.
    EXPECT_EQ(SettingsStore::GetInt(BossLevel::IsImpossibleModeKey), 1);
}

TEST_F(BossScreenTest, ImpossibleModeBeatenSelectsNoBossAndTheClaimGoesHome) {
    BeatAll();
    Open();
    // Saved while the screen is open, so the scene is loaded again below to show the victory.
    DefeatedBosses::SaveImpossibleModeDefeated();
    states.clear();
    selections.clear();
    ASSERT_TRUE(world->LoadSceneNow("boss_challenge"));
    Frames(2);
    // The selector and the state machine part ways here: nothing is left to select, yet the
    // victory is still shown and claimed.
    EXPECT_EQ(selections, std::vector<std::string>{"none"});
    EXPECT_EQ(states.at(0), "Complete Blackout imp");
    ASSERT_TRUE(RunUntil([&] { return ButtonNamed(ObjectNames::ClaimButton) != nullptr; }, 8));
    ButtonNamed(ObjectNames::ClaimButton)->Press();
    ASSERT_TRUE(RunUntil([&] { return world->activeSceneName() == "splash"; }, 4))
        << "AllPowerUps never runs out, so there is nothing left here";
}

TEST_F(BossScreenTest, TheDataVersionResetOffersTheFirstBossAgain) {
    Beat({Boss::ZigZag, Boss::Blackout});
    // A stored version unlike the current one is what triggers the reset.
    SettingsStore::SetString(Score::VersionKey, "old");
    Score::ResetBossesFromPreviousVersion();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "DELETING BOSSES FROM PREV VERSION!"));
    Open();
    // With ZigZag and Blackout recorded the offer would have been a later boss, so ZigZag proves
    // that the records are gone.
    EXPECT_EQ(selections, std::vector<std::string>{"ZigZag"});
    // Records written afterwards stay until the next reset; the marker keeps it from running again.
    Beat({Boss::ZigZag});
    Score::ResetBossesFromPreviousVersion();
    EXPECT_TRUE(DefeatedBosses::IsDefeated(Boss::ZigZag));
}

// The test plays the part of the column's animation by calling BossStop once for each totem
// passed.
TEST_F(BossScreenTest, TheColumnStopsAtTheStopNumberedByTheBossValue) {
    Open();
    TotemsAxisStop* column = world->FindObjectOfType<TotemsAxisStop>();
    ASSERT_NE(column, nullptr);
    for (Boss boss : {Boss::ZigZag, Boss::Hungry, Boss::Cannon}) {
        int stops = 0;
        // Stays -1 if the column never stops, which no boss value equals.
        int at = -1;
        // The handler stores the number of calls finished before the current one, as `stops` grows
        // only after BossStop returns. A stop during the third call therefore gives 2, a
        // zero-based number comparable with int(boss).
        auto h = TotemsAxisStop::OnAxisAnimationStopped.Subscribe([&] { at = stops; });
        world->FindObjectOfType<BossScreenState>()->ChangeStateForceBoss(BossScreenState::State::Ready, boss,
                                                                         false);
        for (int k = 0; k < EnumCount<Boss>(); ++k, ++stops)
            column->BossStop();
        // The handler holds references to this pass's locals, so it must be gone before they go
        // out of scope.
        TotemsAxisStop::OnAxisAnimationStopped.Unsubscribe(h);
        EXPECT_EQ(at, int(boss)) << ToString(boss);
    }
    // In impossible mode only the end of the spin stops it.
    int stopped = 0;
    TotemsAxisStop::OnAxisAnimationStopped.Subscribe([&] { ++stopped; });
    world->FindObjectOfType<BossScreenState>()->ChangeStateForceBoss(BossScreenState::State::Ready,
                                                                     Boss::ZigZag, true);
    // A full round passes every stop, ZigZag's own included, and none of them may end the spin.
    for (int k = 0; k < EnumCount<Boss>(); ++k)
        column->BossStop();
    EXPECT_EQ(stopped, 0);
    column->ForceStop();
    EXPECT_EQ(stopped, 1);
}
