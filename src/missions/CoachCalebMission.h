#pragma once
#include "missions/GameCountMission.h"

// The third game ever played.
class CoachCalebMission : public GameCountMission {
    SMASHWALL_COMPONENT(CoachCalebMission)
  protected:
    int Goal() const override { return 3; }
};
