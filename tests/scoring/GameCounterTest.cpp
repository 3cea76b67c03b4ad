/*
 * Checks that loading the game scene advances a stored game counter once, that the new count is
 * announced, and that it is still there after Reopen.
 */
#include "scoring/ScoringTestWorld.h"

#include "scoring/GameCounter.h"

#include <climits>
#include <vector>

class GameCounterTest : public ScoringTestWorld {};

TEST_F(GameCounterTest, EachGameSceneCountsOnceFromTheVeryFirst) {
    std::vector<int> heard;
    GameCounter::OnGameCountIncr.Subscribe([&](int count) { heard.push_back(count); });
    LoadHud();
    // The log shows the count before the increment and the event the count after it: 0 and 1 for
    // the first game, 1 and 2 for the second.
    EXPECT_TRUE(log.Contains("Game Number: 0"));
    // Further frames in the same scene must not count as further games.
    Frames(5);
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt(GameCounter::GameCounterKey), 1);
    EXPECT_EQ(GameCounter::GetGameCount(), 1);
    LoadHud();
    EXPECT_TRUE(log.Contains("Game Number: 1"));
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    Reopen();
    EXPECT_EQ(GameCounter::GetGameCount(), 2);
}

TEST_F(GameCounterTest, TheCountStopsAtTheTopOfTheIntRange) {
    SettingsStore::SetInt(GameCounter::GameCounterKey, INT_MAX);
    std::vector<int> heard;
    GameCounter::OnGameCountIncr.Subscribe([&](int count) { heard.push_back(count); });
    LoadHud();
    // The event is still raised at the top, with the unchanged INT_MAX rather than an overflowed
    // value.
    EXPECT_EQ(heard, (std::vector<int>{INT_MAX}));
    Reopen();
    EXPECT_EQ(GameCounter::GetGameCount(), INT_MAX);
}
