#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// A trigger area on the character: the ball entering it starts a swing. One report blocks every whack
// trigger for BlockTime.
class WhackTrigger : public Behaviour {
    SMASHWALL_COMPONENT(WhackTrigger)
  public:
    WhackTrigger();

    static constexpr float BlockTime = 0.4f;
    static inline Event<> OnBallCollision;

    void BlockCollisions();
    void AllowCollisions();
    bool allowCollision() const { return _allowCollision; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    bool _allowCollision = true;
};
