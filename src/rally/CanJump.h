#pragma once
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/math/Vector2.h"

class Player;

// On the states in which a tap may serve or jump, and a swing may start.
class CanJump : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(CanJump)
  public:
    bool CancelWhackFinishOnJump = false;
    // A jump tapped during a swing: the swing's end must not finish the next swing too.
    static inline bool IgnoreWhackFinish = false;

    void HandleTap(Vector2 pos);
    bool DidPlayerTap(Vector2 tapPos) const;
    void HandleWhack();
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
