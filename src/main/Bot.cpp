#include "main/Bot.h"

#include "app/ColliderBounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// What a player learns about the character by playing, in metres and seconds. Found by trying: a jump
// that leaves the ground before the swing starts and has the feet just over the ball when it arrives
// meets it with the bat from above; with more room the bat misses it below, with less it is a plain hit.
constexpr float ContactAheadX = 1.0f;        // where the ball arrives, ahead of the character's centre
constexpr float SwingStartAhead = 4.0f;      // the character starts its swing when the ball is this close
constexpr float SwingLead = 0.06f;           // in the air this long before the swing starts
constexpr float SmashClearance = 0.15f;      // the feet this far above the ball's centre on arrival
constexpr float SmashMaxClearance = 0.35f;   // more, and the bat may pass over it
constexpr float ClearancePerSpeed = -0.015f; // a faster ball needs the feet a little lower (per m/s above 20)
constexpr float SmashMinFeetHeight = 1.4f; // lower jumps are too quick to time; the ground swing takes those
constexpr float GroundSwingTop = 2.8f;   // above the feet: the highest ball the swing from the ground returns
constexpr float ReachBelowBall = 1.8f;   // the feet this far below a high ball meet it with the body
constexpr float AirSwingSeconds = 0.42f; // a swing in the air lasts this long
constexpr float LandingCheckSeconds = 0.2f; // after it, the character notices the ground this much later
constexpr float InputLatency = 1.5f / 60;   // a tap takes effect about this much later
constexpr float PredictHorizon = 3.0f;      // game seconds looked ahead
constexpr float MaxBallSpeedY = 25;         // the ball never falls or rises faster

double Uniform(std::mt19937& r, double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(r);
}

// Time after take-off at which a jump of `speed` under `gravity` is `height` up on its way up.
std::optional<float> TimeToHeight(float speed, float gravity, float height) {
    float d = speed * speed - 2 * gravity * height;
    if (d < 0 || gravity <= 0) return std::nullopt;
    return (speed - std::sqrt(d)) / gravity;
}

} // namespace

struct Bot::Field {
    Rigidbody2D* ballBody = nullptr;
    float ballRadius = 0.3f;
    Rigidbody2D* playerBody = nullptr;
    Transform* feet = nullptr; // the character's lowest point
    BoxCollider2D* wall = nullptr;
};

Bot::Bot(uint32_t seed) : _random(seed ? seed : 1) {}

double Bot::Delay(double from, double to) { return Uniform(_random, from, to); }

void Bot::TapToPlay() {
    // Where a thumb rests: the middle of the lower half, give or take a little.
    Vector2 p = Input::SpaceTapPosition();
    p.x += float(Uniform(_random, -40, 40));
    p.y += float(Uniform(_random, -40, 40));
    Input::Tap(p);
}

void Bot::BeforeFrame(World& world) {
    _now = Time::unscaledTime();
    if (world.activeSceneName() != _sceneName) {
        _sceneName = world.activeSceneName();
        _sceneSince = _now;
        _buttonSeen.clear();
        _ballsInScene = 0;
    }
    if (PlayBossScreen(world)) return;
    // A screen with a button to go on: tap it. Otherwise play if there is a rally.
    for (const char* name : {"PlayAgainButton", "PlayButton", "RematchButton"}) {
        if (world.Find(name)) {
            _ball = nullptr;
            PressButtons(world);
            return;
        }
    }
    GameObject* ball = world.FindWithTag("ball");
    GameObject* player = world.FindWithTag("Player");
    if (!ball || !player) return;
    Field f;
    f.ballBody = ball->GetComponent<Rigidbody2D>();
    if (auto* c = ball->GetComponent<CircleCollider2D>()) f.ballRadius = c->radius();
    f.playerBody = player->GetComponent<Rigidbody2D>();
    if (GameObject* bottom = player->FindChild("bottom")) f.feet = &bottom->transform;
    if (GameObject* wall = world.FindWithTag("wall")) f.wall = wall->GetComponent<BoxCollider2D>();
    if (!f.ballBody || !f.playerBody || !f.feet) return;
    if (ball != _ball) { // a new game, or a new ball
        _ball = ball;
        _serveAt = -1;
        _sawFirstHit = false;
        _committed = false;
        _knowGround = false;
        _lastHitAt = -1e9;
        _lastBallVx = 0;
        _servedBallJumped = false;
        ++_ballsInScene;
        LookAtRoom(world, f.ballBody->mass());
    }
    Play(f);
}

