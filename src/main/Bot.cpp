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
#include <cstdio>
#include <cstdlib>
static bool g_trace = std::getenv("BOT_TRACE") != nullptr;

namespace {

// How the bot sees the character's reach, in metres from the character's centre and feet. These are what
// a player learns by playing: where the bat meets a ball, how far below the feet a smash can reach.
constexpr float ContactAheadX = 1.0f;      // the ball's x, ahead of the character, when the bat meets it
constexpr float SwingStartAhead = 4.0f;    // the character starts its swing when the ball comes this close
constexpr float ClearancePerSpeed = -0.015f;
constexpr float SwingLead = 0.06f;         // up this long before the swing starts
constexpr float SmashClearance = 0.15f;     // the feet this far above the ball's centre there: a smash
constexpr float SmashMaxClearance = 0.35f;  // more, and the bat may not reach down to it
constexpr float SmashMinFeetHeight = 1.4f; // lower jumps are too quick to time; the ground swing takes those
constexpr float GroundSwingTop = 2.8f;     // above the feet: the highest ball a swing from the ground returns
constexpr float ReachBelowBall = 1.8f;     // the feet this far below a high ball meet it with the body
constexpr float AirSwingSeconds = 0.42f;   // a swing in the air lasts this long
constexpr float LandingCheckSeconds = 0.2f; // after it, landing is noticed only this much later
constexpr float PredictHorizon = 3.0f;    // seconds of game time looked ahead
constexpr float InputLatency = 1.5f / 60; // a tap takes effect about this much later
constexpr float MaxBallSpeedY = 25;

double Uniform(std::mt19937& r, double a, double b) { return std::uniform_real_distribution<double>(a, b)(r); }

// The static field as the bot sees it: solid floor and ceiling, the pushing field under the ceiling.
struct Room {
    float floorY = -1e9f;
    float ceilingY = 1e9f;
    float pushBottomY = 1e9f; // the force field's lower edge
    float pushAccel = 0;      // the ball's downward acceleration inside it
};

Room LookAtRoom(World& world, float ballMass) {
    Room r;
    if (GameObject* g = world.Find("Ground"))
        if (auto* box = g->GetComponent<BoxCollider2D>()) r.floorY = ColliderBounds::Of(*box).max.y;
    if (GameObject* c = world.Find("Ceiling"))
        if (auto* box = c->GetComponent<BoxCollider2D>()) r.ceilingY = ColliderBounds::Of(*box).min.y;
    if (GameObject* f = world.Find("ForceField")) {
        auto* box = f->GetComponent<BoxCollider2D>();
        auto* effector = f->GetComponent<AreaEffector2D>();
        if (box && effector && effector->isActiveAndEnabled() && ballMass > 0) {
            r.pushBottomY = ColliderBounds::Of(*box).min.y;
            float rad = effector->forceAngle * 3.14159265f / 180;
            r.pushAccel = -std::sin(rad) * effector->forceMagnitude / ballMass;
        }
    }
    return r;
}

struct Arrival {
    float t = 0; // game seconds from now
    float y = 0; // the ball's centre
};

// Steps the ball as the physics does (velocity first, then position) until it comes back to `targetX`.
std::optional<Arrival> PredictArrival(Vector2 p, Vector2 v, float radius, float gravityY, const Room& room,
                                      float wallFrontX, bool wallSolid, float targetX, float step) {
    if (step <= 0) return std::nullopt;
    for (float t = step; t <= PredictHorizon; t += step) {
        float a = gravityY;
        if (p.y + radius > room.pushBottomY) a -= room.pushAccel;
        v.y = std::clamp(v.y + a * step, -MaxBallSpeedY, MaxBallSpeedY);
        p += v * step;
        if (p.y - radius < room.floorY) {
            p.y = 2 * (room.floorY + radius) - p.y;
            v.y = std::abs(v.y);
        }
        if (p.y + radius > room.ceilingY) {
            p.y = 2 * (room.ceilingY - radius) - p.y;
            v.y = -std::abs(v.y);
        }
        if (wallSolid && v.x > 0 && p.x + radius > wallFrontX) {
            p.x = 2 * (wallFrontX - radius) - p.x;
            v.x = -v.x;
        }
        if (v.x < 0 && p.x <= targetX) return Arrival{t, p.y};
    }
    return std::nullopt;
}

// Time after take-off at which a jump of `speed` under `gravity` is `height` up, rising (first) or falling.
std::optional<float> TimeToHeight(float speed, float gravity, float height, bool rising) {
    float d = speed * speed - 2 * gravity * height;
    if (d < 0 || gravity <= 0) return std::nullopt;
    float s = std::sqrt(d);
    return rising ? (speed - s) / gravity : (speed + s) / gravity;
}

} // namespace

struct Bot::Field {
    GameObject* ball = nullptr;
    Rigidbody2D* ballBody = nullptr;
    float ballRadius = 0.3f;
    GameObject* player = nullptr;
    Rigidbody2D* playerBody = nullptr;
    Transform* feet = nullptr;
    GameObject* wall = nullptr;
};

Bot::Bot(uint32_t seed) : _random(seed ? seed : 1) {}

