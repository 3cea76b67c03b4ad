/*
 * Filters the ball's general bat-hit event down to hits made during a ground swing, using a flag
 * that state entry sets and state exit clears.
 */
#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Event.h"

class Transform;

// On the ground-swing states: a hit here is made on the ground.
class IsWhackingOnGround : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(IsWhackingOnGround)
  public:
    using HitBallOnGroundAction = Event<>;
    // Carries no ball, unlike the air-hit events; a listener that needs the ball must find it
    // another way.
    static inline HitBallOnGroundAction OnHitBallOnGround;

    void BallHitBatHandler(int whackcombocouter, Transform* ball);
    bool active() const { return _active; }

    void OnEnable() override;
    void OnDisable() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;

  private:
    bool _active = false;
};
