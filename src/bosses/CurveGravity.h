#pragma once
#include "engine/core/Behaviour.h"

class Ball;
class Rigidbody2D;

// The bender: a ball bounced off the boss flies back under another gravity and a lower speed cap until
// the player hits it again.
class CurveGravity : public Behaviour {
    SMASHWALL_COMPONENT(CurveGravity)
  public:
    ::Ball* Ball = nullptr; // the ball in play, taken from BossLevel.OnNewBall
    float Gravity = 1;
    float BallSlowDownFactor = 1;

    void TakeBall(GameObject* ball);
    void Curve();
    void Straighten();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    Rigidbody2D* _ballBody = nullptr;
    float _normalGravity = 1;
    float _normalMaxVelocityX = 0;
};