void Bot::LookAtRoom(World& world, float ballMass) {
    _floorY = -1e9f;
    _ceilingY = 1e9f;
    _pushLeftX = _pushBottomY = 1e9f;
    _pushAccel = 0;
    if (GameObject* g = world.Find("Ground"))
        if (auto* box = g->GetComponent<BoxCollider2D>()) _floorY = ColliderBounds::Of(*box).max.y;
    if (GameObject* c = world.Find("Ceiling"))
        if (auto* box = c->GetComponent<BoxCollider2D>()) _ceilingY = ColliderBounds::Of(*box).min.y;
    if (GameObject* field = world.Find("ForceField")) {
        auto* box = field->GetComponent<BoxCollider2D>();
        auto* effector = field->GetComponent<AreaEffector2D>();
        if (box && effector && effector->isActiveAndEnabled() && ballMass > 0) {
            ColliderBounds b = ColliderBounds::Of(*box);
            _pushLeftX = b.min.x;
            _pushBottomY = b.min.y;
            _pushAccel =
                -std::sin(effector->forceAngle * 3.14159265f / 180) * effector->forceMagnitude / ballMass;
        }
    }
}

void Bot::Play(const Field& f) {
    const double gameNow = Time::time();
    Vector2 playerPos = f.playerBody->position();
    Vector2 playerVel = f.playerBody->velocity();
    float feetY = f.feet->position().y;
    if (!_knowGround || (std::abs(playerVel.y) < 0.01f && feetY < _groundFeetY)) {
        _groundFeetY = feetY;
        _knowGround = true;
    }
    bool standing = std::abs(playerVel.y) < 0.05f && feetY < _groundFeetY + 0.03f;
    float playerGravity = -Physics2D::gravity.y * f.playerBody->gravityScale();

    // Learn the take-off speed from what the character does after a jump tap. The speed seen after the
    // first physics step has already lost half a step of gravity.
    if (_tappedJumpAt >= 0) {
        _bestRiseSpeed = std::max(_bestRiseSpeed, playerVel.y);
        if (_now - _tappedJumpAt > 0.25) {
            if (_bestRiseSpeed > 1) _jumpSpeed = _bestRiseSpeed + playerGravity * Time::fixedDeltaTime / 2;
            _tappedJumpAt = -1;
        }
    }

    // Waiting in the hand: serve as soon as the eye has found the ball.
    if (!f.ballBody->simulated()) {
        if (_serveAt < 0) _serveAt = _now + Delay(0.4, 0.5);
        if (_now >= _serveAt) {
            TapToPlay();
            ++_stats.serves;
            _serveAt = _now + 2.5; // tap again if the ball is still held by then
        }
        return;
    }
    _serveAt = -1;

    Vector2 bp = f.ballBody->position();
    Vector2 bv = f.ballBody->velocity();
    // A hit: the ball turns back towards the wall close to the character.
    if (_lastBallVx <= 0 && bv.x > 0 && bp.x < playerPos.x + SwingStartAhead) {
        _lastHitAt = gameNow;
        _lastHitInAir = !standing;
        _committed = false; // the next return is a new chance
    }
    _lastBallVx = bv.x;
    if (!_sawFirstHit) {
        // After the serve the character's own swing sends the ball away; a jump now would spoil it.
        if (bv.x > 3) _sawFirstHit = true;
        if (!_sawFirstHit) JumpForUnswungServe(f, bp, bv, feetY, standing);
        return;
    }
    if (_committed) return;

    // Where the ball will come back to: stepped as the physics does (velocity, then position), off the
    // floor, the ceiling and a solid wall, pushed down in the force field.
    float wallFront = f.wall ? ColliderBounds::Of(*f.wall).min.x : 1e9f;
    bool wallSolid = f.wall && !f.wall->isTrigger();
    float gravityY = Physics2D::gravity.y * f.ballBody->gravityScale();
    float step = Time::fixedDeltaTime;
    float r = f.ballRadius;
    float swingX = playerPos.x + SwingStartAhead + r;
    float arriveX = playerPos.x + ContactAheadX + r;
    std::optional<float> swingIn;
    float arriveIn = -1, arriveY = 0;
    Vector2 p = bp, v = bv;
    for (float t = step; step > 0 && t <= PredictHorizon; t += step) {
        float a = gravityY;
        if (p.y + r > _pushBottomY && p.x + r > _pushLeftX) a -= _pushAccel;
        v.y = std::clamp(v.y + a * step, -MaxBallSpeedY, MaxBallSpeedY);
        p += v * step;
        if (p.y - r < _floorY) {
            p.y = 2 * (_floorY + r) - p.y;
            v.y = std::abs(v.y);
        }
        if (p.y + r > _ceilingY) {
            p.y = 2 * (_ceilingY - r) - p.y;
            v.y = -std::abs(v.y);
        }
        if (wallSolid && v.x > 0 && p.x + r > wallFront) {
            p.x = 2 * (wallFront - r) - p.x;
            v.x = -v.x;
        }
        if (v.x < 0 && !swingIn && p.x <= swingX) swingIn = t;
        if (v.x < 0 && p.x <= arriveX) {
            arriveIn = t;
            arriveY = p.y;
            break;
        }
    }
    if (arriveIn < 0) return;

    // In game seconds from now: when the character can jump again. It must be down, and a swing in the
    // air must have played out.
    float readyIn = 0;
    if (!standing) {
        float fall = std::max(feetY - _groundFeetY, 0.0f);
        readyIn =
            (playerVel.y + std::sqrt(playerVel.y * playerVel.y + 2 * playerGravity * fall)) / playerGravity +
            0.03f;
    }
    if (_lastHitInAir) {
        float swingEnd = AirSwingSeconds - float(gameNow - _lastHitAt);
        if (swingEnd > -LandingCheckSeconds) {
            float settled =
                readyIn <= swingEnd ? swingEnd : std::max(readyIn, swingEnd + LandingCheckSeconds);
            readyIn = std::max(readyIn, settled + 0.03f);
        }
    }

    // How long before the ball arrives the character must leave the ground, if it should jump at all.
    float peak = _jumpSpeed * _jumpSpeed / (2 * playerGravity);
    float ballAboveFeet = arriveY - _groundFeetY;
    std::optional<float> airTime;
    bool smash = false;
    if (ballAboveFeet > GroundSwingTop) {
        // Too high for the ground swing: meet it with the body and bat near the top of a jump.
        airTime = TimeToHeight(_jumpSpeed, playerGravity,
                               std::clamp(ballAboveFeet - ReachBelowBall, 0.5f, 0.98f * peak));
    } else {
        // From above: up before the ball comes within the swing, so that the swing is the one in the air,
        // with the feet just over the ball when it arrives.
        float shift = ClearancePerSpeed * (std::abs(bv.x) - 20);
        for (float clearance = SmashClearance; clearance <= SmashMaxClearance + 1e-4f; clearance += 0.05f) {
            float h = ballAboveFeet + clearance + shift;
            if (h < SmashMinFeetHeight || h > 0.98f * peak) continue;
            auto t = TimeToHeight(_jumpSpeed, playerGravity, h);
            if (!t || arriveIn - *t > (swingIn ? *swingIn : 0) - SwingLead) continue;
            airTime = t;
            smash = true;
            break;
        }
    }
    if (!airTime) return; // the ground swing will do

    float scale = Time::timeScale > 0 ? Time::timeScale : 1;
    float leaveIn = arriveIn - *airTime;                         // game seconds
    float tapIn = leaveIn / scale - InputLatency;                // the bot's own seconds
    if (tapIn > 0.5f / 60) return;                               // not yet: look again next frame
    if (tapIn < -2.0f / 60 || leaveIn + 0.01f < readyIn) return; // too late, or the character is not ready
    TapToPlay();
    _committed = true;
    _tappedJumpAt = _now;
    _bestRiseSpeed = 0;
    ++(smash ? _stats.smashJumps : _stats.reachJumps);
}

