#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

class AudioSource;
class Ball;
class CanonArrow;
class CanonHolder;

// The cannon boss: it holds the ball where it struck, lets its arrow swing and fires the ball along it.
// The ball must be sticky in this fight, so that it stops dead on the boss. It holds one ball at a time:
// catches while it holds are ignored, and a hold whose ball goes away ends without a shot.
class Canon : public Behaviour {
    SMASHWALL_COMPONENT(Canon)
  public:
    using HoldBall = Event<>;
    using ShootBall = Event<>;
    static inline HoldBall OnHoldBall;
    static inline ShootBall OnShootBall; // also raised by the hungry boss's spit

    ::CanonArrow* CanonArrow = nullptr;
    ::CanonHolder* CanonHolder = nullptr;
    float Force = 10;
    AudioSource* ShootSound = nullptr;
    AudioSource* StickSound = nullptr;

    void FireBall(Vector2 direction);
    // Launches any ball from where it is, a little towards the player, clear of the boss.
    static void FireBall(Vector2 velocity, ::Ball* ball);

    ::Ball* ball() const { return _ball; }

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void Catch(GameObject* ballObj);
    void DropHold();

    ::Ball* _ball = nullptr;
};
