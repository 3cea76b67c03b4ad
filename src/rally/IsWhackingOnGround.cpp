/*
 * Passes the ball's bat hits on as ground hits while a ground-swing state is active.
 */
#include "rally/IsWhackingOnGround.h"

#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "rally/Ball.h"

namespace {
// Drops the listeners of the static event on a reset, as they would otherwise stay registered.
StaticReset::Entry g_reset([] { IsWhackingOnGround::OnHitBallOnGround.Clear(); });
} // namespace

void IsWhackingOnGround::OnEnable() {
    _subs.Add(Ball::OnHitBat, [this](int c, Transform* b) { BallHitBatHandler(c, b); });
}

void IsWhackingOnGround::OnDisable() { _subs.Clear(); }

void IsWhackingOnGround::OnStateEnter(Animator&, const AnimatorStateInfo&, int) { _active = true; }
void IsWhackingOnGround::OnStateExit(Animator&, const AnimatorStateInfo&, int) { _active = false; }

void IsWhackingOnGround::BallHitBatHandler(int, Transform*) {
    // Hits made in other states arrive here too and are dropped.
    if (!_active) return;
    Log::Message("OnHitBallOnGround");
    OnHitBallOnGround.Raise();
}
