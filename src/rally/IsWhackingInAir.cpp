/*
 * Passes the ball's bat hits on as air hits while an air-swing state is active.
 */
#include "rally/IsWhackingInAir.h"

#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "rally/Ball.h"

namespace {
// The event is static and outlives the objects listening to it, so a reset has to drop its
// listeners.
StaticReset::Entry g_reset([] { IsWhackingInAir::OnHitBallInAir.Clear(); });
} // namespace

void IsWhackingInAir::OnEnable() {
    _subs.Add(Ball::OnHitBat, [this](int c, Transform* b) { BallHitBatHandler(c, b); });
}

void IsWhackingInAir::OnDisable() { _subs.Clear(); }

void IsWhackingInAir::OnStateEnter(Animator&, const AnimatorStateInfo&, int) { _active = true; }
void IsWhackingInAir::OnStateExit(Animator&, const AnimatorStateInfo&, int) { _active = false; }

void IsWhackingInAir::BallHitBatHandler(int, Transform* ball) {
    // The subscription lasts as long as the behaviour is enabled, so hits outside the state are
    // dropped here.
    if (!_active) return;
    Log::Message("OnHitBallInAir");
    OnHitBallInAir.Raise(ball);
}
