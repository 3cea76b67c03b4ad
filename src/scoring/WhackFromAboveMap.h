#pragma once
#include "scoring/AvatarGoal.h"

#include <array>

// Numbers of smashes from above that the avatar missions need.
class WhackFromAboveMap {
  public:
    static constexpr std::array<AvatarGoal, 2> Whacks{{
        {PlayerAvatar::PlayBoy, 10},
        {PlayerAvatar::FrankFooter, 30},
    }};
};