// The boss challenge. A person goes to the boss screen whenever its button is open (on the home screen,
// and on the game-over panel once it is up), and there fights, claims the reward or goes home.
bool Bot::TryBossButton(World& world) {
    GameObject* button = world.Find("BossButton");
    return button && TryButton(world, "BossButton");
}

bool Bot::PlayBossScreen(World& world) {
    if (_sceneName != "boss_challenge") return false;
    _ball = nullptr;
    if (_now < _buttonCooldownUntil || _now - _sceneSince < 0.5) return true;
    if (world.Find("ClaimButton") && TryButton(world, "ClaimButton")) return true;
    if (world.Find("StartFightButton") && TryButton(world, "StartFightButton")) return true;
    // A victory plays out before its reward: wait for it; otherwise read the screen a while and go home.
    if (world.Find("DefeatedBanner") || _now - _sceneSince < BossScreenReadSeconds) return true;
    TryButton(world, "HomeButton");
    return true;
}

// A new ball served against a boss is not swung at from the ground until the character has jumped once:
// when the served ball drops towards the character untouched, jump to meet it.
void Bot::JumpForUnswungServe(const Field& f, Vector2 ballPos, Vector2 ballVel, float feetY, bool standing) {
    if (_ballsInScene < 2 || _servedBallJumped || !standing || ballVel.y >= 0 || std::abs(ballVel.x) > 1)
        return;
    float above = ballPos.y - feetY;
    if (above > 2.6f || above < 0.8f || std::abs(ballPos.x - f.playerBody->position().x) > 2.5f) return;
    TapToPlay();
    _servedBallJumped = true;
    _tappedJumpAt = _now;
    _bestRiseSpeed = 0;
}

