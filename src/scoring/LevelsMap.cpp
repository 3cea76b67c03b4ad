/*
 * Scans the level table for the first goal above a total and derives the level number and the
 * neighbouring goals from that row, so the table must stay in ascending order.
 */
#include "scoring/LevelsMap.h"

int LevelsMap::GetLevelNum(int totalScore) {
    // Strictly greater, so a total equal to a goal has reached it: 149 is level 1, 150 is level 2.
    for (size_t i = 0; i < Levels.size(); ++i)
        if (Levels[i].goal > totalScore) return int(i) + 1;
    return int(Levels.size()) + 1;
}

bool LevelsMap::IsMaxLevel(int level) { return level > int(Levels.size()); }

int LevelsMap::GetNextLevelUp(int totalScore) {
    for (const AvatarGoal& level : Levels)
        if (level.goal > totalScore) return level.goal;
    return NoLevel;
}

// For 450 the loop passes 150 and 400, stops at 800 and returns 400.
int LevelsMap::GetPrevLevel(int totalScore) {
    int prev = 0;
    for (const AvatarGoal& level : Levels) {
        if (level.goal > totalScore) return prev;
        prev = level.goal;
    }
    return NoLevel;
}
