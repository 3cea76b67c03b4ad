#pragma once
#include "missions/WhackBoyMission.h"

// One ball hit 20 times, like WhackBoy's, for another avatar.
class CaptainFriendshipMission : public WhackBoyMission {
    SMASHWALL_COMPONENT(CaptainFriendshipMission)
  protected:
    int ComboLength() const override { return 20; }
};
