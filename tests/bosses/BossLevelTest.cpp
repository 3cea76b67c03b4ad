// The boss level controller on a small stage: the controller, the boss wall parent with one object per
// boss, the remover of the normal wall; explosions arrive as the wall's own events.
#include "bosses/BossLevel.h"
#include "app/SceneLoader.h"
#include "bosses/BossIntro.h"
#include "bosses/BossLevelEnd.h"
#include "bosses/BossType.h"
#include "bosses/DefeatedBosses.h"
#include "bosses/InGameBossProgressBar.h"
#include "camera/CameraZoomV2.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/StaticReset.h"
#include "support/FakeServices.h"
#include "support/TestWorld.h"
#include "wall/WallDestroyer.h"
#include "wall/WallExploder.h"

#include <string>
#include <vector>

namespace {
// The fixture drives BossLevel without playing: the tests raise the wall, intro and camera events
// by hand, and what the controller broadcasts is kept as text in `events`, in order of arrival. A
// test writes the store keys first, with SetBossLevel, and then calls Stage, because the start
// events go out in the first frame.
class BossLevelTest : public TestWorld {
  public:
    BossLevel* level = nullptr;
    // Inactive from the start; the controller activates it when the boss comes, so its active flag
    // tells whether the normal wall was removed.
    GameObject* remover = nullptr;
    // Filled in enum order, so a boss is found at int(Boss), and bosses[0] is ZigZag.
    std::vector<GameObject*> bosses;
    ServiceJournal services; // analytics that would go out
    // An alias of the journal's lines, so clearing it clears the journal too. It must stay
    // declared after `services`, since members are initialised in declaration order.
    std::vector<std::string>& sent = services.lines;
    std::vector<std::string> events;

    BossLevelTest() { Restart(); }

    // A new world and store for the next case of a table.
    void Restart() {
        // The lists and the log are cleared after the old world is gone, so nothing its teardown
        // reports leaks into the next case. The fakes are installed before the new world exists,
        // so its objects find them from the start.
        world.reset();
        StaticReset::ResetAll();
        SettingsStore::DeleteAll();
        sent.clear();
        events.clear();
        bosses.clear();
        log.Clear();
        InstallFakeServices(services);
        NewWorld();
    }

    // Puts the whole stage together in one Build call, so the delays, the remover and the parent
    // are assigned before the controller's first frame. With the default of 1 the first explosion
    // brings the boss.
    void Stage(int wallsUntilBoss = 1) {
        world->Build([&] {
            GameObject* root = world->CreateObject("Root");
            level = world->CreateObject("BossLevel", root)->AddComponent<BossLevel>();
            level->WallsUntilBoss = wallsUntilBoss;
            // Short delays keep the tests quick, but the waits elsewhere depend on them: 0.6 s has
            // to outlast this one and 0.4 s the zoom-in delay below.
            level->ShowBossDelay = 0.5f;
            level->ZoomInDelay = 0.25f;
            remover = world->CreateObject("Remover", root);
            remover->SetActive(false);
            level->NormalWallRemover = remover;
            GameObject* parent = world->CreateObject("BossWallParent", root);
            level->BossWallParent = parent;
            // The objects start inactive, so an active one can only have been brought by the
            // controller. Their names, such as BossZigZag, reappear in the "Activate" entries.
            for (Boss b : EnumValues<Boss>()) {
                GameObject* boss = world->CreateObject("Boss" + ToString(b), parent);
                boss->AddComponent<BossType>()->Boss = b;
                boss->SetActive(false);
                bosses.push_back(boss);
            }
        });
        // Subscribing has to come before the first frame, otherwise "IsBossLevel" and "Start"
        // would be missed.
        Listen();
        Frames(1);
    }
    // Adds handlers without removing earlier ones, so it is called once per world; a second call
    // would record every event twice.
    void Listen() {
        BossLevel::OnIsBossLevel.Subscribe([this] { events.push_back("IsBossLevel"); });
        BossLevel::OnBossLevelStart.Subscribe(
            [this](Boss b, bool imp) { events.push_back("Start " + ToString(b) + (imp ? " imp" : "")); });
        BossLevel::OnWillShowBossAfterExplode.Subscribe([this] { events.push_back("WillShow"); });
        BossLevel::OnActivateBoss.Subscribe(
            [this](GameObject* b) { events.push_back("Activate " + b->name); });
        BossLevel::OnZoomIn.Subscribe([this] { events.push_back("ZoomIn"); });
        BossLevel::OnBossLevelCompleteAfterExplode.Subscribe(
            [this](Boss b, bool imp) { events.push_back("Complete " + ToString(b) + (imp ? " imp" : "")); });
    }
    // Writes the same keys the boss screen writes. The name is stored as given, which lets a test
    // store one that matches no boss.
    void SetBossLevel(const std::string& boss, bool impossible) {
        SettingsStore::SetInt(BossLevel::IsBossLevelKey, 1);
        SettingsStore::SetInt(BossLevel::IsImpossibleModeKey, impossible ? 1 : 0);
        SettingsStore::SetString(BossLevel::NextBossKey, boss);
    }
    // A prepared explosion and the explosion itself; when they bring a boss, its intro, the zoom-in and the
    // new serve follow, as the boss's animation and the camera do.
    void ExplodeAndServe() {
        // Whether this explosion brought a boss is judged by the number of activations before and
        // after it, so the helper needs no knowledge of the wall count.
        size_t before = ActivationCount();
        WallExploder::OnPrepareToExplode.Raise();
        WallExploder::OnExplode.Raise();
        // The controller removes itself when the level completes, so its delay is read only while
        // it lives. On this stage the wait is 0.5 + 0.1 = 0.6 s.
        RunFor(level && !level->destroyed() ? level->ShowBossDelay + 0.1f : 0.1f);
        // No new boss means no intro and no zoom to finish. With three walls, the first two calls
        // return here and the third goes on.
        if (ActivationCount() == before) return;
        BossIntro::OnBossIntroDone.Raise();
        // Longer than the stage's ZoomInDelay of 0.25 s, so "ZoomIn" has gone out before the
        // camera reports that it is done.
        RunFor(0.4f);
        CameraZoomV2::OnZoomInDone.Raise();
        Frames(1);
    }
    size_t ActivationCount() const {
        // rfind from position 0 can match only at the start of the text, so this counts entries by
        // prefix, whichever boss they name.
        return size_t(std::count_if(events.begin(), events.end(),
                                    [](const std::string& e) { return e.rfind("Activate", 0) == 0; }));
    }
    // Compares whole entries: "Complete Portals" does not count "Complete Portals imp".
    int Count(const std::string& e) const { return int(std::count(events.begin(), events.end(), e)); }
};
} // namespace

