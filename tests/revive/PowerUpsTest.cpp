/*
 * Checks how a power-up grant is stored, when it runs out and what a scene start makes of it,
 * using a real store and a clock that the tests set. A test grants through the static calls or
 * writes the store directly, then StartSceneAt moves the clock, loads the scene and runs one
 * frame. After that `heard` holds what this start announced and `manager` points at the component
 * just built. The scene callback copies testMode and testPowerUp while loading, so they must be
 * set before the start.
 */
#include "revive/PowerUps.h"
#include "bosses/NextBossSelector.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "game/StoredDateTime.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {
using Type = PowerUps::Type;

struct Announcement {
    Type type;
    DateTime start;
};

// A grant made at this moment reaches its 24-hour limit at 10:00 on 6 March.
const DateTime GrantMoment(2024, 3, 5, 10, 0, 0, DateTimeKind::Local);
} // namespace

// A real store in a temporary directory, a set clock, and a scene holding the power-up manager.
class PowerUpsTest : public TestWorld {
  protected:
    PowerUpsTest() {
        DeviceClock::Set(GrantMoment, 60);
        SceneManager::RegisterScene("powerups_test", [this](World& w) {
            manager = w.CreateObject("PowerUps")->AddComponent<PowerUps>();
            // The test fields are set after the component exists but before its first frame, which
            // is when they are needed.
            manager->IsTestMode = testMode;
            manager->TestPowerUp = testPowerUp;
        });
        // Subscribed once for the whole fixture, so an announcement from any instance lands in
        // `heard`, not just one from `manager`.
        PowerUps::OnPowerUpActive.Subscribe([this](Type t, DateTime start) { heard.push_back({t, start}); });
    }

    // A scene start at `now`: the manager's first frame decides the power-up.
    void StartSceneAt(DateTime now) {
        DeviceClock::SetNow(now);
        // Emptied before the load, so a size of 1 means this start announced exactly once.
        heard.clear();
        // A failed ASSERT leaves only this helper, so tests that read heard[0] check the size
        // first.
        ASSERT_TRUE(world->LoadSceneNow("powerups_test"));
        Frames(1);
    }
    void Reopen() {
        SettingsStore::Close();
        SettingsStore::Open(dir);
    }

    TempDataDir data;
    // Refers to the string inside `data`, so `data` has to stay declared above it.
    const std::string& dir = data.path;
    PowerUps* manager = nullptr;
    bool testMode = false;
    Type testPowerUp = Type::None;
    std::vector<Announcement> heard;
};

TEST_F(PowerUpsTest, GrantWritesTheFlagAndTheStoredMomentUnderTheTypesKeysAndFlushes) {
    PowerUps::ActivatePowerUp(Type::ScoreX2);
    Reopen(); // only flushed writes survive
    EXPECT_EQ(SettingsStore::GetInt("ScoreX2PowerUpKey"), 1);
    EXPECT_EQ(SettingsStore::GetString("ScoreX2PowerUpDateKey"), StoredDateTime::Write(GrantMoment));

    PowerUps::DeactivatePowerUp(Type::ScoreX2);
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("ScoreX2PowerUpKey"), 0);
    // The key is the type's name plus "PowerUpKey", so AllPowerUps rightly gets a doubled-looking
    // key.
    EXPECT_EQ(PowerUps::Key(Type::AllPowerUps), "AllPowerUpsPowerUpKey");
    EXPECT_EQ(PowerUps::DateKey(Type::ExtraLife), "ExtraLifePowerUpDateKey");
}

TEST_F(PowerUpsTest, AGrantLastsTwentyFourHoursToTheSecond) {
    PowerUps::ActivatePowerUp(Type::ScoreX2);

    // One second short of the limit. The clock may run on during a start, so the exact limit is
    // left to the IsNowNewDay test.
    StartSceneAt(DateTime(2024, 3, 6, 9, 59, 59, DateTimeKind::Local));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, Type::ScoreX2);
    EXPECT_EQ(heard[0].start, GrantMoment);
    EXPECT_TRUE(manager->IsPowerUpActive(Type::ScoreX2));
    // Being announced does not use the grant up: the flag stays for later starts on the same day.
    EXPECT_EQ(SettingsStore::GetInt("ScoreX2PowerUpKey"), 1);

    StartSceneAt(DateTime(2024, 3, 6, 10, 0, 1, DateTimeKind::Local));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, Type::None);
    EXPECT_FALSE(manager->IsPowerUpActive(Type::ScoreX2));
    // Reading after a reopen shows that the expiry itself was flushed, not just changed in memory.
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("ScoreX2PowerUpKey"), 0);
}

