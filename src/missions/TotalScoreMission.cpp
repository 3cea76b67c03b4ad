/*
 * Checks each new total against the avatar's goal while enabled; a missed ball ends the listening.
 */
#include "missions/TotalScoreMission.h"

#include "scoring/LevelsMap.h"
#include "scoring/TotalScoreCounter.h"

void TotalScoreMission::OnEnable() {
    MissionListener::OnEnable();
    _subs.Add(TotalScoreCounter::OnTotalScoreIncrement, [this](int total) { CheckIfLevelReached(total); });
}

void TotalScoreMission::CheckIfLevelReached(int totalscore) {
    auto goal = AvatarGoal::Find(LevelsMap::Levels, PlayerAvatar);
    // Reaching the goal exactly is enough. An avatar without an entry in the map does not complete
    // here.
    if (goal && totalscore >= *goal) CompleteMission();
}

void TotalScoreMission::BallMissHandler() { DoneListening(false); }
