// Each level begins exactly at its threshold of the total score: one point below it is still the level
// before.
#include "scoring/LevelsMap.h"

#include <gtest/gtest.h>

TEST(LevelThresholdTest, EveryThresholdStartsTheNextLevel) {
    struct Case {
        int threshold;
        int level; // reached at the threshold
        int next;  // the threshold after it
    };
    const Case cases[] = {
        {150, 2, 400},   {400, 3, 800},   {800, 4, 1200},  {1200, 5, 1600},
        {1600, 6, 2000}, {2000, 7, 2500}, {2500, 8, 5000}, {5000, 9, 2147483647},
    };
    int prev = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        EXPECT_EQ(LevelsMap::GetLevelNum(c.threshold - 1), c.level - 1);
        EXPECT_EQ(LevelsMap::GetNextLevelUp(c.threshold - 1), c.threshold);
        EXPECT_EQ(LevelsMap::GetPrevLevel(c.threshold - 1), prev);
        EXPECT_EQ(LevelsMap::GetLevelNum(c.threshold), c.level);
        EXPECT_EQ(LevelsMap::GetNextLevelUp(c.threshold), c.next);
        if (c.level < 9) {
            EXPECT_EQ(LevelsMap::GetPrevLevel(c.threshold), c.threshold);
        }
        prev = c.threshold;
    }
}
