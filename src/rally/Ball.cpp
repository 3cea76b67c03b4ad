/*
 * Carries the ball from its first frame through serve, hits, misses and revive, driven by events
 * it subscribes to while enabled. A hit sets the new velocity first, then raises the hit events,
 * and picks the trail last, because listeners may set the trail flags in between. A miss either
 * ends the ball or waits for the revive decision. The position constraint is what holds the ball
 * still, so a hit and SetVelocity both lift it before giving a speed.
 */
#include "rally/Ball.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "rally/BallTopSpeed.h"
#include "rally/Player.h"
#include "revive/PowerUps.h"
#include "revive/ReviveCountdown.h"
#include "revive/Reviver.h"
#include "scoring/BottomSmashCombo.h"
#include "wall/WallExploder.h"

#include <algorithm>
#include <cmath>

namespace {
StaticReset::Entry g_reset([] {
    Ball::OnVelocityChange.Clear();
    Ball::OnMiss.Clear();
    Ball::OnHitBat.Clear();
    Ball::OnAfterHitBatEvents.Clear();
    Ball::OnBallStart.Clear();
    Ball::OnBallAfterStart.Clear();
    Ball::OnSingularityTrail.Clear();
    Ball::OnBallGone.Clear();
});

// An index outside the list gives null, which Show ignores, so callers may use short or empty
// trail lists.
GameObject* At(const std::vector<GameObject*>& list, int i) {
    return i >= 0 && i < int(list.size()) ? list[size_t(i)] : nullptr;
}
} // namespace

// Invoke takes these names as strings, so they must match the ones used in OnTriggerEnter2D and
// BallMiss.
Ball::Ball() {
    RegisterInvoke("Freeze", &Ball::Freeze);
    RegisterInvoke("DestorySelf", &Ball::DestorySelf);
}

void Ball::Awake() {
    _rigidbody = GetComponent<Rigidbody2D>();
    _topSpeed = GetComponent<BallTopSpeed>();
}

void Ball::OnEnable() {
    _subs.Add(Player::OnPlayerServing, [this](bool p1, GameObject* p) { PlayerServingHandler(p1, p); });
    _subs.Add(BottomSmashCombo::OnBottomSmashCombo, [this](int combo) { TriggerRedTrail(combo); });
    _subs.Add(WallExploder::OnPrepareToExplode, [this] { ShowSingularityTrailIfSuperBall(); });
    _subs.Add(Reviver::OnGiveUp, [this] { BallMiss(); });
    _subs.Add(ReviveCountdown::OnReviveCountdownFinished, [this] { BallRevive(); });
}

void Ball::OnDisable() {
    _subs.Clear();
    OnBallGone.Raise(this);
}

void Ball::Start() {
    OnBallStart.Raise(GetComponent<SpriteRenderer>());
    if (_rigidbody) _rigidbody->AddForce({TestSpeed, 0}, ForceMode2D::Force);
    if (HasSingleTestTrail()) {
        Log::Error("TestTrail activated! Delete array before build!");
        Show(TestTrail[0], true);
    }
    OnBallAfterStart.Raise(gameObject());
}

void Ball::PlayerServingHandler(bool isPlayerOneTurn, GameObject*) {
    if (isPlayerOneTurn) return;
    // Player two serves downwards from the top of the field.
    Vector3 p = transform().position();
    transform().SetPosition({p.x, 0.5f, p.z});
    // Negating turns a scale of 1 into -1, which reverses the pull for this serve; the first hit
    // replaces it with GravityAfterServe.
    if (_rigidbody) _rigidbody->SetGravityScale(-_rigidbody->gravityScale());
}

void Ball::CollideWithBat(Player* player) {
    if (player) player->DropDown();
    HitBat(player);
    if (player && !Player::IsSinglePlayer) player->EndTurn(true);
    OnVelocityChange.Raise();
}