TEST_F(BossLevelTest, ANormalGameReportsItselfAndRaisesNoneOfTheEvents) {
    // -1 leaves the key unwritten. The 2 shows that just the value 1 means a boss level, not any
    // nonzero number.
    for (int stored : {-1, 0, 2}) {
        Restart();
        if (stored >= 0) SettingsStore::SetInt(BossLevel::IsBossLevelKey, stored);
        Stage();
        WallExploder::OnPrepareToExplode.Raise();
        WallExploder::OnExplode.Raise();
        // Well past ShowBossDelay, so a boss arriving late would still be noticed.
        RunFor(2);
        EXPECT_TRUE(events.empty()) << stored;
        EXPECT_EQ(sent, (std::vector<std::string>{"event normal_game", "progression Start Normal Game"}))
            << stored;
        EXPECT_TRUE(log.Contains("BossLevel: Normal Mode"));
        EXPECT_FALSE(remover->activeSelf());
        EXPECT_EQ(world->FindObjectOfType<BossLevel>(true), nullptr) << "the controller removes itself";
    }
}

// In impossible mode the analytics name the mode instead of the boss, while the start event still
// carries the stored boss together with the flag.
TEST_F(BossLevelTest, TheStartIsReportedByModeWhateverBossIsStored) {
    struct Case {
        const char* stored;
        bool impossible;
        std::vector<std::string> sent;
        const char* start;
    };
    for (const Case& c :
         {Case{"Portals", false, {"event Portals_game", "progression Start Portals"}, "Start Portals"},
          Case{"Cerberus", false, {"event Cerberus_game", "progression Start Cerberus"}, "Start Cerberus"},
          Case{"Cannon", true, {"event imp_mode_game", "progression Start Impossible"}, "Start Cannon imp"},
          Case{
              "ZigZag", true, {"event imp_mode_game", "progression Start Impossible"}, "Start ZigZag imp"}}) {
        Restart();
        SetBossLevel(c.stored, c.impossible);
        Stage();
        EXPECT_EQ(sent, c.sent) << c.stored;
        EXPECT_EQ(events, (std::vector<std::string>{"IsBossLevel", c.start})) << c.stored;
        EXPECT_TRUE(log.Contains(std::string("BossLevel: SingleBoss[") + c.stored + "] , ImpMode[" +
                                 (c.impossible ? "True" : "False") + "]"));
    }
}