bool Bot::TryButton(World& world, const char* name) {
    GameObject* obj = world.Find(name);
    if (!obj) return false;
    std::optional<Vector2> screen;
    if (auto* button = obj->GetComponent<Button>()) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) return false;
        if (RectTransform* rect = button->rectTransform()) screen = rect->screenRect().center();
    } else if (auto* box = obj->GetComponent<BoxCollider2D>()) {
        Camera* cam = Camera::main();
        if (!box->isActiveAndEnabled() || !cam) return false;
        ColliderBounds b = ColliderBounds::Of(*box);
        Vector3 s = cam->WorldToScreenPoint(Vector3{(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0});
        screen = Vector2{s.x, s.y};
    }
    if (!screen || screen->x < 0 || screen->y < 0 || screen->x >= Screen::width() ||
        screen->y >= Screen::height())
        return false;

    // A person reads the screen before tapping.
    if (_buttonSeen != name) {
        _buttonSeen = name;
        _tapButtonAt = _now + Delay(0.7, 1.6);
    }
    if (_now < _tapButtonAt) return true;
    Input::Tap(*screen + Vector2{float(Uniform(_random, -20, 20)), float(Uniform(_random, -12, 12))});
    ++_stats.buttonTaps;
    _stats.lastButton = name;
    _buttonCooldownUntil = _now + 3.0; // then try again if the screen is still there
    _buttonSeen.clear();
    return true;
}

void Bot::PressButtons(World& world) {
    if (_now < _buttonCooldownUntil || _now - _sceneSince < 0.5) return;
    if (TryBossButton(world)) return;
    if (world.Find("PlayAgainButton")) {
        // After a game: now and then go home, else play again.
        if (_homeChoiceAt < 0) _homeChoiceAt = ++_gameOversSeen;
        bool home = _homeChoiceAt % HomeEveryNthGame == 0 && world.Find("HomeButton");
        if (TryButton(world, home ? "HomeButton" : "PlayAgainButton") && _buttonSeen.empty())
            _homeChoiceAt = -1; // tapped
        return;
    }
    if (TryButton(world, "PlayButton")) return;
    // The two-player winner screen: back home, where the single-player game starts.
    if (world.Find("RematchButton")) TryButton(world, "HomeButton");
}
