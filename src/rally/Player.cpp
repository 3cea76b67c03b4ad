/*
 * Runs one player from the serve to the end of the level. Start settles who serves, and Jump then
 * either serves or pushes the body up, doing nothing outside the player's turn. In a two-player
 * game EndTurn and StartTurn pass the turn across and switch the child ball boxes and whack
 * triggers with it. ResetServe goes back to the serving state with a new ball. In single-player,
 * game over only sets an animator trigger; Update waits for the resulting state and then ends the
 * level once.
 */
#include "rally/Player.h"

#include "app/SceneLoader.h"
#include "bosses/BossLevel.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "gear/PlayerSelector.h"
#include "gear/PlayerSpriteReplacer.h"
#include "match/WinScreenHandler.h"
#include "missions/MissionListener.h"
#include "rally/Ball.h"
#include "rally/BallCollideBox.h"
#include "rally/IsJumping.h"
#include "rally/WhackTrigger.h"
#include "scoring/GameOverParent.h"
#include "scoring/Score.h"

#include <algorithm>

namespace {
// The mode and the events are static and outlive any one Player, so they need a reset of their
// own.
StaticReset::Entry g_reset([] {
    Player::IsSinglePlayer = true;
    Player::OnServe.Clear();
    Player::OnPlayerJump.Clear();
    Player::OnPlayerServing.Clear();
    Player::OnBeforeLevelEnd.Clear();
    Player::OnMiss.Clear();
});

// Prefers the ball's circle collider and falls back to BallCollider; the result can be null.
Collider2D* CircleOf(::Ball* ball) {
    if (!ball) return nullptr;
    if (auto* c = ball->GetComponent<CircleCollider2D>()) return c;
    return ball->BallCollider;
}
} // namespace

Player::Player() = default;

void Player::Awake() {
    _animator = GetComponent<Animator>();
    _rigidbody = GetComponent<Rigidbody2D>();
    // The resting x, from which FixedUpdate measures the step aside.
    _xStart = transform().position().x;
}

void Player::OnEnable() {
    _subs.Add(Score::OnGameOver, [this](int score, bool didWin) { HandleGameOver(score, didWin); });
    _subs.Add(Ball::OnHitBat, [this](int combo, Transform* ball) { EnableAllBallColliders(combo, ball); });
    _subs.Add(MissionListener::OnMissionEvent, [this](MissionListener* m) { MissionCompletedHandler(m); });
    _subs.Add(BossLevel::OnNewBall, [this](GameObject* ball) { ResetServe(ball); });
}

void Player::OnDisable() { _subs.Clear(); }

void Player::Start() {
    if (IsSinglePlayer) {
        if (auto* replacer = GetComponent<PlayerSpriteReplacer>())
            replacer->ReplaceSprites(PlayerSelector::GetSelectedAvatarFromDb());
        if (!IsPlayerOne) {
            // A player-two object in a single-player scene takes no part.
            gameObject()->SetActive(false);
            return;
        }
    }
    // In single-player the stored points do not matter: this player serves.
    if (IsSinglePlayer || IsPlayerServing()) {
        _isTurn = true;
        _shouldServe = true;
        OnPlayerServing.Raise(IsPlayerOne, gameObject());
        ShowHand();
        // Until a bat hit is reported, only the boxes tagged "bat" stay active;
        // EnableAllBallColliders brings the others back.
        DisableNonBatBallColliders();
    } else {
        _shouldServe = false;
        // The other player is not started from here, because its own Start works out its turn from
        // the same points.
        EndTurn(false);
    }
    // The body's box must not bump into its own bat, the ball or the other player's box.
    if (auto* box = GetComponent<BoxCollider2D>()) {
        if (Bat)
            if (auto* bat = Bat->GetComponent<CircleCollider2D>()) Physics2D::IgnoreCollision(box, bat);
        if (Collider2D* ball = Ball ? Ball->BallCollider : nullptr) Physics2D::IgnoreCollision(box, ball);
        if (OtherPlayer)
            if (auto* other = OtherPlayer->GetComponent<BoxCollider2D>())
                Physics2D::IgnoreCollision(box, other);
    }
}

bool Player::IsPlayerServing() const {
    // The parity of the sum, taken without adding: the points may stand at the top of the int range.
    int points = SettingsStore::GetInt(Score::PlayerOneScoreKey) % 2 +
                 SettingsStore::GetInt(Score::PlayerTwoScoreKey) % 2;
    // At 0:0 player one serves, at 1:0 player two (sum 1, odd), at 1:1 player one again.
    bool playerOneServes = points % 2 == 0;
    return playerOneServes == IsPlayerOne;
}