// With BumpVelocityX 8 and WhackForce 1.5, a ball arriving at -4 counts as -8 and leaves at 12,
// unless MaxVelocityX or the top speed is lower.
float Ball::ReboundVelocityX() const {
    float vx = _rigidbody ? _rigidbody->velocity().x : 0;
    // A slow ball counts as arriving at BumpVelocityX towards the player.
    float base = std::fabs(vx) > BumpVelocityX ? vx : -BumpVelocityX;
    float out = std::min(-(base * WhackForce), MaxVelocityX);
    if (_topSpeed) out = std::min(out, float(_topSpeed->GetTopSpeed()));
    return out;
}

// The lift follows the player's vertical direction: a roll of 3 gives 3 when rising and -3 when
// falling. A player at rest below -0.2 doubles the roll, so 3 gives 6, and that roll starts at 1
// so the ball surely goes up. No player means no lift.
float Ball::LiftVelocityY(Player* player) const {
    if (!player) return 0;
    Rigidbody2D* body = player->body();
    float vy = body ? body->velocity().y : 0;
    int s = vy > 0 ? 1 : (vy < 0 ? -1 : 0);
    if (s == 0) {
        if (player->transform().position().y < -0.2f)
            s = 2;
        else
            s = Random::Range(-1, 1) < 0 ? -1 : 0;
    }
    int r = s == 2 ? Random::Range(1, 5) : Random::Range(0, 5);
    return float(s * r);
}

void Ball::HitBat(Player* player) {
    // Must come before the new velocity, since a ball whose position is still constrained would
    // not move.
    Release();
    if (_rigidbody) {
        _rigidbody->SetGravityScale(GravityAfterServe);
        _rigidbody->SetVelocity({ReboundVelocityX(), LiftVelocityY(player)});
    }
    // Counted before the events, so listeners receive 1 for the first hit.
    ++_whackComboCounter;
    // Everything that classifies the hit runs inside OnHitBat, so the award after it sees this hit.
    if (OnHitBat.Raise(_whackComboCounter, &transform()))
        OnAfterHitBatEvents.Raise(_whackComboCounter, &transform());
    // Reads the trail flags that listeners may have set during the events above, so it has to
    // follow them.
    ChangeTrail();
    if (BallBumpSound) BallBumpSound->Play();
}

void Ball::SetVelocity(Vector2 velocity) {
    Release();
    if (_rigidbody) _rigidbody->SetVelocity(velocity);
    OnVelocityChange.Raise();
}

void Ball::FixedUpdate() {
    if (!_rigidbody) return;
    Vector2 v = _rigidbody->velocity();
    // Only y is limited here: -30 becomes -25 while x stays as it was.
    if (std::fabs(v.y) >= MaxVelocityY)
        _rigidbody->SetVelocity({v.x, v.y > 0 ? MaxVelocityY : -MaxVelocityY});
}

void Ball::OnCollisionEnter2D(const Collision2D& collision) {
    // A sticky stop returns early, so it plays no bump sound and raises no OnVelocityChange.
    if (IsSticky && collision.gameObject && collision.gameObject->CompareTag("wall")) {
        HoldStill();
        return;
    }
    if (BallBumpSound) BallBumpSound->Play();
    OnVelocityChange.Raise();
}

void Ball::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("miss_zone")) return;
    // With a reviver the miss stays open: OnGiveUp leads to BallMiss, and a finished countdown
    // leads to BallRevive.
    if (Player::IsSinglePlayer && Reviver) {
        Invoke("Freeze", 0.5f);
        Reviver->CheckRevive();
    } else {
        BallMiss();
    }
}

void Ball::BallMiss() {
    if (BallCollider) BallCollider->SetEnabled(false);
    // Without listeners the ball is not scheduled for deactivation.
    if (!OnMiss.HasListeners()) return;
    OnMiss.Raise();
    Log::Message("ball/miss");
    Invoke("DestorySelf", 0.5f);
}

// Stops speed and gravity but leaves the position unconstrained; HoldStill adds that. Release
// lifts only the constraint, and HitBat sets the gravity again.
void Ball::Freeze() {
    if (!_rigidbody) return;
    _rigidbody->SetVelocity({0, 0});
    _rigidbody->SetGravityScale(0);
}

