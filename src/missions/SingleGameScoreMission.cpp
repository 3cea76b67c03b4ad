#include "missions/SingleGameScoreMission.h"

#include "scoring/Score.h"
#include "scoring/ScoresMap.h"

void SingleGameScoreMission::OnEnable() {
    MissionListener::OnEnable();
    _subs.Add(Score::OnScoreUpdate, [this](int score) { CheckIfScoreReached(score); });
}

void SingleGameScoreMission::CheckIfScoreReached(int score) {
    // Strictly past the goal: a game of exactly 120 does not unlock a goal of 120.
    auto goal = AvatarGoal::Find(ScoresMap::Scores, PlayerAvatar);
    if (goal && score > *goal) CompleteMission();
}

void SingleGameScoreMission::BallMissHandler() { DoneListening(false); }
