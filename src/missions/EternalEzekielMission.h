#pragma once
#include "missions/GameCountMission.h"

// The hundredth game ever played.
class EternalEzekielMission : public GameCountMission {
    SMASHWALL_COMPONENT(EternalEzekielMission)
  protected:
    int Goal() const override { return 100; }
};
