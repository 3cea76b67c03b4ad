/*
 * Handles the time in the air: bat hits are reported as air hits, whack reports start a swing, and
 * touching the ground fires the Ground trigger. All of it depends on the state being active.
 */
#include "rally/IsJumping.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "rally/WhackTrigger.h"

namespace {
StaticReset::Entry g_reset([] { IsJumping::OnHitBallInAir.Clear(); });
} // namespace

void IsJumping::OnEnable() {
    _subs.Add(Ball::OnHitBat, [this](int c, Transform* b) { BallHitBatHandler(c, b); });
    _subs.Add(WhackTrigger::OnBallCollision, [this] { HandleWhack(); });
}

void IsJumping::OnDisable() { _subs.Clear(); }

void IsJumping::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    _active = true;
    _animator = &animator;
    _player = animator.GetComponent<Player>();
    // Cleared on every entry, before the coroutine gets this object: a true left over from the
    // last jump would land the character at take-off, while still on the ground.
    CheckGround = false;
    if (_player) _player->StartCoroutine(_player->CheckGround(this));
}

void IsJumping::OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) {
    // Polled on each state update, so the landing is noticed on the first update with both the
    // flag set and the ground touched.
    if (CheckGround && _player && _player->IsOnGround()) animator.SetTrigger(Player::Trigger::Ground);
}

void IsJumping::OnStateExit(Animator&, const AnimatorStateInfo&, int) { _active = false; }

void IsJumping::BallHitBatHandler(int, Transform* ball) {
    if (!_active) return;
    Log::Message("OnHitBallInAir");
    OnHitBallInAir.Raise(ball);
}

void IsJumping::HandleWhack() {
    if (_active && _player) _player->Whack();
}
