#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

// Makes the next game a boss level against the boss the boss screen is about.
class BossLevelEnabler : public Behaviour {
    SMASHWALL_COMPONENT(BossLevelEnabler)
  public:
    void EnableBossLevel();

    Boss boss() const { return _boss; }
    bool isImpossible() const { return _isImpossible; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Boss _boss = Boss::ZigZag;
    bool _isImpossible = false;
};
