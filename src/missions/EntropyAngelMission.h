#pragma once
#include "missions/MissionListener.h"

// Completes after 15 hits from the ground in one game.
class EntropyAngelMission : public MissionListener {
    SMASHWALL_COMPONENT(EntropyAngelMission)
  public:
    static constexpr int HitsFromGround = 15;

    void HandleHitBallOnGround();
    void BallMissHandler() override;

    void OnEnable() override;

  private:
    int _hitsFromGroundCount = 0;
};
