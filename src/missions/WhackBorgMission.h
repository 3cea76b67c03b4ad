/*
 * Reuses the combo check of WhackBoyMission with a longer combo, which the inherited Awake copies
 * in.
 */
#pragma once
#include "missions/WhackBoyMission.h"

// One ball hit 100 times.
class WhackBorgMission : public WhackBoyMission {
    SMASHWALL_COMPONENT(WhackBorgMission)
  protected:
    int ComboLength() const override { return 100; }
};
