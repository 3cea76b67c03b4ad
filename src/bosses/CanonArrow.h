#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

class Animator;
class SpriteRenderer;

// The cannon's aiming arrow: it swings while the cannon holds the ball, stops at a random moment and,
// half a second later, names the direction the ball is fired in.
class CanonArrow : public Behaviour {
    SMASHWALL_COMPONENT(CanonArrow)
  public:
    using DirectionSelected = Event<Vector2>;
    static inline DirectionSelected OnDirectionSelected;

    SpriteRenderer* ArrowSprite = nullptr;

    CanonArrow();
    void MoveArrow();
    void StopMoving();
    void SelectDirection();
    // Drops an aim under way (the held ball went away): no direction is named for it.
    void CancelAim();

    void Start() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    Animator* _animator = nullptr;
};
