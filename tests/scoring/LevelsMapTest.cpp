/*
 * Checks the lookup of a level and its neighbouring thresholds from a total score, and the tables
 * that tie avatars to goals.
 */
#include "scoring/LevelsMap.h"
#include "scoring/ScoresMap.h"
#include "scoring/WhackFromAboveMap.h"

#include <gtest/gtest.h>

#include <climits>

TEST(LevelsMapTest, LevelsAndTheirNeighbouringThresholds) {
    struct Case {
        int total;
        int level;
        int prev;
        int next;
    };
    // A total exactly on a threshold already belongs to the new level, so 150 has 150 as its
    // previous threshold. Negative totals count as level 1. From 5000 on, both neighbours are
    // INT_MAX, so callers must check for the top level before computing a distance between them.
    const Case cases[] = {
        {0, 1, 0, 150},        {149, 1, 0, 150},
        {150, 2, 150, 400},    {1400, 5, 1200, 1600},
        {1590, 5, 1200, 1600}, {2500, 8, 2500, 5000},
        {4999, 8, 2500, 5000}, {5000, 9, INT_MAX, INT_MAX},
        {-20, 1, 0, 150},      {INT_MAX, 9, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(LevelsMap::GetLevelNum(c.total), c.level);
        EXPECT_EQ(LevelsMap::GetPrevLevel(c.total), c.prev);
        EXPECT_EQ(LevelsMap::GetNextLevelUp(c.total), c.next);
        EXPECT_EQ(LevelsMap::IsMaxLevel(c.level), c.level == 9);
    }
}

TEST(LevelsMapTest, GoalTablesKeepTheirOrderAndAvatars) {
    // Eight goals make nine levels, because the first level needs no goal.
    ASSERT_EQ(LevelsMap::Levels.size(), 8u);
    EXPECT_EQ(LevelsMap::Levels.front().avatar, PlayerAvatar::FluffyDog);
    EXPECT_EQ(LevelsMap::Levels.back().avatar, PlayerAvatar::MummyMia);
    for (size_t i = 1; i < LevelsMap::Levels.size(); ++i)
        EXPECT_LT(LevelsMap::Levels[i - 1].goal, LevelsMap::Levels[i].goal);
    EXPECT_EQ(AvatarGoal::Find(LevelsMap::Levels, PlayerAvatar::LeroyB), 2500);
    // An avatar missing from one table gives nullopt, even if another table lists it, as the whack
    // table does here.
    EXPECT_EQ(AvatarGoal::Find(LevelsMap::Levels, PlayerAvatar::PlayBoy), std::nullopt);
    EXPECT_EQ(AvatarGoal::Find(ScoresMap::Scores, PlayerAvatar::BananaEars), 120);
    EXPECT_EQ(AvatarGoal::Find(ScoresMap::Scores, PlayerAvatar::ZeroErrors), 500);
    EXPECT_EQ(AvatarGoal::Find(WhackFromAboveMap::Whacks, PlayerAvatar::PlayBoy), 10);
    EXPECT_EQ(AvatarGoal::Find(WhackFromAboveMap::Whacks, PlayerAvatar::FrankFooter), 30);
}
