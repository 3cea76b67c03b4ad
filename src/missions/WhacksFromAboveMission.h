#pragma once
#include "missions/MissionListener.h"

// Completes after the avatar's number of bottom smashes (WhackFromAboveMap) in one game.
class WhacksFromAboveMission : public MissionListener {
    SMASHWALL_COMPONENT(WhacksFromAboveMission)
  public:
    void CheckIfAmountReached();
    void BallMissHandler() override;

    void OnEnable() override;

  private:
    int _count = 0;
};
