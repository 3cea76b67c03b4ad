// Every avatar's mission as the game scene holds them: built by the game's own builder next to the score
// side, fed the events of its condition.
#include "scoring/ScoringTestWorld.h"

#include "engine/store/SettingsStore.h"
#include "engine/system/StaticReset.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "gear/GearLocker.h"
#include "gear/PlayerSelector.h"
#include "leaderboard/CloudHighScore.h"
#include "missions/MissionBanner.h"
#include "missions/MissionEvents.h"
#include "missions/MissionListener.h"
#include "rally/Ball.h"
#include "rally/IsWhackingOnGround.h"
#include "rally/Player.h"
#include "scenes/MissionsBuilder.h"
#include "scoring/BottomSmashChecker.h"
#include "scoring/GameCounter.h"
#include "scoring/Score.h"
#include "scoring/TotalScoreCounter.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {
// Each test loads the scene and raises game events by hand; the fixture only listens. Completions
// are kept in the order they arrive, because some tests compare that order and not just the
// members.
class MissionCatalogueTest : public ScoringTestWorld {
  public:
    MissionCatalogueTest() {
        // The table test subscribes the same two handlers again after its StaticReset::ResetAll,
        // so a handler added here has to be added there as well.
        MissionEvents::OnMissionEvent.Subscribe(
            [this](MissionListener* m) { completed.push_back(m->PlayerAvatar); });
        MissionEvents::OnBallMissAndListenersDone.Subscribe([this] { ++gates; });
    }

    // The game scene's missions, all avatars still locked unless the store says otherwise.
    void LoadMissions() {
        // BuildMissions needs the canvas of the HUD, so it runs inside the callback. Each load
        // overwrites parts, so take mission pointers from it only after the latest load.
        LoadHud([this](World& w) { parts = BuildMissions(w, {.canvas = hud.canvas}); });
    }
    // Tells nothing about order or repeats: an avatar reported twice still reads as completed.
    bool Completed(PlayerAvatar a) const {
        return std::find(completed.begin(), completed.end(), a) != completed.end();
    }
    // Raises one hit per number, both ends included. The count passed is that of the current ball,
    // so Hits(1, 12) twice means two balls with 24 hits in the game, while Hits(1, 24) means one
    // ball. No ball object exists, hence the null transform.
    static void Hits(int from, int to) {
        for (int n = from; n <= to; ++n)
            Ball::OnHitBat.Raise(n, nullptr);
    }
    static void Repeat(int n, const std::function<void()>& f) {
        for (int i = 0; i < n; ++i)
            f();
    }

    MissionsParts parts;
    std::vector<PlayerAvatar> completed;
    // Times the event after a miss was raised, which has to be once per miss however many missions
    // listen.
    int gates = 0;
};

// One row of the table. The two functions may be left empty, and the test checks them before
// calling.
struct Case {
    const char* name;
    PlayerAvatar avatar;
    std::function<void()> before; // before the scene loads: the store and the clock
    // Runs after the load and before the miss. Empty where the load, with what the store and clock
    // hold, already decides the result.
    std::function<void(MissionCatalogueTest&)> play;
    // Expected both for the completion event and for the avatar no longer being locked.
    bool unlocks;
};

using A = PlayerAvatar;
using T = MissionCatalogueTest;

