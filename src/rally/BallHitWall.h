#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// On the wall: reports the ball hitting it.
class BallHitWall : public Behaviour {
    SMASHWALL_COMPONENT(BallHitWall)
  public:
    using BallHitWallAction = Event<GameObject*>;
    static inline BallHitWallAction OnBallHitWall;

    void OnCollisionEnter2D(const Collision2D& collision) override;
};
