#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

// A trigger area in the field: the ball coming back through it lifts the bat. One report blocks every
// lift trigger for BlockTime.
class BatLiftTrigger : public Behaviour {
    SMASHWALL_COMPONENT(BatLiftTrigger)
  public:
    BatLiftTrigger();

    static constexpr float BlockTime = 0.4f;
    static inline Event<> OnBallCollision;
    static inline Event<> OnBallNear;

    void BlockCollisions();
    void AllowCollisions();
    bool allowCollision() const { return _allowCollision; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    bool _allowCollision = true;
};
