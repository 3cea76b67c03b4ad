/*
 * Raises score events at the HUD and compares the running total it announces with the one in the
 * settings store. The counter starts from the stored value, so a test seeds the store before
 * LoadHud. Awards then add up in memory until a miss, a mission event or a direct call writes
 * them.
 */
#include "scoring/ScoringTestWorld.h"

#include "missions/MissionEvents.h"
#include "rally/Ball.h"
#include "scoring/ScoreBonus.h"
#include "scoring/TotalScoreCounter.h"

#include <climits>
#include <vector>

class TotalScoreCounterTest : public ScoringTestWorld {
  protected:
    TotalScoreCounterTest() {
        TotalScoreCounter::OnTotalScoreIncrement.Subscribe([this](int total) { totals.push_back(total); });
    }
    std::vector<int> totals;
};

TEST_F(TotalScoreCounterTest, TheTotalGrowsByEachAwardAndIsStoredAtGameOver) {
    SettingsStore::SetInt(TotalScoreCounter::Key, 100);
    LoadHud();
    ScoreBonus::OnNormalScore.Raise(1);
    ScoreBonus::OnBonusScore.Raise(10);
    ScoreBonus::OnNormalScore.Raise(2);
    EXPECT_EQ(totals, (std::vector<int>{101, 111, 113}));
    EXPECT_EQ(TotalScoreCounter::GetTotalScore(), 100); // not before the game is over
    Ball::OnMiss.Raise();
    // Reading through a reopened store shows that the total was really saved, not just held in
    // memory.
    Reopen();
    EXPECT_EQ(TotalScoreCounter::GetTotalScore(), 113);
}

TEST_F(TotalScoreCounterTest, ACompletedMissionStoresTheTotal) {
    LoadHud();
    ScoreBonus::OnNormalScore.Raise(4);
    MissionEvents::OnMissionEvent.Raise(nullptr);
    Reopen();
    EXPECT_EQ(TotalScoreCounter::GetTotalScore(), 4);
}

TEST_F(TotalScoreCounterTest, PersistingNeverLowersTheStoredTotal) {
    SettingsStore::SetInt(TotalScoreCounter::Key, 900);
    LoadHud();
    // The running total is now 905, below the 1000 stored next, so persisting must keep the larger
    // number.
    ScoreBonus::OnNormalScore.Raise(5);
    // Meanwhile another scene stored more.
    SettingsStore::SetInt(TotalScoreCounter::Key, 1000);
    SettingsStore::Save();
    hud.totalScore->PersistTotalScore();
    Reopen();
    EXPECT_EQ(TotalScoreCounter::GetTotalScore(), 1000);
}

TEST_F(TotalScoreCounterTest, AGameWithoutPointsStoresNothing) {
    LoadHud();
    Ball::OnMiss.Raise();
    Reopen();
    // HasKey tells a total that was never written from a stored 0.
    EXPECT_FALSE(SettingsStore::HasKey(TotalScoreCounter::Key));
}

TEST_F(TotalScoreCounterTest, TheTotalStopsAtTheTopOfTheIntRange) {
    SettingsStore::SetInt(TotalScoreCounter::Key, INT_MAX - 5);
    LoadHud();
    ScoreBonus::OnNormalScore.Raise(3);
    ScoreBonus::OnBonusScore.Raise(10);
    // INT_MAX - 5 + 3 gives INT_MAX - 2. Ten more would overflow, so the total is held at INT_MAX.
    EXPECT_EQ(totals, (std::vector<int>{INT_MAX - 2, INT_MAX}));
    Ball::OnMiss.Raise();
    Reopen();
    EXPECT_EQ(TotalScoreCounter::GetTotalScore(), INT_MAX);
}
