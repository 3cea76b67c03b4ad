#pragma once
#include "engine/core/Behaviour.h"

// Where the ball waits for the serve: moves its object to the serving player's start point.
class BallStart : public Behaviour {
    SMASHWALL_COMPONENT(BallStart)
  public:
    Transform* PlayerOneStart = nullptr;
    Transform* PlayerTwoStart = nullptr;

    void PlayerServingHandler(bool isPlayerOne, GameObject* player);

    void OnEnable() override;
    void OnDisable() override;
};