TEST_F(BossLevelTest, AForeignStoredBossFightsTheFirstBossWithOneWarning) {
    // An unknown name, an empty one and one in the wrong case: the match is case-sensitive, so
    // "zigzag" is as foreign as "Dragon".
    for (const char* stored : {"Dragon", "", "zigzag"}) {
        Restart();
        SetBossLevel(stored, false);
        Stage();
        // Entry 0 is "IsBossLevel", so the start is entry 1.
        EXPECT_EQ(events.at(1), "Start ZigZag") << stored;
        int warnings = 0;
        for (const auto& line : log.Lines())
            warnings += line.level == LogLevel::Warning;
        EXPECT_EQ(warnings, 1) << stored;
        // The fallback has to hold for the fight as well as for the report, so the boss is brought
        // in too.
        ExplodeAndServe();
        EXPECT_TRUE(bosses[0]->activeSelf()) << stored;
    }
}

TEST_F(BossLevelTest, TheBossComesAfterWallsUntilBossPreparedExplosions) {
    // 0 and 1 bring the boss at the first explosion; more walls first need the lock to wait for the boss.
    for (int walls : {0, 1, 2, 3}) {
        Restart();
        SetBossLevel("Hungry", false);
        Stage(walls);
        int explosions = 0;
        // The limit of six makes a boss that never comes a failed expectation instead of an
        // endless loop.
        while (!bosses[int(Boss::Hungry)]->activeSelf() && explosions < 6) {
            ++explosions;
            ExplodeAndServe();
        }
        // For 3 walls the boss comes at explosion 3; for 0 walls max(0, 1) gives 1, since nothing
        // happens before a first explosion.
        EXPECT_EQ(explosions, std::max(walls, 1)) << walls;
        EXPECT_EQ(Count("WillShow"), 1) << walls;
        EXPECT_EQ(Count("Activate BossHungry"), 1) << walls;
        EXPECT_TRUE(remover->activeSelf()) << walls;
        for (Boss b : EnumValues<Boss>())
            EXPECT_EQ(bosses[int(b)]->activeSelf(), b == Boss::Hungry) << ToString(b);
    }
}

TEST_F(BossLevelTest, AnExplosionBeforeTheNewServeDoesNotBringAnotherBoss) {
    // Impossible mode is needed here: with a single boss, the next prepared explosion would
    // complete the level rather than ask for another boss.
    SetBossLevel("ZigZag", true);
    Stage();
    WallExploder::OnPrepareToExplode.Raise();
    WallExploder::OnExplode.Raise();
    RunFor(0.6f);
    EXPECT_TRUE(bosses[0]->activeSelf());
    // Locked until the new serve: this one changes nothing.
    WallExploder::OnPrepareToExplode.Raise();
    WallExploder::OnExplode.Raise();
    RunFor(0.6f);
    EXPECT_FALSE(bosses[1]->activeSelf());
    // One boss has been brought, so the index is 1; had the locked explosion counted, it would be
    // 2.
    EXPECT_EQ(level->nextBossIndex(), 1);
    BossIntro::OnBossIntroDone.Raise();
    RunFor(0.4f);
    // The lock opens during this event itself, which is why it is checked without running a frame.
    CameraZoomV2::OnZoomInDone.Raise();
    EXPECT_FALSE(level->activateLocked());
    WallExploder::OnPrepareToExplode.Raise();
    WallExploder::OnExplode.Raise();
    RunFor(0.6f);
    EXPECT_TRUE(bosses[1]->activeSelf());
}

// The stored boss affects neither the order nor the number of fights; it only comes back as the
// name in the completion event.
TEST_F(BossLevelTest, ImpossibleModeBringsEveryBossInOrderThenCompletes) {
    SetBossLevel("Portals", true);
    Stage();
    std::vector<std::string> expected;
    for (Boss b : EnumValues<Boss>()) {
        ExplodeAndServe();
        expected.push_back("Activate Boss" + ToString(b));
    }
    std::vector<std::string> activations;
    for (const std::string& e : events)
        if (e.rfind("Activate", 0) == 0) activations.push_back(e);
    EXPECT_EQ(activations, expected);
    EXPECT_EQ(Count("Complete Portals imp"), 0);
    // The completion belongs to the preparation, so no OnExplode follows here.
    WallExploder::OnPrepareToExplode.Raise();
    EXPECT_EQ(Count("Complete Portals imp"), 1) << "the stored name, not the boss in play";
    Frames(1);
    EXPECT_EQ(world->FindObjectOfType<BossLevel>(true), nullptr);
}

