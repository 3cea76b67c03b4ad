/*
 * Reports the ball's entry through a static event that every enabled trigger also listens to, so
 * one report blocks them all, the sender included. A timed call by name lifts the block.
 */
#include "rally/WhackTrigger.h"

#include "engine/physics/Collider2D.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"

namespace {
// When the last swing's block ends, so that a trigger enabled during a block joins it.
double g_blockedUntil = -1;
StaticReset::Entry g_reset([] {
    WhackTrigger::OnBallCollision.Clear();
    g_blockedUntil = -1;
});
} // namespace

WhackTrigger::WhackTrigger() { RegisterInvoke("AllowCollisions", &WhackTrigger::AllowCollisions); }

void WhackTrigger::OnEnable() {
    _subs.Add(OnBallCollision, [this] { BlockCollisions(); });
    double now = Time::time();
    // Enabled at 10.1 with a block until 10.4, the trigger waits only the remaining 0.3 s.
    if (now < g_blockedUntil && _allowCollision) {
        _allowCollision = false;
        Invoke("AllowCollisions", float(g_blockedUntil - now));
    }
}

void WhackTrigger::OnDisable() { _subs.Clear(); }

void WhackTrigger::OnTriggerEnter2D(Collider2D* other) {
    if (!isActiveAndEnabled() || !other || !other->CompareTag("ball") || !_allowCollision) return;
    OnBallCollision.Raise();
}

void WhackTrigger::BlockCollisions() {
    _allowCollision = false;
    g_blockedUntil = Time::time() + BlockTime;
    // A timer left from an earlier block would otherwise end this one too soon.
    CancelInvoke("AllowCollisions");
    Invoke("AllowCollisions", BlockTime);
}

void WhackTrigger::AllowCollisions() { _allowCollision = true; }
