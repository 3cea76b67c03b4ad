#pragma once
#include "missions/MissionListener.h"

// Completes at the start of a game when every ball and bat has been won; otherwise it stops listening at
// once.
class OpulentOliverMission : public MissionListener {
    SMASHWALL_COMPONENT(OpulentOliverMission)
  public:
    void BallMissHandler() override;

    void Update() override;

  private:
    bool _didUpdate = false;
};
