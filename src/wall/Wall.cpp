/*
 * Moves the wall by subtracting _force from its position on each physics step while _shouldMove is
 * set. Reaching MinX stops it and starts a timed wait that ends in OnEnableExploder. Being put
 * back at _maxX, which other code does, arms the next advance.
 */
#include "wall/Wall.h"

#include "bosses/BossLevel.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/StaticReset.h"
#include "rally/Ball.h"
#include "wall/WallFreeze.h"

namespace {
// A static event outlives the walls and listeners of a scene, so its subscriptions are cleared
// through the reset registry.
StaticReset::Entry g_reset([] { Wall::OnEnableExploder.Clear(); });
}

void Wall::Awake() {
    _rigidbody = GetComponent<Rigidbody2D>();
    _animator = GetComponent<Animator>();
}

void Wall::OnEnable() {
    _subs.Add(Ball::OnHitBat, [this](int combo, Transform* ball) { StartMoving(combo, ball); });
    _subs.Add(WallFreeze::OnFreezeWall, [this] { StopMoving(); });
    _subs.Add(WallFreeze::OnUnfreezeWall, [this] { ContinueMoving(); });
    _subs.Add(BossLevel::OnBossLevelStart, [this](Boss, bool) { IncreaseWallSpeedForBossLevel(); });
}

void Wall::OnDisable() { _subs.Clear(); }

void Wall::Start() {
    _maxX = x();
    _force = {ForwardSpeed, 0};
}

float Wall::x() const { return _rigidbody ? _rigidbody->position().x : transform().position().x; }

void Wall::StartMoving(int /*whackcombocouter*/, Transform* /*ball*/) { _shouldMove = true; }
void Wall::StopMoving() { _shouldMove = false; }
void Wall::ContinueMoving() { _shouldMove = true; }
// A running advance keeps its pace: _force takes the new speed only when FixedUpdate next finds
// the wall at _maxX.
void Wall::IncreaseWallSpeedForBossLevel() { ForwardSpeed *= BossLevelSpeedIncreaseFactor; }

void Wall::FixedUpdate() {
    if (!_shouldMove) return;
    float px = x();
    // _goingBack lets this branch run once per arrival; without it every step at MinX would start
    // another wait.
    if (px <= MinX && !_goingBack) {
        _goingBack = true;
        _force = Vector2::zero();
        // Raised before the coroutine reads it, so a TimeInMin of 2 gives waits of 3, then 4.5
        // seconds. The speed goes from 0.05 to 0.06 for the next advance.
        TimeInMin *= 1.5f;
        ForwardSpeed *= 1.2f;
        StartCoroutine(DelayedEnableExploding());
    } else if (px >= _maxX) {
        _goingBack = false;
        _force = {ForwardSpeed, 0};
    }
    if (_rigidbody) {
        _rigidbody->SetPosition(_rigidbody->position() - _force);
    } else {
        Vector3 p = transform().position();
        transform().SetPosition({p.x - _force.x, p.y - _force.y, p.z});
    }
}

Coroutine Wall::DelayedEnableExploding() {
    co_await WaitForSeconds{TimeInMin};
    if (_animator) _animator->SetTrigger("allow_explode");
    OnEnableExploder.Raise();
}
