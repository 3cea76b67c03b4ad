/*
 * Passes each ball contact on as a static event carrying the ball's object; objects without the
 * "ball" tag are ignored.
 */
#include "rally/BallHitWall.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { BallHitWall::OnBallHitWall.Clear(); });
} // namespace

void BallHitWall::OnCollisionEnter2D(const Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("ball"))
        OnBallHitWall.Raise(collision.gameObject);
}