// Most thresholds appear as a pair, the last value that fails and the first that passes.
// EveningElf needs three rows because its goal is an exact number: 20 fails, 12 + 9 = 21 passes,
// 22 fails again. Stored counters are set one game or a few points short, so the load or the play
// adds the rest, as in 4990 + 10 = 5000.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"19 hits of one ball", A::WhackBoy, {}, [](T&) { T::Hits(1, 19); }, false},
        {"the 20th hit of one ball", A::WhackBoy, {}, [](T&) { T::Hits(1, 20); }, true},
        {"a new ball starts the count again",
         A::WhackBoy,
         {},
         [](T&) { T::Hits(1, 12), T::Hits(1, 12); },
         false},
        {"the friend's 20 hits too", A::CaptainFriendship, {}, [](T&) { T::Hits(1, 20); }, true},
        {"99 hits are not the borg's", A::WhackBorg, {}, [](T&) { T::Hits(1, 99); }, false},
        {"100 hits are", A::WhackBorg, {}, [](T&) { T::Hits(1, 100); }, true},
        {"a game of 20 hits", A::EveningElf, {}, [](T&) { T::Hits(1, 20); }, false},
        {"a game of 21 hits", A::EveningElf, {}, [](T&) { T::Hits(1, 12), T::Hits(1, 9); }, true},
        {"a game of 22 hits", A::EveningElf, {}, [](T&) { T::Hits(1, 22); }, false},
        {"a game score of 120", A::BananaEars, {}, [](T&) { Score::OnScoreUpdate.Raise(120); }, false},
        {"a game score of 121", A::BananaEars, {}, [](T&) { Score::OnScoreUpdate.Raise(121); }, true},
        {"a game score of 500", A::ZeroErrors, {}, [](T&) { Score::OnScoreUpdate.Raise(500); }, false},
        {"a game score of 501", A::ZeroErrors, {}, [](T&) { Score::OnScoreUpdate.Raise(501); }, true},
        {"a lifetime total of 149", A::FluffyDog, [] { SettingsStore::SetInt(TotalScoreCounter::Key, 100); },
         [](T&) { Score::OnScoreUpdate.Raise(49); }, false},
        {"a lifetime total of exactly 150", A::FluffyDog,
         [] { SettingsStore::SetInt(TotalScoreCounter::Key, 100); },
         [](T&) { Score::OnScoreUpdate.Raise(50); }, true},
        {"a total of 5000 for the mummy", A::MummyMia,
         [] { SettingsStore::SetInt(TotalScoreCounter::Key, 4990); },
         [](T&) { Score::OnScoreUpdate.Raise(10); }, true},
        {"9 smashes from above",
         A::PlayBoy,
         {},
         [](T&) { T::Repeat(9, [] { BottomSmashChecker::OnBottomSmash.Raise(); }); },
         false},
        {"10 smashes from above",
         A::PlayBoy,
         {},
         [](T&) { T::Repeat(10, [] { BottomSmashChecker::OnBottomSmash.Raise(); }); },
         true},
        {"30 smashes from above",
         A::FrankFooter,
         {},
         [](T&) { T::Repeat(30, [] { BottomSmashChecker::OnBottomSmash.Raise(); }); },
         true},
        {"29 smashes from above",
         A::FrankFooter,
         {},
         [](T&) { T::Repeat(29, [] { BottomSmashChecker::OnBottomSmash.Raise(); }); },
         false},
        {"14 hits from the ground",
         A::EntropyAngel,
         {},
         [](T&) { T::Repeat(14, [] { IsWhackingOnGround::OnHitBallOnGround.Raise(); }); },
         false},
        {"15 hits from the ground",
         A::EntropyAngel,
         {},
         [](T&) { T::Repeat(15, [] { IsWhackingOnGround::OnHitBallOnGround.Raise(); }); },
         true},
        {"the second game ever",
         A::CoachCaleb,
         [] { SettingsStore::SetInt(GameCounter::GameCounterKey, 1); },
         {},
         false},
        {"the third game ever",
         A::CoachCaleb,
         [] { SettingsStore::SetInt(GameCounter::GameCounterKey, 2); },
         {},
         true},
        {"the sixth game, past the goal",
         A::CoachCaleb,
         [] { SettingsStore::SetInt(GameCounter::GameCounterKey, 5); },
         {},
         true},
        {"the 99th game",
         A::EternalEzekiel,
         [] { SettingsStore::SetInt(GameCounter::GameCounterKey, 98); },
         {},
         false},
        {"the 100th game",
         A::EternalEzekiel,
         [] { SettingsStore::SetInt(GameCounter::GameCounterKey, 99); },
         {},
         true},
        {"the 150th game",
         A::EternalEzekiel,
         [] { SettingsStore::SetInt(GameCounter::GameCounterKey, 149); },
         {},
         true},
        {"a miss 119 s after the serve",
         A::CountEdward,
         {},
         [](T& t) {
             Player::OnServe.Raise();
             // The miss follows at 119 s, and the test then runs 2 s more, to 121 s after the
             // serve. The row therefore also fails if the wait goes on after the miss.
             t.RunFor(119);
         },
         false},
        {"120 s after the serve",
         A::CountEdward,
         {},
         [](T& t) {
             Player::OnServe.Raise();
             // A little over 120 s, so that the frame which passes the limit has surely run before
             // the miss is raised.
             t.RunFor(120.1f);
         },
         true},
        {"the online high scores arrive",
         A::CalamityRodent,
         {},
         [](T&) { CloudHighScore::OnHighScoreFetched.Raise({}, {}, {}); },
         true},
        {"every ball and bat won",
         A::OpulentOliver,
         [] {
             // Walks the whole enum, so a ball or bat added later is unlocked here without
             // changing the test.
             for (BallSprite b : EnumValues<BallSprite>())
                 GearLocker::Unlock(b);
             for (BatSprite b : EnumValues<BatSprite>())
                 GearLocker::Unlock(b);
         },
         {},
         true},
        {"one bat still to win",
         A::OpulentOliver,
         [] {
             for (BallSprite b : EnumValues<BallSprite>())
                 GearLocker::Unlock(b);
             // Everything but BlingKing is won, which shows that a single locked bat is enough to
             // hold the avatar back.
             for (BatSprite b : EnumValues<BatSprite>())
                 if (b != BatSprite::BlingKing) GearLocker::Unlock(b);
         },
         {},
         false},
        {"the tenth late game starts at 22:00",
         A::AnarchyGirl,
         [] {
             // Nine late games are stored and the load counts this one as the tenth, so both the
             // counter and the clock must be set before the scene loads.
             SettingsStore::SetInt("AnarchyGameCountKey", 9);
             DeviceClock::Set(DateTime{2024, 3, 10, 22, 0, 0, DateTimeKind::Local}, 60);
         },
         {},
         true},
        {"the tenth would start at 21:59",
         A::AnarchyGirl,
         [] {
             SettingsStore::SetInt("AnarchyGameCountKey", 9);
             // One second before the hour. The load does not count this game, and the stored nine
             // are not enough.
             DeviceClock::Set(DateTime{2024, 3, 10, 21, 59, 59, DateTimeKind::Local}, 60);
         },
         {},
         false},
    };
    return cases;
}
} // namespace