double Bot::Delay(double from, double to) { return Uniform(_random, from, to); }

void Bot::TapAt(Vector2 screen) { Input::Tap(screen); }

void Bot::TapToPlay() {
    // Where a thumb rests: the middle of the lower half, give or take a little.
    Vector2 p = Input::SpaceTapPosition();
    p.x += float(Uniform(_random, -40, 40));
    p.y += float(Uniform(_random, -40, 40));
    TapAt(p);
}

void Bot::BeforeFrame(World& world) {
    _now = Time::unscaledTime();
    if (world.activeSceneName() != _sceneName) {
        _sceneName = world.activeSceneName();
        _sceneSince = _now;
        _buttonSeenAt = -1;
        _buttonSeen.clear();
    }

    Field f;
    f.ball = world.FindWithTag("ball");
    f.player = world.FindWithTag("Player");
    if (f.ball && f.player) {
        f.ballBody = f.ball->GetComponent<Rigidbody2D>();
        if (auto* c = f.ball->GetComponent<CircleCollider2D>()) f.ballRadius = c->radius();
        f.playerBody = f.player->GetComponent<Rigidbody2D>();
        if (GameObject* bottom = f.player->FindChild("bottom")) f.feet = &bottom->transform;
        f.wall = world.FindWithTag("wall");
        if (f.ballBody && f.playerBody && f.feet) {
            Play(world, f);
            return;
        }
    }
    _ball = nullptr;
    PressButtons(world);
}

