#include "bosses/CurveGravity.h"

#include "bosses/BossLevel.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "rally/Ball.h"
#include "rally/BallHitWall.h"

void CurveGravity::OnEnable() {
    _subs.Add(BossLevel::OnNewBall, [this](GameObject* ball) { TakeBall(ball); });
    _subs.Add(BallHitWall::OnBallHitWall, [this](GameObject*) { Curve(); });
    _subs.Add(Ball::OnHitBat, [this](int, Transform*) { Straighten(); });
}

void CurveGravity::OnDisable() { _subs.Clear(); }

void CurveGravity::TakeBall(GameObject* ball) {
    Ball = ball ? ball->GetComponent<::Ball>() : nullptr;
    if (!Ball) return;
    _normalGravity = Ball->GravityAfterServe;
    _ballBody = Ball->GetComponent<Rigidbody2D>();
    _normalMaxVelocityX = Ball->MaxVelocityX;
}

void CurveGravity::Curve() {
    if (!Ball) return;
    if (_ballBody) _ballBody->SetGravityScale(Gravity);
    // From the cached cap, so a second bounce without a hit does not slow the ball again.
    Ball->MaxVelocityX = _normalMaxVelocityX * BallSlowDownFactor;
}

void CurveGravity::Straighten() {
    if (!Ball) return;
    if (_ballBody) _ballBody->SetGravityScale(_normalGravity);
    Ball->MaxVelocityX = _normalMaxVelocityX;
}

void CurveGravity::OnDestroy() {
    // The ball leaves the fight with its normal values, unless the scene is going and took it first.
    if (!Ball || !World::Current()) return;
    for (const auto& o : World::Current()->objects())
        if (o.get() == Ball->gameObject()) {
            if (!o->isDestroyed()) Straighten();
            return;
        }
}

void CurveGravity::RemapReferences(const CloneMap& map) {
    map.Remap(Ball);
    map.Remap(_ballBody);
}