void Ball::HoldStill() {
    Freeze();
    if (_rigidbody)
        _rigidbody->SetConstraints(_rigidbody->constraints() | RigidbodyConstraints2D::FreezePosition);
}

bool Ball::frozen() const {
    return _rigidbody && Has(_rigidbody->constraints(), RigidbodyConstraints2D::FreezePosition);
}

void Ball::Release() {
    if (_rigidbody)
        _rigidbody->SetConstraints(_rigidbody->constraints() & ~RigidbodyConstraints2D::FreezePosition);
}

void Ball::DestorySelf() { gameObject()->SetActive(false); }

void Ball::BallRevive() {
    if (_rigidbody) _rigidbody->SetBodyType(RigidbodyType2D::Kinematic);
    Vector3 p = transform().localPosition();
    transform().SetLocalPosition({-5.5f, 3, p.z});
    if (_rigidbody) _rigidbody->SetBodyType(RigidbodyType2D::Dynamic);
    // A hit without a player: a ball at rest leaves at the bump speed times WhackForce, within the
    // limits, with no lift. It also raises the hit count, which carries on from before the miss.
    HitBat(nullptr);
}

void Ball::Show(GameObject* obj, bool show) {
    if (obj) obj->SetActive(show);
}

void Ball::ChangeTrail() {
    if (HasSingleTestTrail()) {
        // Restart the test trail.
        Show(TestTrail[0], false);
        Show(TestTrail[0], true);
        return;
    }
    if (DisableTrails) return;
    if (_isSingularityTrail) {
        // Switched on during this same hit: it stays for this hit's flight.
        _isSingularityTrail = false;
        return;
    }
    // Hides the trails of the last hit before choosing, so that they do not overlap the new one.
    Show(At(Trails, _prevTrail), false);
    Show(At(RedTrails, _redTrailNum), false);
    Show(SingularityTrail, false);
    if (_isRedTrail) {
        Show(At(RedTrails, _redTrailNum), true);
        _isRedTrail = false;
    } else {
        int i = NextTrail();
        _prevTrail = i;
        Show(At(Trails, i), true);
    }
}

// The first five hits step through indices 0 to 4. Later hits pick near the end of the list: with
// 10 trails, a roll of 1 gives index 8.
int Ball::NextTrail() {
    int n = _whackComboCounter;
    int i = n <= 5 ? n - 1 : int(Trails.size()) - 1 - Random::Range(0, 3);
    Log::Message("NextTrail: " + std::to_string(i));
    return i;
}

void Ball::TriggerRedTrail(int combo) {
    _isRedTrail = true;
    // Hidden before the number changes, because ChangeTrail hides only the red trail of the
    // current number. The new one appears when ChangeTrail runs.
    Show(At(RedTrails, _redTrailNum), false);
    _redTrailNum = combo == 1 ? 0 : combo == 2 ? 1 : combo == 3 ? 2 : 3;
}

void Ball::ShowSingularityTrailIfSuperBall() {
    if (!PowerUps::Instance || !PowerUps::Instance->IsPowerUpActive(PowerUps::Type::SuperBall)) return;
    Show(At(Trails, _prevTrail), false);
    Show(At(RedTrails, _redTrailNum), false);
    Show(SingularityTrail, true);
    // Tells the next ChangeTrail to leave this trail on; the one after that hides it.
    _isSingularityTrail = true;
    OnSingularityTrail.Raise();
}

// The loops take references so that the list entries themselves are redirected. A new pointer
// member needs a line here too.
void Ball::RemapReferences(const CloneMap& map) {
    map.Remap(BallBumpSound);
    for (GameObject*& t : Trails)
        map.Remap(t);
    for (GameObject*& t : RedTrails)
        map.Remap(t);
    for (GameObject*& t : TestTrail)
        map.Remap(t);
    map.Remap(SingularityTrail);
    map.Remap(BallCollider);
    map.Remap(Hand);
    map.Remap(Reviver);
    map.Remap(_rigidbody);
    map.Remap(_topSpeed);
}