TEST_F(BossLevelTest, TheDefeatIsSavedAtThePreparedExplosionAndTheScreenLoadsAtTheDestruction) {
    std::vector<std::string> loads;
    // The scene builder only records its call, so `loads` shows when and how often the screen was
    // loaded.
    SceneManager::RegisterScene("boss_challenge", [&](World&) { loads.push_back("boss_challenge"); });
    SetBossLevel("Flipper", false);
    Stage();
    world->Build([&] {
        world->CreateObject("End")->AddComponent<BossLevelEnd>()->SceneLoader =
            world->CreateObject("Loader")->AddComponent<SceneLoader>();
    });
    ExplodeAndServe();
    EXPECT_TRUE(bosses[int(Boss::Flipper)]->activeSelf());
    // Another boss destroyed before the completion does not end the level.
    WallDestroyer::OnBossDestroyed.Raise(Boss::Flipper);
    // Without a completed level the destruction alone must start no countdown, so time has to pass
    // before `loads` is checked.
    RunFor(7);
    EXPECT_TRUE(loads.empty());

    WallExploder::OnPrepareToExplode.Raise();
    EXPECT_TRUE(DefeatedBosses::IsDefeated(Boss::Flipper));
    EXPECT_EQ(SettingsStore::GetInt("BossDefeatedFlipper"), 1);
    EXPECT_EQ(Count("Complete Flipper"), 1);
    RunFor(7);
    EXPECT_TRUE(loads.empty()) << "only the boss's destruction leaves";
    WallDestroyer::OnBossDestroyed.Raise(Boss::Flipper);
    // Brackets the delay: nothing half a second before EndDelay, and after 2 s more, 1.5 s past
    // it, exactly one load.
    RunFor(BossLevelEnd::EndDelay - 0.5f);
    EXPECT_TRUE(loads.empty());
    RunFor(2);
    EXPECT_EQ(loads, std::vector<std::string>{"boss_challenge"});
    EXPECT_TRUE(std::find(sent.begin(), sent.end(), "event Flipper_defeated") != sent.end());
    EXPECT_TRUE(std::find(sent.begin(), sent.end(), "progression Complete Flipper") != sent.end());
}

// The completions are raised directly, with no controller on stage. The second differs in boss and
// the third in mode, so the records show that only the first was taken.
TEST_F(BossLevelTest, ASecondCompletionIsIgnored) {
    int defeats = 0;
    DefeatedBosses::OnBossDefeated.Subscribe([&](Boss) { ++defeats; });
    world->Build([&] { world->CreateObject("End")->AddComponent<BossLevelEnd>(); });
    BossLevel::OnBossLevelCompleteAfterExplode.Raise(Boss::Curves, false);
    BossLevel::OnBossLevelCompleteAfterExplode.Raise(Boss::Cannon, false);
    EXPECT_EQ(defeats, 1);
    EXPECT_FALSE(DefeatedBosses::IsDefeated(Boss::Cannon));
    BossLevel::OnBossLevelCompleteAfterExplode.Raise(Boss::Curves, true);
    EXPECT_FALSE(DefeatedBosses::IsImpossibleModeDefeated());
}

TEST_F(BossLevelTest, AMissingBossWallParentIsReported) {
    SetBossLevel("ZigZag", false);
    // Built by hand because Stage would set the parent.
    world->Build([&] { level = world->CreateObject("BossLevel")->AddComponent<BossLevel>(); });
    Listen();
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BossWallParent is null!"));
    EXPECT_EQ(events.size(), 2u) << "the start events still go out";
}

TEST_F(BossLevelTest, ABossWithoutItsObjectIsReported) {
    SetBossLevel("Blackout", false);
    Stage();
    // Destroyed after the stage has run its first frame, so the gap shows only when the explosion
    // looks for the boss.
    Destroy(bosses[int(Boss::Blackout)]);
    Frames(1);
    WallExploder::OnPrepareToExplode.Raise();
    WallExploder::OnExplode.Raise();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Boss not found for type: Blackout"));
    // Twice ShowBossDelay, so a delayed activation would have happened by now.
    RunFor(1);
    EXPECT_EQ(Count("Activate BossBlackout"), 0);
}

TEST(InGameBossProgressBarTest, FillsAsTheWallAdvancesAndJumpsToFullNearTheEnd) {
    struct Case {
        float pos;
        float t;
    };
    // The position falls from 1 to 0 as the bar fills by (1 - pos) / 1.11: 0.5 gives about 0.45
    // and 0.02 about 0.88. At 0.995 that would be about 0.005, so the floor of 0.01 applies; from
    // 0.01 down, negative positions included, the bar jumps to 0.99.
    for (Case c : {Case{1, 0.01f}, Case{1.5f, 0.01f}, Case{0.995f, 0.01f}, Case{0.5f, 0.5f / 1.11f},
                   Case{0.02f, 0.98f / 1.11f}, Case{0.01f, 0.99f}, Case{0, 0.99f}, Case{-1, 0.99f}})
        EXPECT_FLOAT_EQ(InGameBossProgressBar::BarTime(c.pos), c.t) << c.pos;
}
