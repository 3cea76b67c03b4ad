#pragma once
#include "engine/core/Behaviour.h"
#include "game/PlayerAvatar.h"

// One avatar on the home screen; only the chosen one stays.
class SplashPlayer : public Behaviour {
    SMASHWALL_COMPONENT(SplashPlayer)
  public:
    ::PlayerAvatar PlayerAvatar = ::PlayerAvatar::PlayerOne;

    void Awake() override;
};
