#pragma once
#include "engine/animation/StateMachineBehaviour.h"

class Player;

// On the bat's resting state: the ball coming back lifts the bat.
class BatResting : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(BatResting)
  public:
    void BallNearHandler();
    bool active() const { return _active; }

    void OnEnable() override;
    void OnDisable() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) override;

  private:
    bool _active = false;
    Player* _player = nullptr;
    Animator* _animator = nullptr;
};
