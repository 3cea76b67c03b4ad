#pragma once
#include "engine/core/Behaviour.h"

// Menu controls that choose between a single-player game and a two-player match.
class PlayerNumberSelector : public Behaviour {
    SMASHWALL_COMPONENT(PlayerNumberSelector)
  public:
    PlayerNumberSelector();

    void SinglePlayer();
    // Starts a match: both players' points back to 0.
    void TwoPlayers();
};
