#pragma once
#include "missions/MissionListener.h"

// Counts the games started late at night (from 22:00 local time); the tenth unlocks.
class AnarchyGirlMission : public MissionListener {
    SMASHWALL_COMPONENT(AnarchyGirlMission)
  public:
    static constexpr const char* CounterKey = "AnarchyGameCountKey";
    static constexpr int LateHour = 22;
    static constexpr int Games = 10;

    void GameCountIncrHandler(int count);
    void BallMissHandler() override;

    void OnEnable() override;
};
