/*
 * Checks in every Update whether one of this object's colliders touches the ball and passes a
 * touch on as one bat hit. The static event then blocks all enabled boxes for BlockTime, so a
 * touch that lasts several frames or reaches several boxes counts once.
 */
#include "rally/BallCollideBox.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "rally/Ball.h"
#include "rally/Player.h"

namespace {
// When the last hit's block ends: a hit box that becomes active during a block (the body boxes switched
// on by the first hit) joins it instead of counting the same touch again.
double g_blockedUntil = -1;
StaticReset::Entry g_reset([] {
    BallCollideBox::OnBallCollision.Clear();
    g_blockedUntil = -1;
});
} // namespace

BallCollideBox::BallCollideBox() { RegisterInvoke("AllowCollisions", &BallCollideBox::AllowCollisions); }

void BallCollideBox::Awake() { _player = GetComponentInParent<Player>(true); }

void BallCollideBox::OnEnable() {
    _subs.Add(OnBallCollision, [this] { BlockCollisions(); });
    double now = Time::time();
    // Waits only for the rest of the block: if it ends at 10.3 and the time is 10.1, collisions
    // are allowed again after 0.2 seconds.
    if (now < g_blockedUntil && _allowCollision) {
        _allowCollision = false;
        Invoke("AllowCollisions", float(g_blockedUntil - now));
    }
}

void BallCollideBox::OnDisable() { _subs.Clear(); }

void BallCollideBox::Start() { _colliders = gameObject()->GetComponents<Collider2D>(); }

void BallCollideBox::Update() {
    if (!Ball || !_allowCollision) return;
    for (Collider2D* c : _colliders) {
        if (!c->IsTouching(Ball)) continue;
        // Raised before the hit, so this box is blocked and g_blockedUntil is set by the time
        // CollideWithBat can switch on further boxes.
        OnBallCollision.Raise();
        if (::Ball* ball = Ball->GetComponentInParent<::Ball>(true)) ball->CollideWithBat(_player);
        return;
    }
}

void BallCollideBox::BlockCollisions() {
    _allowCollision = false;
    g_blockedUntil = Time::time() + BlockTime;
    // A release still pending from an earlier block would end the new one too soon.
    CancelInvoke("AllowCollisions");
    Invoke("AllowCollisions", BlockTime);
}

void BallCollideBox::AllowCollisions() { _allowCollision = true; }

void BallCollideBox::RemapReferences(const CloneMap& map) {
    map.Remap(Ball);
    map.Remap(_player);
    for (Collider2D*& c : _colliders)
        map.Remap(c);
}
