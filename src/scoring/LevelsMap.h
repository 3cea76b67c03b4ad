#pragma once
#include "scoring/AvatarGoal.h"

#include <array>
#include <climits>

// The level table: the total score at which each next level is reached, in ascending order. Reaching
// a threshold also completes that avatar's total-score mission.
class LevelsMap {
  public:
    static constexpr std::array<AvatarGoal, 8> Levels{{
        {PlayerAvatar::FluffyDog, 150},
        {PlayerAvatar::NinjaNeil, 400},
        {PlayerAvatar::PirateJack, 800},
        {PlayerAvatar::FiveEyes, 1200},
        {PlayerAvatar::BuzzArmstrong, 1600},
        {PlayerAvatar::JungleJumper, 2000},
        {PlayerAvatar::LeroyB, 2500},
        {PlayerAvatar::MummyMia, 5000},
    }};
    static constexpr int NoLevel = INT_MAX; // every threshold has been reached

    // 1 + the number of thresholds reached: 1 to 9.
    static int GetLevelNum(int totalScore);
    static bool IsMaxLevel(int level);
    // The first threshold above `totalScore`, or NoLevel.
    static int GetNextLevelUp(int totalScore);
    // The threshold before the first one above `totalScore` (0 below the first), or NoLevel.
    static int GetPrevLevel(int totalScore);
};
