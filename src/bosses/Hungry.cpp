/*
 * Takes in a ball that hits the wall, hides it and gives it back after SpitDelay. Swallow freezes
 * the wall and schedules Spit, which moves the ball to a new height and launches it through
 * Canon::FireBall. That shared call also unfreezes the wall and raises Canon's OnShootBall, so
 * Spit does neither itself.
 */
#include "bosses/Hungry.h"

#include "bosses/Canon.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "rally/Ball.h"
#include "rally/BallHitWall.h"
#include "wall/WallFreeze.h"

#include <utility>

Hungry::Hungry() { RegisterInvoke("Spit", &Hungry::Spit); }

void Hungry::Start() { _animator = GetComponent<Animator>(); }

void Hungry::OnEnable() {
    _subs.Add(BallHitWall::OnBallHitWall, [this](GameObject* ball) { Swallow(ball); });
    _subs.Add(Ball::OnBallGone, [this](Ball* gone) {
        if (_ball && gone->gameObject() == _ball) DropBall();
    });
}

void Hungry::OnDisable() {
    _subs.Clear();
    // Without the subscription above a kept ball could be freed unseen.
    if (_ball) DropBall();
}

void Hungry::DropBall() {
    _ball = nullptr;
    // A Spit left pending would throw out the next swallowed ball before its full delay.
    CancelInvoke("Spit");
    WallFreeze::UnFreezeWall();
}

void Hungry::Swallow(GameObject* ball) {
    if (_ball || !ball) return;
    WallFreeze::FreezeWall();
    _ball = ball;
    if (ball)
        if (auto* r = ball->GetComponent<SpriteRenderer>()) r->SetEnabled(false);
    Invoke("Spit", SpitDelay);
    if (_animator) _animator->SetTrigger("swallow");
    if (StickSound) StickSound->Play();
}

void Hungry::Spit() {
    if (!_ball) return;
    // Cleared before the launch, so a new hit can be swallowed from then on.
    GameObject* ball = std::exchange(_ball, nullptr);
    float y = Random::Range(SpitLowestY, SpitHighestY);
    Vector3 p = ball->transform.position();
    // Must come before FireBall, which launches from the ball's current place.
    ball->transform.SetPosition({p.x, y, p.z});
    if (auto* r = ball->GetComponent<SpriteRenderer>()) r->SetEnabled(true);
    // With the default SpitForce the ball leaves at (-10, 0), level and towards the player.
    Canon::FireBall(Vector2{-1, 0} * SpitForce, ball->GetComponent<Ball>());
    if (_animator) _animator->SetTrigger("spit");
    if (ShootSound) ShootSound->Play();
}

void Hungry::RemapReferences(const CloneMap& map) {
    map.Remap(ShootSound);
    map.Remap(StickSound);
    map.Remap(_ball);
}
