#include "bosses/BallHitPredictor.h"

#include "engine/core/CloneMap.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/StaticReset.h"
#include "rally/Ball.h"
#include "rally/Player.h"

namespace {
StaticReset::Entry g_reset([] { BallHitPredictor::OnPredictBallHitPortal.Clear(); });
} // namespace

void BallHitPredictor::Start() { _rigidbody2D = GetComponent<Rigidbody2D>(); }

void BallHitPredictor::OnEnable() {
    _subs.Add(Ball::OnVelocityChange, [this] { Predict(); });
    _subs.Add(Player::OnServe, [this] { Predict(); });
}

void BallHitPredictor::OnDisable() { _subs.Clear(); }

void BallHitPredictor::Predict() {
    // The ball carries the predictor in every game; only a portals fight listens.
    if (!OnPredictBallHitPortal.HasListeners()) return;
    if (!_rigidbody2D) _rigidbody2D = GetComponent<Rigidbody2D>();
    if (!_rigidbody2D || !PortalLayer) return;
    Vector2 d = _rigidbody2D->velocity();
    if (d.x == 0 && d.y == 0) d = {0, 1}; // a ball at rest goes up at the serve
    if (RaycastHit2D hit = Physics2D::Raycast(_rigidbody2D->position(), d, -1, PortalLayer))
        OnPredictBallHitPortal.Raise(hit.point.x);
}

// The spare ball is a clone: it predicts from its own body, also before its first frame.
void BallHitPredictor::RemapReferences(const CloneMap& map) { map.Remap(_rigidbody2D); }
