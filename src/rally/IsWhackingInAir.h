/*
 * Filters the ball's general bat-hit event down to hits made during an air swing, using a flag
 * that state entry sets and state exit clears.
 */
#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Event.h"

class Transform;

// On the air-swing states: a hit here is made in the air.
class IsWhackingInAir : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(IsWhackingInAir)
  public:
    using HitBallInAirAction = Event<Transform*>;
    // Separate from the event of the same name in IsJumping; a listener to one hears nothing from
    // the other.
    static inline HitBallInAirAction OnHitBallInAir;

    void BallHitBatHandler(int whackcombocouter, Transform* ball);
    bool active() const { return _active; }

    void OnEnable() override;
    void OnDisable() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;

  private:
    bool _active = false;
};
