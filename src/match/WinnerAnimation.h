#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

// One avatar's cheer on the new-record screen; only the chosen avatar's stays.
class WinnerAnimation : public Behaviour {
    SMASHWALL_COMPONENT(WinnerAnimation)
  public:
    ::PlayerAvatar PlayerAvatar = ::PlayerAvatar::PlayerOne;

    void Start() override;
};