// All rows share one fixture object, so the loop body has to bring statics, store, clock and
// recorded results back to a known state before each row.
TEST_F(MissionCatalogueTest, EachMissionUnlocksExactlyWhenItsConditionHolds) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        StaticReset::ResetAll();
        // Every row starts at normal speed, whatever the one before it left behind.
        Time::timeScale = 1;
        SettingsStore::DeleteAll();
        completed.clear();
        gates = 0;
        // Done after the reset and before the load, so that a mission which completes while the
        // scene starts is recorded too.
        MissionEvents::OnMissionEvent.Subscribe(
            [this](MissionListener* m) { completed.push_back(m->PlayerAvatar); });
        MissionEvents::OnBallMissAndListenersDone.Subscribe([this] { ++gates; });
        // The default clock comes first, so a row that sets its own time in before wins.
        DeviceClock::Set(Start, 60);
        if (c.before) c.before();
        LoadMissions();
        if (c.play) c.play(*this);
        // Raised in every row, because some missions judge their condition only when the ball is
        // missed.
        Ball::OnMiss.Raise();
        RunFor(2); // nothing left pending completes after the miss
        // The event and the stored state are checked apart: a mission could report without
        // unlocking, or unlock without reporting.
        EXPECT_EQ(Completed(c.avatar), c.unlocks);
        EXPECT_EQ(MissionListener::IsLocked(c.avatar), !c.unlocks);
    }
}

TEST_F(MissionCatalogueTest, HitConditionsCompleteMidRallyWhileCountsOfTheGameWaitForTheMiss) {
    // Two games are stored, so this load makes the third and CoachCaleb's goal is already met
    // before the first hit. The test shows that he is still not reported until the miss.
    SettingsStore::SetInt(GameCounter::GameCounterKey, 2);
    LoadMissions();
    Hits(1, 20);
    EXPECT_TRUE(Completed(A::WhackBoy)) << "at the 20th hit, before any miss";
    // The game now stands at exactly 21 hits, but a 22nd would spoil it, so EveningElf can be
    // judged only when the rally is over.
    Hits(21, 21);
    EXPECT_FALSE(Completed(A::EveningElf));
    EXPECT_FALSE(Completed(A::CoachCaleb));
    Ball::OnMiss.Raise();
    EXPECT_TRUE(Completed(A::EveningElf));
    EXPECT_TRUE(Completed(A::CoachCaleb));
}

// Loads the scene three times on one store: at 21:59 the counter stays at 0, at 23:59 it goes to
// 1, and with the avatar unlocked it stays at 1 although the clock still says 23:59.
TEST_F(MissionCatalogueTest, LateGamesAreCountedOnlyFrom22AndOnlyWhileTheAvatarIsLocked) {
    DeviceClock::Set(DateTime{2024, 3, 10, 21, 59, 0, DateTimeKind::Local}, 60);
    LoadMissions();
    EXPECT_EQ(SettingsStore::GetInt("AnarchyGameCountKey"), 0);
    DeviceClock::Set(DateTime{2024, 3, 10, 23, 59, 0, DateTimeKind::Local}, 60);
    LoadMissions();
    EXPECT_EQ(SettingsStore::GetInt("AnarchyGameCountKey"), 1);
    EXPECT_FALSE(Completed(A::AnarchyGirl));
    // A 1 stored under the avatar's name marks it as unlocked. It must be written before the load,
    // when the mission decides whether to count.
    SettingsStore::SetInt(ToString(A::AnarchyGirl), 1);
    LoadMissions();
    EXPECT_EQ(SettingsStore::GetInt("AnarchyGameCountKey"), 1);
}