void Player::ShowHand() {
    if (!Ball || !Ball->Hand) return;
    if (HandSprite)
        if (auto* r = Ball->Hand->GetComponent<SpriteRenderer>()) r->sprite = HandSprite;
    Ball->Hand->SetActive(true);
}

void Player::Jump() {
    if (!_isTurn) return;
    // A pending serve uses up the call. Serve clears _shouldServe, so the next call is a real
    // jump.
    if (_shouldServe) {
        Serve();
        return;
    }
    // ResetServe leaves the ball boxes and triggers disabled, so the first jump after it enables
    // them; later jumps skip the walk over the children.
    if (!_didJump) {
        SetBallCollisionActive(true);
        _didJump = true;
    }
    Log::Message(name(), "Jump()");
    if (_rigidbody) _rigidbody->AddForce({0, float(JumpForce)}, ForceMode2D::Force);
    if (JumpSound) JumpSound->Play();
    OnPlayerJump.Raise();
    if (_animator) {
        _animator->SetTrigger(Trigger::Jump);
        _animator->SetTrigger(Trigger::JumpBat);
    }
}

void Player::Serve() {
    if (!_isTurn) return;
    Log::Message(name(), "Serve()");
    _shouldServe = false;
    if (ServeSound) ServeSound->Play();
    if (Ball) {
        // The ball goes over from its animator to physics: the body is simulated and freed of its
        // constraints before the throw force is applied.
        if (auto* anim = Ball->GetComponent<Animator>()) anim->SetEnabled(false);
        if (auto* body = Ball->GetComponent<Rigidbody2D>()) {
            body->SetSimulated(true);
            body->SetGravityScale(0.25f);
            body->SetConstraints(RigidbodyConstraints2D::None);
            // Player two throws the opposite way: a BallThrowForce of 100 gives y forces of +100
            // and -100.
            float force = float(IsPlayerOne ? BallThrowForce : -BallThrowForce);
            body->AddForce({0, force}, ForceMode2D::Force);
        }
    }
    OnServe.Raise();
}

void Player::BallNear() {
    if (!_isTurn) return;
    Log::Message(name(), "BallNear()");
    if (_animator) _animator->SetTrigger(Trigger::BallNear);
}

void Player::Whack() {
    if (!_isTurn) return;
    Log::Message(name(), "Whack()");
    if (_animator) {
        _animator->SetTrigger(Trigger::Whack);
        _animator->SetTrigger(Trigger::WhackBody);
    }
}

void Player::DropDown() {
    if (_rigidbody) _rigidbody->SetVelocity({0, 0});
}

void Player::EndTurn(bool startOtherPlayerTurn) {
    // Single-player has nobody to hand over to, so the turn taken in Start is kept.
    if (IsSinglePlayer) return;
    Log::Message(std::string("Ending Turn, Player: ") + (IsPlayerOne ? "1" : "2") +
                 " startOtherPlayerTurn: " + (startOtherPlayerTurn ? "True" : "False"));
    _isTurn = false;
    SetBallCollisionActive(false);
    if (startOtherPlayerTurn && OtherPlayer) OtherPlayer->StartTurn();
}

void Player::StartTurn() {
    Log::Message("StartTurn: " + name());
    _isTurn = true;
    SetBallCollisionActive(true);
}

// Toggles the components, not their objects, so it works independently of
// DisableNonBatBallColliders, which deactivates whole objects.
void Player::SetBallCollisionActive(bool isActive) {
    Collider2D* ballCollider = CircleOf(Ball);
    // Borrowed lists (a nested call from an OnEnable would make its own).
    std::vector<BallCollideBox*> boxes;
    std::vector<WhackTrigger*> triggers;
    boxes.swap(_boxScratch);
    triggers.swap(_triggerScratch);
    boxes.clear();
    triggers.clear();
    gameObject()->GetComponentsInChildren(boxes, true);
    for (BallCollideBox* box : boxes) {
        box->SetEnabled(isActive);
        // Set on every call, even when disabling, so that the boxes follow a ball replaced by
        // ResetServe. Without a ball they get null.
        box->Ball = ballCollider;
    }
    gameObject()->GetComponentsInChildren(triggers, true);
    for (WhackTrigger* trigger : triggers)
        trigger->SetEnabled(isActive);
    // Emptied before going back, so the members keep their capacity but no component pointers
    // between calls.
    boxes.clear();
    triggers.clear();
    boxes.swap(_boxScratch);
    triggers.swap(_triggerScratch);
}

void Player::DisableNonBatBallColliders() {
    for (BallCollideBox* box : GetComponentsInChildren<BallCollideBox>(true))
        if (!box->CompareTag("bat")) box->gameObject()->SetActive(false);
}