TEST_F(PowerUpsTest, ExactlyTwentyFourHoursIsStillTheSameDay) {
    std::string granted = StoredDateTime::Write(GrantMoment);
    DeviceClock::SetNow(GrantMoment.AddHours(24));
    EXPECT_FALSE(PowerUps::IsNowNewDay(granted));
    // The comparison is strict: an age of exactly 24 hours is still the same day, and one tick
    // more is not.
    DeviceClock::SetNow(GrantMoment.AddHours(24).AddTicks(1));
    EXPECT_TRUE(PowerUps::IsNowNewDay(granted));
    for (const char* noDate : {"", "0", "yesterday"})
        EXPECT_TRUE(PowerUps::IsNowNewDay(noDate)) << noDate;
}

TEST_F(PowerUpsTest, OnlyTheFirstFlaggedTypeIsLookedAt) {
    // Granted at hour 0, while ScoreX2 follows at hour 20. ExtraLife is looked at first.
    PowerUps::ActivatePowerUp(Type::ExtraLife); // expires before the next start
    DeviceClock::SetNow(GrantMoment.AddHours(20));
    PowerUps::ActivatePowerUp(Type::ScoreX2);

    // At hour 30 ExtraLife is 30 hours old, so it is cleared and None is announced, although
    // ScoreX2 is only 10 hours old and still flagged.
    StartSceneAt(GrantMoment.AddHours(30));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, Type::None);
    EXPECT_EQ(SettingsStore::GetInt("ExtraLifePowerUpKey"), 0);
    EXPECT_EQ(SettingsStore::GetInt("ScoreX2PowerUpKey"), 1);

    // With ExtraLife's flag gone, this start reaches ScoreX2, now 11 hours old, and announces it
    // with its own grant moment.
    StartSceneAt(GrantMoment.AddHours(31));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, Type::ScoreX2);
    EXPECT_EQ(heard[0].start, GrantMoment.AddHours(20));
}

TEST_F(PowerUpsTest, AFlagWithoutADateCountsAsExpired) {
    // Written straight to the store, because a grant through ActivatePowerUp would also store a
    // valid date.
    SettingsStore::SetInt("SuperBallPowerUpKey", 1);
    SettingsStore::SetString("SuperBallPowerUpDateKey", "0");
    StartSceneAt(GrantMoment);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, Type::None);
    EXPECT_EQ(SettingsStore::GetInt("SuperBallPowerUpKey"), 0);
}

TEST_F(PowerUpsTest, AllPowerUpsNeverExpireAndCoverEveryTypeButNone) {
    PowerUps::ActivateAllPowerUps();
    DateTime yearLater = GrantMoment.AddYears(1);
    StartSceneAt(yearLater);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, Type::AllPowerUps);
    EXPECT_GE(heard[0].start, yearLater); // announced with the current moment
    EXPECT_EQ(SettingsStore::GetInt("AllPowerUpsPowerUpKey"), 1);

    struct Case {
        Type asked;
        bool active;
    };
    // None stays inactive here, whereas it counts as active when nothing was granted.
    for (Case c : {Case{Type::ExtraLife, true}, Case{Type::SuperBall, true}, Case{Type::ScoreX2, true},
                   Case{Type::AllPowerUps, true}, Case{Type::None, false}})
        EXPECT_EQ(manager->IsPowerUpActive(c.asked), c.active) << ToString(c.asked);
}

TEST_F(PowerUpsTest, WithNothingGrantedNoneIsActiveAndAnnouncedNow) {
    StartSceneAt(GrantMoment);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, Type::None);
    EXPECT_GE(heard[0].start, GrantMoment);
    EXPECT_TRUE(manager->IsPowerUpActive(Type::None));
    for (Type t : {Type::ExtraLife, Type::SuperBall, Type::ScoreX2, Type::AllPowerUps})
        EXPECT_FALSE(manager->IsPowerUpActive(t)) << ToString(t);
    EXPECT_EQ(PowerUps::Instance, manager);
}