TEST_F(MissionCatalogueTest, TwentyHitsUnlockBothTwinsAndWhackBoyEndsUpSelected) {
    LoadMissions();
    Hits(1, 20);
    // Compares the whole list, so it also fails if the order changes or if 20 hits complete anyone
    // else before the miss.
    EXPECT_EQ(completed, (std::vector<PlayerAvatar>{A::CaptainFriendship, A::WhackBoy}));
    // Both unlocks happen at the same hit and the later one is what stays selected, so swapping
    // the two missions would change the player's avatar.
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), A::WhackBoy);
    EXPECT_EQ(SettingsStore::GetString(MissionListener::LastUnlockedPlayerKey), "WhackBoy");
}

TEST_F(MissionCatalogueTest, ATotalThatCrossesSeveralThresholdsUnlocksThemInTableOrder) {
    SettingsStore::SetInt(TotalScoreCounter::Key, 100);
    LoadMissions();
    // Keeps only avatars from FluffyDog to MummyMia, so it relies on the total-score avatars
    // standing together in the enum. Without it a score of 750 would add others, such as
    // BananaEars at 121 and ZeroErrors at 501.
    auto byTotal = [this] {
        std::vector<PlayerAvatar> out;
        for (PlayerAvatar a : completed)
            if (a >= A::FluffyDog && a <= A::MummyMia) out.push_back(a);
        return out;
    };
    Score::OnScoreUpdate.Raise(50);
    EXPECT_EQ(byTotal(), (std::vector<PlayerAvatar>{A::FluffyDog}));
    // The event carries the score of the game so far, not a gain: 100 stored + 750 = 850, not 900.
    Score::OnScoreUpdate.Raise(750); // a total of 850 in one go
    EXPECT_EQ(byTotal(), (std::vector<PlayerAvatar>{A::FluffyDog, A::NinjaNeil, A::PirateJack}));
    EXPECT_TRUE(MissionListener::IsLocked(A::FiveEyes));
}

TEST_F(MissionCatalogueTest, TheSceneHoldsOneMissionPerLockableAvatarAndUnlockedOnesSwitchOff) {
    SettingsStore::SetInt(ToString(A::WhackBoy), 1);
    SettingsStore::SetInt(ToString(A::MummyMia), 1);
    LoadMissions();
    // A set drops duplicates, so 23 here together with 23 missions proves that no avatar has two.
    std::set<PlayerAvatar> avatars;
    for (MissionListener* m : parts.missions)
        avatars.insert(m->PlayerAvatar);
    EXPECT_EQ(parts.missions.size(), 23u);
    EXPECT_EQ(avatars.size(), 23u);
    EXPECT_EQ(avatars.count(A::PlayerOne), 0u);
    // OpulentOliver's has already reported done on its first frame: the gear is not all won.
    EXPECT_EQ(hud.missionHub->numOfListeners(), 21);
    // 23 missions less the two unlocked in the store leaves 21 listeners, and one of these is done
    // before any miss.
    EXPECT_EQ(hud.missionHub->doneCount(), 1);
    // A mission object is on only while it still waits: the two unlocked ones are off, and so is
    // the one that has already reported.
    for (MissionListener* m : parts.missions)
        EXPECT_EQ(m->gameObject()->activeSelf(),
                  MissionListener::IsLocked(m->PlayerAvatar) && m->PlayerAvatar != A::OpulentOliver);
    Ball::OnMiss.Raise();
    EXPECT_EQ(gates, 1);
}

TEST_F(MissionCatalogueTest, EachServeStartsItsOwnTwoMinutes) {
    LoadMissions();
    Player::OnServe.Raise();
    RunFor(60);
    // Now 60 s after the first serve. With the next 61 s that one reaches 121 s and the second
    // only 61 s, so completion shows that a new serve does not cancel the earlier count. No miss
    // is needed.
    Player::OnServe.Raise(); // each serve counts from itself
    RunFor(61);
    EXPECT_TRUE(Completed(A::CountEdward)) << "120 s after the first serve";
}
