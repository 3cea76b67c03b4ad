#pragma once
#include "missions/MissionListener.h"

// Completes two minutes of game time after a serve, unless the ball is missed first.
class CountEdwardMission : public MissionListener {
    SMASHWALL_COMPONENT(CountEdwardMission)
  public:
    static constexpr float TwoMinutesInSeconds = 120.0f;

    CountEdwardMission();

    void ServeHandler();
    void CountEdwardCompleteMission();
    void BallMissHandler() override;

    void OnEnable() override;
};
