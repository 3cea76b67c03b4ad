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

Hungry::Hungry() { RegisterInvoke("Spit", &Hungry::Spit); }

void Hungry::Start() { _animator = GetComponent<Animator>(); }

void Hungry::OnEnable() {
    _subs.Add(BallHitWall::OnBallHitWall, [this](GameObject* ball) { Swallow(ball); });
}

void Hungry::OnDisable() { _subs.Clear(); }

void Hungry::Swallow(GameObject* ball) {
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
    float y = Random::Range(SpitLowestY, SpitHighestY);
    Vector3 p = _ball->transform.position();
    _ball->transform.SetPosition({p.x, y, p.z});
    if (auto* r = _ball->GetComponent<SpriteRenderer>()) r->SetEnabled(true);
    Canon::FireBall(Vector2{-1, 0} * SpitForce, _ball->GetComponent<Ball>());
    if (_animator) _animator->SetTrigger("spit");
    if (ShootSound) ShootSound->Play();
}

void Hungry::RemapReferences(const CloneMap& map) {
    map.Remap(ShootSound);
    map.Remap(StickSound);
    map.Remap(_ball);
}
