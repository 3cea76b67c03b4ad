#pragma once
#include "scoring/AvatarGoal.h"

#include <array>

// Single-game score goals of the avatar missions.
class ScoresMap {
  public:
    static constexpr std::array<AvatarGoal, 2> Scores{{
        {PlayerAvatar::BananaEars, 120},
        {PlayerAvatar::ZeroErrors, 500},
    }};
};
