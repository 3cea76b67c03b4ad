/*
 * Runs the explosion as a sequence: Wall's event allows it, a qualifying smash starts slow motion
 * and makes the collider a trigger, and the ball entering that trigger sets it off. _allowExplode
 * guards both the smash and the explosion. A requested delay uses up one ball contact without an
 * explosion and leaves the end of the slow motion to a listener.
 */
#include "wall/WallExploder.h"

#include "bosses/Cerberus.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "rally/IsLanding.h"
#include "rally/IsWhackingOnGround.h"
#include "revive/PowerUps.h"
#include "scoring/BottomSmashChecker.h"
#include "wall/Wall.h"

namespace {
StaticReset::Entry g_reset([] {
    WallExploder::OnCanExplode.Clear();
    WallExploder::OnNotCanExplode.Clear();
    WallExploder::OnPrepareToExplode.Clear();
    WallExploder::OnExplode.Clear();
    WallExploder::OnDelayedExplode.Clear();
});

constexpr float SlowMoTimeScale = 0.25f;
} // namespace

void WallExploder::Awake() {
    // Taken while time runs normally; every slowdown and restore is computed from this value.
    _origFixedDeltaTime = Time::fixedDeltaTime;
    _collider = GetComponent<Collider2D>();
}

void WallExploder::OnEnable() {
    _subs.Add(Wall::OnEnableExploder, [this] { EnableExploding(); });
    _subs.Add(BottomSmashChecker::OnBottomSmash, [this] { PrepareToExplode(); });
    _subs.Add(BottomSmashChecker::OnNormalSmash, [this] { PrepareToExplodeIfSuperBall(); });
    _subs.Add(IsWhackingOnGround::OnHitBallOnGround, [this] { PrepareToExplodeIfSuperBall(); });
    _subs.Add(IsLanding::OnPlayerLanded, [this] { StopSlowMoOnLand(); });
    _subs.Add(Cerberus::OnDelayExplode, [this] { DelayExplode(); });
}

void WallExploder::OnDisable() { _subs.Clear(); }

// A game can end in a slow motion that its character's landing would have ended: the next scene must not
// take the slowed step for the normal one.
void WallExploder::OnDestroy() {
    // Time is global, so it is restored only if this wall slowed it.
    if (_isSlowMo) StopSlowMo();
}

void WallExploder::EnableExploding() {
    _allowExplode = true;
    OnCanExplode.Raise();
}

void WallExploder::DisableExploding() {
    SetPassable(false);
    _allowExplode = false;
    OnNotCanExplode.Raise();
}

void WallExploder::PrepareToExplode() {
    if (!_allowExplode) return;
    Time::timeScale = SlowMoTimeScale;
    // The physics step shrinks with the time scale, so the number of steps per real second stays
    // the same: 0.02 becomes 0.005. Starting from the saved step keeps repeated smashes from
    // shrinking it further.
    Time::fixedDeltaTime = _origFixedDeltaTime * SlowMoTimeScale;
    _isSlowMo = true;
    SetPassable(true);
    OnPrepareToExplode.Raise();
}

void WallExploder::PrepareToExplodeIfSuperBall() {
    if (PowerUps::Instance && PowerUps::Instance->IsPowerUpActive(PowerUps::Type::SuperBall))
        PrepareToExplode();
}

void WallExploder::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->CompareTag("ball")) Explode(other);
}

void WallExploder::Explode(Collider2D* ballCollider2D) {
    if (!_allowExplode) return;
    // Checked before any effect, so a delayed contact plays no boom and raises no OnExplode.
    if (_delayExplode) {
        DelayExplosion();
        return;
    }
    StopSlowMo();
    if (WallBoomPrefab && ballCollider2D) Instantiate(WallBoomPrefab, ballCollider2D->transform().position());
    if (BoomSound) BoomSound->Play();
    // Listeners run while allowExplode() is still true; OnNotCanExplode follows from
    // DisableExploding.
    OnExplode.Raise();
    DisableExploding();
}

void WallExploder::DelayExplode() {
    _delayExplode = true;
    // Landing must not end the slow motion now; StopSlowMo sets the flag again.
    _stopSlowMoOnLand = false;
}

void WallExploder::DelayExplosion() {
    // The delay holds for one contact. _allowExplode stays set, so another smash can still lead to
    // an explosion.
    _delayExplode = false;
    SetPassable(false);
    // Without a listener nobody would call the callback, and the game would stay slow.
    if (OnDelayedExplode.HasListeners())
        OnDelayedExplode.Raise([this] { StopSlowMo(); });
    else
        StopSlowMo();
}

void WallExploder::StopSlowMo() {
    Time::timeScale = 1;
    Time::fixedDeltaTime = _origFixedDeltaTime;
    _stopSlowMoOnLand = true;
    _isSlowMo = false;
}

void WallExploder::StopSlowMoOnLand() {
    if (_stopSlowMoOnLand && _isSlowMo) StopSlowMo();
}

void WallExploder::SetPassable(bool passable) {
    if (_collider) _collider->SetIsTrigger(passable);
}

void WallExploder::RemapReferences(const CloneMap& map) { map.Remap(BoomSound); }
