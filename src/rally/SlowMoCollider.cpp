/*
 * When the ball enters, announces slow motion, plays its sound, sets the global time scale and
 * slows the ball.
 */
#include "rally/SlowMoCollider.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"

namespace {
StaticReset::Entry g_reset([] { SlowMoCollider::OnSlowMo.Clear(); });
} // namespace

void SlowMoCollider::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("ball")) return;
    Log::Message("slomo collider");
    OnSlowMo.Raise();
    if (SlowMoSound) SlowMoSound->Play();
    Time::timeScale = TimeScale;
    // BallSlowDown is a divisor: 2 halves the velocity, 1 keeps it, and 0 skips the step.
    if (Rigidbody2D* body = other->attachedRigidbody(); body && BallSlowDown != 0)
        body->SetVelocity(body->velocity() / BallSlowDown);
}
