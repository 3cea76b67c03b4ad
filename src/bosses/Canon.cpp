/*
 * Holds a ball that strikes the boss and shoots it off again. A collision leads to Catch, which
 * keeps the ball in _ball, freezes the wall and starts the arrow; the arrow's direction event
 * comes back to FireBall, which launches the ball and unfreezes the wall. A set _ball means a hold
 * is on, and each hold ends once, by a shot or by DropHold.
 */
#include "bosses/Canon.h"

#include "bosses/CanonArrow.h"
#include "bosses/CanonHolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/system/StaticReset.h"
#include "rally/Ball.h"
#include "wall/WallFreeze.h"

#include <utility>

namespace {
StaticReset::Entry g_reset([] {
    Canon::OnHoldBall.Clear();
    Canon::OnShootBall.Clear();
});

// How far towards the player a fired ball starts from where it was held.
constexpr float ClearOfTheBoss = 0.1f;
} // namespace

void Canon::OnEnable() {
    _subs.Add(CanonArrow::OnDirectionSelected, [this](Vector2 direction) { FireBall(direction); });
    _subs.Add(::Ball::OnBallGone, [this](::Ball* gone) {
        // The event reports whichever ball has gone; only the held one ends the hold.
        if (gone == _ball) DropHold();
    });
}

void Canon::OnDisable() {
    _subs.Clear();
    // Without the subscription above a kept ball could be freed unseen.
    if (_ball) DropHold();
}

void Canon::OnCollisionEnter2D(const Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("ball")) Catch(collision.gameObject);
}

void Canon::Catch(GameObject* ballObj) {
    auto* caught = ballObj->GetComponent<::Ball>();
    if (_ball || !caught) return;
    _ball = caught;
    const float y = ballObj->transform.position().y;
    // Arrow and holder keep their own x and take the ball's height, before the arrow starts to
    // swing.
    for (Component* part : {static_cast<Component*>(CanonArrow), static_cast<Component*>(CanonHolder)}) {
        if (!part) continue;
        Vector3 p = part->transform().position();
        part->transform().SetPosition({p.x, y, 0});
    }
    if (CanonArrow) CanonArrow->MoveArrow();
    WallFreeze::FreezeWall();
    OnHoldBall.Raise();
    if (StickSound) StickSound->Play();
}

void Canon::DropHold() {
    _ball = nullptr;
    // A pending aim left running could fire a ball caught later too early.
    if (CanonArrow) CanonArrow->CancelAim();
    if (CanonHolder && CanonHolder->Holder) CanonHolder->Holder->SetActive(false);
    WallFreeze::UnFreezeWall();
}

void Canon::FireBall(Vector2 direction) {
    // The direction event is static, so it can arrive while this cannon holds nothing.
    if (!_ball) return;
    ::Ball* ball = std::exchange(_ball, nullptr);
    FireBall(direction * Force, ball);
    if (ShootSound) ShootSound->Play();
}

void Canon::FireBall(Vector2 velocity, ::Ball* ball) {
    if (!ball) return;
    Vector3 p = ball->transform().position();
    // The player's side is towards lower x: a ball held at x 5 starts from 4.9.
    ball->transform().SetPosition({p.x - ClearOfTheBoss, p.y, 0});
    ball->SetVelocity(velocity);
    WallFreeze::UnFreezeWall();
    OnShootBall.Raise();
}

void Canon::RemapReferences(const CloneMap& map) {
    map.Remap(CanonArrow);
    map.Remap(CanonHolder);
    map.Remap(ShootSound);
    map.Remap(StickSound);
    map.Remap(_ball);
}
