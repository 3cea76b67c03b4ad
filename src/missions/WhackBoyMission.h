#pragma once
#include "missions/MissionListener.h"

class Transform;

// Completes when one ball has been hit `WhackComboLength` times without a miss.
class WhackBoyMission : public MissionListener {
    SMASHWALL_COMPONENT(WhackBoyMission)
  public:
    int WhackComboLength = 20;

    void BallHitBatHandler(int whackComboCouter, Transform* ball);
    void BallMissHandler() override;

    void Awake() override;
    void OnEnable() override;

  protected:
    // The length this class always plays with, whatever the scene holds.
    virtual int ComboLength() const { return 20; }
};
