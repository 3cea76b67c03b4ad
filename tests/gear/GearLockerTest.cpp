/*
 * Checks which balls and bats count as locked, from a fresh install to everything won. Unlocking
 * writes 1 under the item's own name, and UnlockedAll stays false while a single item is missing.
 */
#include "gear/GearLocker.h"

#include "engine/store/SettingsStore.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

namespace {
class GearLockerTest : public TestWorld {
  public:
    TempDataDir data;
};
} // namespace

TEST_F(GearLockerTest, AFreshInstallHasOnlyTheFirstBallAndBat) {
    EXPECT_FALSE(GearLocker::IsLocked(BallSprite::FreshSnow));
    EXPECT_FALSE(GearLocker::IsLocked(BatSprite::GameTime));
    EXPECT_EQ(
        GearLocker::LockedBalls(),
        (std::vector<BallSprite>{BallSprite::PinotNoir, BallSprite::GarterSnake, BallSprite::ClassicGold}));
    EXPECT_EQ(GearLocker::LockedBats().size(), 11u);
    EXPECT_EQ(GearLocker::LockedBats().front(), BatSprite::GoldenBoy);
    EXPECT_FALSE(GearLocker::UnlockedAll());
    EXPECT_FALSE(log.Contains("Gear.UnlockedAll == true"));
}

TEST_F(GearLockerTest, WinningEveryItemUnlocksAllAndItStaysWon) {
    GearLocker::Unlock(BatSprite::DarkScepter);
    EXPECT_EQ(SettingsStore::GetInt("DarkScepter"), 1);
    EXPECT_FALSE(GearLocker::IsLocked(BatSprite::DarkScepter));
    for (BallSprite b : EnumValues<BallSprite>())
        GearLocker::Unlock(b);
    for (BatSprite b : EnumValues<BatSprite>())
        if (b != BatSprite::BlingKing) GearLocker::Unlock(b);
    EXPECT_EQ(GearLocker::LockedBats(), std::vector<BatSprite>{BatSprite::BlingKing});
    EXPECT_FALSE(GearLocker::UnlockedAll());
    GearLocker::Unlock(BatSprite::BlingKing);
    // Closing the store and opening it again from the same directory makes the answer below come
    // from what was saved, not from memory.
    SettingsStore::Close();
    SettingsStore::Open(data.path);
    EXPECT_TRUE(GearLocker::UnlockedAll());
    // UnlockedAll was also asked while BlingKing was missing, so a count of 1 shows that the false
    // answer logged nothing.
    EXPECT_EQ(log.Count("Gear.UnlockedAll == true"), 1);
}
