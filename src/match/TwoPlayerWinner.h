#pragma once
#include "engine/core/Behaviour.h"

// One player's display on the match winner screen; it stays only when that player has won (or drawn).
class TwoPlayerWinner : public Behaviour {
    SMASHWALL_COMPONENT(TwoPlayerWinner)
  public:
    enum class PlayerNum { PlayerOne = 0, PlayerTwo = 1 };

    PlayerNum PlayerNumber = PlayerNum::PlayerOne;

    void Start() override;
};
