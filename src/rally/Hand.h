#pragma once
#include "engine/core/Behaviour.h"

#include <string>

class Animator;

// The hand holding the ball before the serve; plays the throw at the serve and goes at the first jump.
class Hand : public Behaviour {
    SMASHWALL_COMPONENT(Hand)
  public:
    float Player2Y = 0.345f;

    void PlayerServingHandler(bool isPlayerOne, GameObject* player);
    void ServeHandler();
    void JumpHandler();
    const std::string& trigger() const { return _trigger; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    float _player1Y = -0.345f;
    std::string _trigger = "throw_ball_up";
};