void Player::EnableAllBallColliders(int, Transform*) {
    // Acts on the first reported hit only; ResetServe clears the flag for the next ball.
    if (_didHitBall) return;
    _didHitBall = true;
    for (BallCollideBox* box : GetComponentsInChildren<BallCollideBox>(true))
        box->gameObject()->SetActive(true);
}

void Player::ResetServe(GameObject* newBall) {
    // The new ball must be in place first, since the calls below read Ball for the collider, the
    // hand and the ignored pair.
    Ball = newBall ? newBall->GetComponent<::Ball>() : nullptr;
    SetBallCollisionActive(false);
    OnPlayerServing.Raise(IsPlayerOne, gameObject());
    ShowHand();
    DisableNonBatBallColliders();
    // Start set up the ignored pair for the earlier ball only, so each new ball needs its own.
    if (auto* box = GetComponent<BoxCollider2D>())
        if (Collider2D* ball = Ball ? Ball->BallCollider : nullptr) Physics2D::IgnoreCollision(ball, box);
    _shouldServe = true;
    _didJump = false;
    _didHitBall = false;
}

void Player::FixedUpdate() {
    // A zero YJumpRange would be a division by zero below.
    if (IsSinglePlayer || !OtherPlayer || YJumpRange == 0) return;
    // Step aside as the other player jumps towards this one.
    float t =
        std::clamp((OtherPlayer->transform().position().y - YOtherPlayerStart) / YJumpRange, 0.0f, 1.0f);
    // With YOtherPlayerStart 2, YJumpRange 4 and XMoveAway 1, another player at y 3 gives t = 0.25
    // and a shift of 0.25. The clamp keeps the shift between none and the full XMoveAway.
    float x = _xStart + XMoveAway * t;
    if (_rigidbody) {
        _rigidbody->SetPosition({x, _rigidbody->position().y});
    } else {
        Vector3 p = transform().position();
        transform().SetPosition({x, p.y, p.z});
    }
}

// Ends nothing itself: the trigger starts the animation, and Update calls EndLevel once the
// matching state is reached.
void Player::HandleGameOver(int, bool didWin) {
    if (!IsSinglePlayer) return;
    if (!didWin) {
        OnMiss.Raise();
        if (_animator) _animator->SetTrigger(Trigger::Missed);
    } else if (_animator) {
        _animator->SetTrigger(Trigger::Won);
    }
}

// Any mission event sends the end of the level to the splash scene instead of the win or game-over
// screen.
void Player::MissionCompletedHandler(MissionListener*) { _goToSplash = true; }

void Player::Update() {
    // The end state can last for many frames; _didEndLevel keeps EndLevel from running again.
    if (!IsSinglePlayer || _didEndLevel) return;
    int state = CurrState();
    if (state == State::Missed)
        EndLevel(false);
    else if (state == State::Won)
        EndLevel(true);
}

void Player::EndLevel(bool won) {
    _didEndLevel = true;
    // Raised before _goToSplash is read, so a mission event set off by a listener still counts.
    OnBeforeLevelEnd.Raise();
    if (_goToSplash) {
        if (SceneLoader) {
            SceneLoader->fadeOutTime = 1;
            SceneLoader->FadeOutToScene("splash");
        }
        return;
    }
    // A win keeps the player's object; only the game-over path below destroys it.
    if (won) {
        if (WinScreenHandler) WinScreenHandler->ShowWinScreen();
        return;
    }
    if (GameOverParent) GameOverParent->ShowGameOver();
    Destroy(gameObject());
}

Collider2D* Player::FirstCollider() const { return GetComponent<Collider2D>(); }

// Also false when either collider is missing.
bool Player::IsOnGround() const {
    Collider2D* c = FirstCollider();
    return c && GroundCollider2D && c->IsTouching(GroundCollider2D);
}

int Player::CurrState() const {
    return _animator ? _animator->GetCurrentAnimatorStateInfo(0).shortNameHash : 0;
}

bool Player::IsState(int state) const { return CurrState() == state; }

Coroutine Player::CheckGround(IsJumping* isJumping) {
    co_await WaitForSeconds{0.2f};
    if (isJumping) isJumping->CheckGround = true;
}

void Player::RemapReferences(const CloneMap& map) {
    map.Remap(Bat);
    map.Remap(Ball);
    map.Remap(OtherPlayer);
    map.Remap(ServeSound);
    map.Remap(JumpSound);
    map.Remap(GameOverParent);
    map.Remap(WinScreenHandler);
    map.Remap(SceneLoader);
    map.Remap(GroundCollider2D);
    // The cached components are remapped too, so that a clone does not hold on to those of its
    // source.
    map.Remap(_animator);
    map.Remap(_rigidbody);
}
