#pragma once
#include "engine/core/Behaviour.h"
#include "game/Boss.h"

// Goes with its boss: destroyed when the boss on the same object is.
class DestoryWithBoss : public Behaviour {
    SMASHWALL_COMPONENT(DestoryWithBoss)
  public:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    ::Boss _boss = ::Boss::ZigZag;
    bool _knowsBoss = false;
};
