#pragma once
#include "engine/core/Behaviour.h"

// Shows its first child when the boss pop-up is about to show.
class ShowChildOnBossPopupShow : public Behaviour {
    SMASHWALL_COMPONENT(ShowChildOnBossPopupShow)
  public:
    void OnEnable() override;
    void OnDisable() override;
};