void Bot::Play(World& world, const Field& f) {
    const double gameNow = Time::time();
    if (f.ball != _ball) { // a new game (or a new ball)
        _ball = f.ball;
        _serveAt = -1;
        _sawFirstHit = false;
        _committed = false;
        _knowGround = false;
        _lastHitAt = -1e9;
        _lastBallVx = 0;
    }
    Vector2 playerPos = f.playerBody->position();
    Vector2 playerVel = f.playerBody->velocity();
    float feetY = f.feet->position().y;
    if (!_knowGround || (std::abs(playerVel.y) < 0.01f && feetY < _groundFeetY)) {
        _groundFeetY = feetY;
        _knowGround = true;
    }
    bool standing = std::abs(playerVel.y) < 0.05f && feetY < _groundFeetY + 0.03f;

    // Learn the take-off speed from what the character does after a jump tap.
    if (_tappedJumpAt >= 0) {
        _bestRiseSpeed = std::max(_bestRiseSpeed, playerVel.y);
        if (_now - _tappedJumpAt > 0.25) {
            // The speed seen after the first physics step has already lost half a step of gravity.
            float g = -Physics2D::gravity.y * f.playerBody->gravityScale();
            if (_bestRiseSpeed > 1) _jumpSpeed = _bestRiseSpeed + g * Time::fixedDeltaTime / 2;
            _tappedJumpAt = -1;
        }
    }

    // Waiting in the hand: serve after a moment, as a person does.
    if (!f.ballBody->simulated()) {
        if (_serveAt < 0) _serveAt = _now + Delay(0.35, 0.55);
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
    if (g_trace)
        std::fprintf(stderr, "T %.3f ball %.2f %.2f v %.2f %.2f player %.2f %.2f v %.2f feet %.2f stand %d ts %.2f\n",
                     _now, bp.x, bp.y, bv.x, bv.y, playerPos.x, playerPos.y, playerVel.y, feetY, int(standing),
                     Time::timeScale);
    if (!_sawFirstHit) {
        // After the serve the character's own swing sends the ball away; a jump now would spoil it.
        if (bv.x > 3) _sawFirstHit = true;
        return;
    }
    if (_committed) return;

    float wallFront = 1e9f;
    bool wallSolid = false;
    if (f.wall) {
        if (auto* box = f.wall->GetComponent<BoxCollider2D>()) {
            wallFront = ColliderBounds::Of(*box).min.x;
            wallSolid = !box->isTrigger();
        }
    }
    Room room = LookAtRoom(world, f.ballBody->mass());
    float gravityY = Physics2D::gravity.y * f.ballBody->gravityScale();
    float step = Time::fixedDeltaTime;
    float r = f.ballRadius;
    auto swingAt = PredictArrival(bp, bv, r, gravityY, room, wallFront, wallSolid,
                                  playerPos.x + SwingStartAhead + r, step);
    auto arrival = PredictArrival(bp, bv, r, gravityY, room, wallFront, wallSolid,
                                  playerPos.x + ContactAheadX + r, step);
    if (!arrival) return;

    float playerGravity = -Physics2D::gravity.y * f.playerBody->gravityScale();
    float peak = _jumpSpeed * _jumpSpeed / (2 * playerGravity);
    float ballAboveFeet = arrival->y - _groundFeetY;

    // In game seconds from now: when the character can jump again. It must be down, and an air swing must
    // have played out (the swing, then a moment to find its feet).
    float readyIn = 0;
    if (!standing) {
        float fall = feetY - _groundFeetY;
        float d = playerVel.y * playerVel.y + 2 * playerGravity * std::max(fall, 0.0f);
        readyIn = (playerVel.y + std::sqrt(d)) / playerGravity + 0.03f;
    }
    if (_lastHitInAir) {
        float sinceHit = float(gameNow - _lastHitAt);
        float swingEnd = AirSwingSeconds - sinceHit;
        if (swingEnd > -LandingCheckSeconds) {
            float settle = readyIn <= swingEnd ? swingEnd : std::max(readyIn, swingEnd + LandingCheckSeconds);
            readyIn = std::max(readyIn, settle + 0.03f);
        }
    }

    // Game seconds before the meeting that the character must leave the ground, or none.
    std::optional<float> airTime;
    bool smash = false;
    if (ballAboveFeet > GroundSwingTop) {
        // Too high for the ground swing: meet it with the body and bat near the top of a jump.
        float h = std::clamp(ballAboveFeet - ReachBelowBall, 0.5f, 0.98f * peak);
        airTime = TimeToHeight(_jumpSpeed, playerGravity, h, true);
    } else {
        // From above: up before the ball comes within the swing, so the swing is the one in the air, and
        // the feet just over the ball when it arrives.
        float swingIn = swingAt ? swingAt->t : 0;
        float shift = ClearancePerSpeed * (std::abs(bv.x) - 20);
        for (float clearance = SmashClearance + shift; clearance <= SmashMaxClearance + shift + 1e-4f;
             clearance += 0.05f) {
            float h = ballAboveFeet + clearance;
            if (h < SmashMinFeetHeight || h > 0.98f * peak) continue;
            auto t = TimeToHeight(_jumpSpeed, playerGravity, h, true);
            if (!t) continue;
            float leaveIn = arrival->t - *t;
            if (leaveIn > swingIn - SwingLead) continue; // the ground swing would start first
            airTime = t;
            smash = true;
            break;
        }
    }
    if (g_trace)
        std::fprintf(stderr, "PLAN arr %.3f y %.2f above %.2f air %.3f ready %.3f swing %.3f\n", arrival->t, arrival->y,
                     ballAboveFeet, airTime ? *airTime : -1.0f, readyIn, swingAt ? swingAt->t : -1.0f);
    if (!airTime) return; // the ground swing will do

    float scale = Time::timeScale > 0 ? Time::timeScale : 1;
    float leaveIn = arrival->t - *airTime;      // game seconds
    float tapIn = leaveIn / scale - InputLatency; // the bot's own seconds
    if (tapIn > 0.5f / 60) return;                // not yet: look again next frame
    if (tapIn < -2.0f / 60 || leaveIn + 0.01f < readyIn) return; // too late, or the character cannot jump yet
    if (g_trace)
        std::fprintf(stderr, "JUMP smash=%d arriveIn %.3f y %.2f air %.3f tapIn %.3f ready %.3f clr %.3f\n", int(smash),
                     arrival->t, arrival->y, *airTime, tapIn, readyIn, _groundFeetY + (_jumpSpeed * *airTime - playerGravity * *airTime * *airTime / 2) - arrival->y);
    TapToPlay();
    _committed = true;
    _tappedJumpAt = _now;
    _bestRiseSpeed = 0;
    if (smash)
        ++_stats.smashJumps;
    else
        ++_stats.reachJumps;
}

bool Bot::TryButton(World& world, const char* name) {
    GameObject* obj = world.Find(name);
    if (!obj) return false;
    std::optional<Vector2> screen;
    if (auto* button = obj->GetComponent<Button>()) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) return false;
        if (RectTransform* rect = button->rectTransform()) screen = rect->screenRect().center();
    } else if (auto* box = obj->GetComponent<BoxCollider2D>()) {
        if (!box->isActiveAndEnabled()) return false;
        Camera* cam = Camera::main();
        if (!cam) return false;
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
        _buttonSeenAt = _now + Delay(0.7, 1.6);
    }
    if (_now < _buttonSeenAt) return true;
    TapAt(*screen + Vector2{float(Uniform(_random, -20, 20)), float(Uniform(_random, -12, 12))});
    ++_stats.buttonTaps;
    _stats.lastButton = name;
    _buttonCooldownUntil = _now + 3.0;
    _buttonSeen.clear();
    return true;
}

void Bot::PressButtons(World& world) {
    if (_now < _buttonCooldownUntil) return;
    if (_now - _sceneSince < 0.5) return; // let the screen come up first
    // After a game: now and then go home, else play again.
    bool haveAgain = world.Find("PlayAgainButton") != nullptr;
    if (haveAgain) {
        if (_homeChoiceAt < 0) {
            ++_gameOversSeen;
            _homeChoiceAt = _gameOversSeen;
        }
        bool goHome = _homeChoiceAt % HomeEveryNthGame == 0 && world.Find("HomeButton");
        if (TryButton(world, goHome ? "HomeButton" : "PlayAgainButton")) {
            if (_buttonSeen.empty()) _homeChoiceAt = -1; // tapped
            return;
        }
        return;
    }
    if (TryButton(world, "PlayButton")) return;
    // The two-player winner screen: back home, where the single-player game starts.
    if (world.Find("RematchButton") && TryButton(world, "HomeButton")) return;
}
