#pragma once
#include "missions/MissionListener.h"

// Completes when the lifetime total score reaches the avatar's level threshold (LevelsMap).
class TotalScoreMission : public MissionListener {
    SMASHWALL_COMPONENT(TotalScoreMission)
  public:
    void CheckIfLevelReached(int totalscore);
    void BallMissHandler() override;

    void OnEnable() override;
};
