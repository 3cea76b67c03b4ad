#pragma once
#include "missions/MissionListener.h"

// Completes when the running game's score goes past the avatar's goal (ScoresMap).
class SingleGameScoreMission : public MissionListener {
    SMASHWALL_COMPONENT(SingleGameScoreMission)
  public:
    void CheckIfScoreReached(int score);
    void BallMissHandler() override;

    void OnEnable() override;
};
