#pragma once
#include "missions/MissionListener.h"

class Transform;

// Completes at the miss when the game had exactly 21 hits of the bat.
class EveningElfMission : public MissionListener {
    SMASHWALL_COMPONENT(EveningElfMission)
  public:
    static constexpr int Whacks = 21;

    void BallHitBatHandler(int whackComboCouter, Transform* ball);
    void BallMissHandler() override;
    int whacks() const { return _whacks; }

    void OnEnable() override;

  private:
    int _whacks = 0;
};
