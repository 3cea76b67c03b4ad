/*
 * Reports a returning ball through two static events and then blocks all enabled triggers for a
 * while. The raising trigger is blocked through its own subscription too.
 */
#include "rally/BatLiftTrigger.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"

namespace {
double g_blockedUntil = -1;
StaticReset::Entry g_reset([] {
    BatLiftTrigger::OnBallCollision.Clear();
    BatLiftTrigger::OnBallNear.Clear();
    g_blockedUntil = -1;
});
} // namespace

BatLiftTrigger::BatLiftTrigger() { RegisterInvoke("AllowCollisions", &BatLiftTrigger::AllowCollisions); }

void BatLiftTrigger::OnEnable() {
    _subs.Add(OnBallCollision, [this] { BlockCollisions(); });
    // A trigger enabled during a block missed the event, so it waits out the rest: enabled at 10.3
    // with the block ending at 10.4, it waits 0.1 s.
    double now = Time::time();
    if (now < g_blockedUntil && _allowCollision) {
        _allowCollision = false;
        Invoke("AllowCollisions", float(g_blockedUntil - now));
    }
}

void BatLiftTrigger::OnDisable() { _subs.Clear(); }

void BatLiftTrigger::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("ball") || !_allowCollision) return;
    Rigidbody2D* body = other->attachedRigidbody();
    // Only a ball on its way back lifts the bat.
    if (body && body->velocity().x > 0) return;
    OnBallCollision.Raise();
    OnBallNear.Raise();
}

void BatLiftTrigger::BlockCollisions() {
    _allowCollision = false;
    g_blockedUntil = Time::time() + BlockTime;
    // Drops a release still pending from an earlier block, which would end this one early.
    CancelInvoke("AllowCollisions");
    Invoke("AllowCollisions", BlockTime);
}

void BatLiftTrigger::AllowCollisions() { _allowCollision = true; }
