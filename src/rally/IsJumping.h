#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Event.h"

class Player;
class Transform;

// On the jump states: a hit here is made in the air; the character lands once it touches the ground
// again, but not in the first 0.2 s after take-off.
class IsJumping : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(IsJumping)
  public:
    using HitBallInAirAction = Event<Transform*>;
    static inline HitBallInAirAction OnHitBallInAir;

    bool CheckGround = false; // the ground check may start

    void BallHitBatHandler(int whackcombocouter, Transform* ball);
    void HandleWhack();
    bool active() const { return _active; }

    void OnEnable() override;
    void OnDisable() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;

  private:
    bool _active = false;
    Player* _player = nullptr;
    Animator* _animator = nullptr;
};