TEST_F(PowerUpsTest, TestModeClearsEveryFlagAndGrantsTheTestPowerUpNow) {
    PowerUps::ActivatePowerUp(Type::ExtraLife);
    // This grant would never expire by itself, so its flag can be cleared only by test mode.
    PowerUps::ActivateAllPowerUps();
    testMode = true;
    testPowerUp = Type::SuperBall;
    DateTime now = GrantMoment.AddHours(2);

    StartSceneAt(now);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PowerUps IsTestMode is on! Disable before building!"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, Type::SuperBall);
    EXPECT_GE(heard[0].start, now);
    EXPECT_LT(heard[0].start, now.AddSeconds(1));
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("ExtraLifePowerUpKey"), 0);
    EXPECT_EQ(SettingsStore::GetInt("AllPowerUpsPowerUpKey"), 0);
    EXPECT_EQ(SettingsStore::GetInt("SuperBallPowerUpKey"), 1);
}

TEST_F(PowerUpsTest, ASecondLiveInstanceRemovesItsOwnObjectAndAnnouncesNothing) {
    StartSceneAt(GrantMoment);
    PowerUps* first = manager;
    // From here on, an entry in `heard` could come only from the second instance.
    heard.clear();
    GameObject* second = world->CreateObject("PowerUps 2");
    second->AddComponent<PowerUps>();
    Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(world->Find("PowerUps 2"), nullptr);
    EXPECT_EQ(PowerUps::Instance, first);
}

TEST_F(PowerUpsTest, AGrantDuringASceneWaitsForTheNextStart) {
    StartSceneAt(GrantMoment);
    PowerUps::ActivatePowerUp(Type::ExtraLife);
    // Activating writes to the store; the running manager keeps the decision from its first frame.
    EXPECT_FALSE(manager->IsPowerUpActive(Type::ExtraLife));
    StartSceneAt(GrantMoment.AddMinutes(5));
    EXPECT_TRUE(manager->IsPowerUpActive(Type::ExtraLife));
}

TEST_F(PowerUpsTest, AGrantDatedAfterNowRunsADayFromNowAndSoDoesTheLockOnTheBosses) {
    // The grant was made, then the clock was set back by two days.
    SettingsStore::SetInt(PowerUps::Key(Type::SuperBall), 1);
    // Taken as it stands, this date would keep the power-up alive until three days after
    // GrantMoment: two days ahead plus 24 hours.
    SettingsStore::SetString(PowerUps::DateKey(Type::SuperBall),
                             StoredDateTime::Write(GrantMoment.AddDays(2)));
    SettingsStore::Save();
    std::vector<bool> locks;
    SceneManager::RegisterScene("boss_screen", [&](World& w) {
        w.CreateObject("PowerUps")->AddComponent<PowerUps>();
        w.CreateObject("NextBoss")->AddComponent<NextBossSelector>();
    });
    NextBossSelector::OnBossSelected.Subscribe([&](Boss, bool, bool isLocked) { locks.push_back(isLocked); });
    auto startAt = [&](DateTime now) {
        DeviceClock::SetNow(now);
        heard.clear();
        locks.clear();
        ASSERT_TRUE(world->LoadSceneNow("boss_screen"));
        Frames(1);
        ASSERT_EQ(heard.size(), 1u);
    };

    startAt(GrantMoment);
    EXPECT_EQ(heard[0].type, Type::SuperBall);
    DateTime start = heard[0].start; // the moment of that first scene start
    EXPECT_GE(start, GrantMoment);
    EXPECT_LT(start, GrantMoment.AddSeconds(1));
    EXPECT_EQ(locks, std::vector<bool>{true});
    Reopen();
    // The first start replaces the future date with its own moment, so later starts count from
    // there.
    EXPECT_EQ(SettingsStore::GetString(PowerUps::DateKey(Type::SuperBall)), StoredDateTime::Write(start));

    struct Case {
        DateTime at;
        bool active;
    };
    // Half a day, one second before the limit and one second after it, all measured from the
    // rewritten start.
    for (Case c : {Case{start.AddHours(12), true}, Case{start.AddHours(24).AddSeconds(-1), true},
                   Case{start.AddHours(24).AddSeconds(1), false}}) {
        SCOPED_TRACE(c.at.ToIsoString());
        startAt(c.at);
        EXPECT_EQ(heard[0].type, c.active ? Type::SuperBall : Type::None);
        if (c.active) {
            EXPECT_EQ(heard[0].start, start);
        }
        // Comparing whole vectors also proves that the boss was selected once per start.
        EXPECT_EQ(locks, std::vector<bool>{c.active});
    }
}
