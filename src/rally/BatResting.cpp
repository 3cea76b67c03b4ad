/*
 * Forwards the ball-near event to the player, but only while the bat's resting state is active.
 * The subscription outlasts the state, so the flag set on entry and exit does the filtering.
 */
#include "rally/BatResting.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "rally/BatLiftTrigger.h"
#include "rally/Player.h"

void BatResting::OnEnable() {
    _subs.Add(BatLiftTrigger::OnBallNear, [this] { BallNearHandler(); });
}

void BatResting::OnDisable() { _subs.Clear(); }

void BatResting::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    _active = true;
    _animator = &animator;
    _player = animator.GetComponent<Player>();
}

void BatResting::OnStateExit(Animator&, const AnimatorStateInfo&, int) { _active = false; }

void BatResting::BallNearHandler() {
    if (_active && _player) _player->BallNear();
}
