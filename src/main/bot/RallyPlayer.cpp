#include "main/bot/RallyPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ColliderBounds.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "main/bot/BotContext.h"
#include "main/bot/BotKeys.h"
#include "scenes/ObjectNames.h"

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
constexpr double KeyTapShare = 0.3;         // of a match's taps, about this many go by a player's key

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

// In the hitting character's own frame: player two's is mirrored about the middle of the field, so that
// the ceiling it hangs from is its floor and its jumps go up.
struct RallyPlayer::Field {
    Vector2 ballPos, ballVel;
    float ballRadius = 0.3f;
    float ballGravity = 0; // the ball's vertical acceleration
    bool ballHeld = false; // waiting in the hand for the serve
    Vector2 playerPos, playerVel;
    float playerGravity = 0; // pulls the character to its floor
    float feetY = 0;
    float floorY = -1e9f, ceilingY = 1e9f;
    // The force field: the band it covers from its left edge on, and its push on the ball.
    float pushLeftX = 1e9f, pushLowY = 1e9f, pushHighY = 1e9f, pushAy = 0;
    float wallFront = 1e9f;
    bool wallSolid = false;
    // Portal gates in sight (the Portals boss): a ball entering one leaves from its partner's height.
    struct Gate {
        float x, halfWidth, bottom, top, exitY;
    };
    Gate gates[4];
    int gateCount = 0;
};

void RallyPlayer::Play(BotContext& bot) {
    if (GameObject* ball = bot.sight.FindWithTag("ball", _ballSeen)) PlayBall(bot, ball);
}

void RallyPlayer::TapToPlay(BotContext& bot, const Side& side) {
    // Where a thumb rests: the middle of the lower half, give or take a little; player two's on the upper.
    Vector2 p = Input::SpaceTapPosition();
    p.x += float(Uniform(bot.random, -40, 40));
    p.y += float(Uniform(bot.random, -40, 40));
    if (side.upsideDown) p.y = float(Screen::height()) - p.y;
    if (_match && Uniform(bot.keysRandom, 0, 1) < KeyTapShare) {
        // The key taps its player's half, where the thumb would.
        const bool shift = Uniform(bot.keysRandom, 0, 1) < 0.5;
        BotKeys::PressKey(side.upsideDown ? KeyCode::RightShift
                          : shift         ? KeyCode::LeftShift
                                          : KeyCode::Space);
        ++_stats.keyTaps;
        return;
    }
    Input::Tap(p);
}

void RallyPlayer::ResolveCharacters(BotContext& bot) {
    const std::vector<GameObject*>& tagged = bot.sight.AllWithTag("Player", _charactersKept);
    if (_charactersSeen == bot.sight.generation()) return;
    _charactersSeen = bot.sight.generation();
    _characters.clear();
    for (GameObject* o : tagged) {
        Character c{o, o->GetComponent<Rigidbody2D>(), nullptr};
        if (GameObject* bottom = o->FindChild("bottom")) c.feet = &bottom->transform;
        if (c.body && c.feet) _characters.push_back(c);
    }
    // Player one first: the one that stands on the ground rather than hanging from the ceiling.
    std::stable_sort(_characters.begin(), _characters.end(), [](const Character& a, const Character& b) {
        return a.body->gravityScale() >= 0 && b.body->gravityScale() < 0;
    });
}

void RallyPlayer::PlayBall(BotContext& bot, GameObject* ball) {
    ResolveCharacters(bot);
    const Character* playing[2] = {};
    int count = 0;
    for (const Character& c : _characters)
        if (count < 2 && c.object->activeInHierarchy()) playing[count++] = &c;
    auto* ballBody = ball->GetComponent<Rigidbody2D>();
    if (!count || !ballBody) return;
    _match = count == 2;

    // A new game, a new ball, or the next point of a match (a fresh scene, whatever the addresses).
    if (bot.sight.sceneLoads() != _sceneLoads) {
        _sceneLoads = bot.sight.sceneLoads();
        _ball = 0;
        _ballsInScene = 0; // "Play again" reloads the scene under the same name
    }
    if (ball->serial() != _ball) {
        _ball = ball->serial();
        _serveAt = -1;
        for (int i = 0; i < 2; ++i) {
            Side& side = _sides[i];
            side.upsideDown = i == 1;
            side.sawFirstHit = side.committed = side.knowGround = false;
            side.lastHitAt = -1e9;
            side.lastBallVx = 0;
            side.serveJumpAt = -1;
        }
        _servedBallJumped = false;
        ++_ballsInScene;
        _turn = 0;
        _matchLastVx = 0;
        LookAtRoom(bot, ballBody->mass());
    }

    Vector2 bp = ballBody->position();
    Vector2 bv = ballBody->velocity();
    int who = 0;
    if (count == 2) {
        // A match: the server is the one the ball waits by; every hit passes the turn. The hitter still
        // plays the frame of its hit, so that it takes note of it.
        who = _turn;
        if (!ballBody->simulated()) {
            float toOne = std::abs(bp.y - playing[0]->body->position().y);
            float toTwo = std::abs(bp.y - playing[1]->body->position().y);
            _turn = who = toTwo < toOne ? 1 : 0;
        } else if (_matchLastVx <= 0 && bv.x > 0 &&
                   bp.x < playing[who]->body->position().x + SwingStartAhead) {
            _turn = 1 - who;
            _sides[_turn].lastBallVx = bv.x;
            _sides[_turn].committed = false;
        }
        _matchLastVx = bv.x;
    }
    const Character& c = *playing[who];
    Side& side = _sides[who];

    Field f;
    const float mid = _floorY > -1e8f && _ceilingY < 1e8f ? (_floorY + _ceilingY) / 2 : 0;
    const float flip = side.upsideDown ? -1.0f : 1.0f;
    auto frameY = [&](float y) { return side.upsideDown ? 2 * mid - y : y; };
    f.ballPos = {bp.x, frameY(bp.y)};
    f.ballVel = {bv.x, flip * bv.y};
    if (auto* circle = ball->GetComponent<CircleCollider2D>()) f.ballRadius = circle->radius();
    f.ballGravity = flip * Physics2D::gravity.y * ballBody->gravityScale();
    f.ballHeld = !ballBody->simulated();
    Vector2 pp = c.body->position();
    Vector2 pv = c.body->velocity();
    f.playerPos = {pp.x, frameY(pp.y)};
    f.playerVel = {pv.x, flip * pv.y};
    f.playerGravity = -flip * Physics2D::gravity.y * c.body->gravityScale();
    f.feetY = frameY(c.feet->position().y);
    f.floorY = side.upsideDown ? frameY(_ceilingY) : _floorY;
    f.ceilingY = side.upsideDown ? frameY(_floorY) : _ceilingY;
    f.pushLeftX = _pushLeftX;
    if (side.upsideDown) {
        f.pushLowY = -1e9f;
        f.pushHighY = frameY(_pushBottomY);
        f.pushAy = _pushAccel;
    } else {
        f.pushLowY = _pushBottomY;
        f.pushHighY = 1e9f;
        f.pushAy = -_pushAccel;
    }
    if (GameObject* wall = bot.sight.FindWithTag("wall", _wallSeen))
        if (auto* box = wall->GetComponent<BoxCollider2D>()) {
            f.wallFront = ColliderBounds::Of(*box).min.x;
            f.wallSolid = !box->isTrigger();
        }
    LookAtPortals(bot, f, side.upsideDown);
    Play(bot, f, side);
}

void RallyPlayer::LookAtRoom(BotContext& bot, float ballMass) {
    _floorY = -1e9f;
    _ceilingY = 1e9f;
    _pushLeftX = _pushBottomY = 1e9f;
    _pushAccel = 0;
    if (GameObject* g = bot.sight.Find(ObjectNames::Ground))
        if (auto* box = g->GetComponent<BoxCollider2D>()) _floorY = ColliderBounds::Of(*box).max.y;
    if (GameObject* c = bot.sight.Find(ObjectNames::Ceiling))
        if (auto* box = c->GetComponent<BoxCollider2D>()) _ceilingY = ColliderBounds::Of(*box).min.y;
    if (GameObject* field = bot.sight.Find(ObjectNames::ForceField)) {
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

void RallyPlayer::Play(BotContext& bot, const Field& f, Side& side) {
    const double gameNow = Time::time();
    Vector2 playerPos = f.playerPos;
    Vector2 playerVel = f.playerVel;
    float feetY = f.feetY;
    if (!side.knowGround || (std::abs(playerVel.y) < 0.01f && feetY < side.groundFeetY)) {
        side.groundFeetY = feetY;
        side.knowGround = true;
    }
    bool standing = std::abs(playerVel.y) < 0.05f && feetY < side.groundFeetY + 0.03f;
    float playerGravity = f.playerGravity;

    // Learn the take-off speed from what the character does after a jump tap. The speed seen after the
    // first physics step has already lost half a step of gravity.
    if (side.tappedJumpAt >= 0) {
        side.bestRiseSpeed = std::max(side.bestRiseSpeed, playerVel.y);
        if (bot.now - side.tappedJumpAt > 0.25) {
            if (side.bestRiseSpeed > 1)
                side.jumpSpeed = side.bestRiseSpeed + playerGravity * Time::fixedDeltaTime / 2;
            side.tappedJumpAt = -1;
        }
    }

    // Waiting in the hand: serve as soon as the eye has found the ball.
    if (f.ballHeld) {
        if (_serveAt < 0) _serveAt = bot.now + bot.Delay(0.4, 0.5);
        if (bot.now >= _serveAt) {
            TapToPlay(bot, side);
            ++_stats.serves;
            _serveAt = bot.now + 2.5; // tap again if the ball is still held by then
            // Player two throws its serve down, away from itself: it dives after it at once.
            if (side.upsideDown) side.serveJumpAt = bot.now + bot.Delay(0.07, 0.1);
        }
        return;
    }
    _serveAt = -1;
    if (side.serveJumpAt >= 0 && bot.now >= side.serveJumpAt) {
        side.serveJumpAt = -1;
        TapToPlay(bot, side);
        side.tappedJumpAt = bot.now;
        side.bestRiseSpeed = 0;
        ++_stats.reachJumps;
        return;
    }

    Vector2 bp = f.ballPos;
    Vector2 bv = f.ballVel;
    // A hit: the ball turns back towards the wall close to the character.
    if (side.lastBallVx <= 0 && bv.x > 0 && bp.x < playerPos.x + SwingStartAhead) {
        side.lastHitAt = gameNow;
        side.lastHitInAir = !standing;
        side.committed = false; // the next return is a new chance
    }
    side.lastBallVx = bv.x;
    if (!side.sawFirstHit) {
        // After the serve the character's own swing sends the ball away; a jump now would spoil it.
        if (bv.x > 3) side.sawFirstHit = true;
        if (!side.sawFirstHit) JumpForUnswungServe(bot, f, side, bp, bv, feetY, standing);
        return;
    }
    if (side.committed) return;

    // Where the ball will come back to: stepped as the physics does (velocity, then position), off the
    // floor, the ceiling and a solid wall, pushed in the force field.
    float wallFront = f.wallFront;
    bool wallSolid = f.wallSolid;
    float gravityY = f.ballGravity;
    float step = Time::fixedDeltaTime;
    float r = f.ballRadius;
    float swingX = playerPos.x + SwingStartAhead + r;
    float arriveX = playerPos.x + ContactAheadX + r;
    std::optional<float> swingIn;
    float arriveIn = -1, arriveY = 0;
    if (ArrivesTooLateToJumpFor(f, side, arriveX)) return;
    Vector2 p = bp, v = bv;
    int throughGate = GateAt(f, p); // the gate the ball is passing after a teleport lets it through
    for (float t = step; step > 0 && t <= PredictHorizon; t += step) {
        float a = gravityY;
        if (p.y + r > f.pushLowY && p.y - r < f.pushHighY && p.x + r > f.pushLeftX) a += f.pushAy;
        v.y = std::clamp(v.y + a * step, -MaxBallSpeedY, MaxBallSpeedY);
        p += v * step;
        if (p.y - r < f.floorY) {
            p.y = 2 * (f.floorY + r) - p.y;
            v.y = std::abs(v.y);
        }
        if (p.y + r > f.ceilingY) {
            p.y = 2 * (f.ceilingY - r) - p.y;
            v.y = -std::abs(v.y);
        }
        if (wallSolid && v.x > 0 && p.x + r > wallFront) {
            p.x = 2 * (wallFront - r) - p.x;
            v.x = -v.x;
        }
        throughGate = PassPortals(f, p, throughGate);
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
        float fall = std::max(feetY - side.groundFeetY, 0.0f);
        readyIn =
            (playerVel.y + std::sqrt(playerVel.y * playerVel.y + 2 * playerGravity * fall)) / playerGravity +
            0.03f;
    }
    if (side.lastHitInAir) {
        float swingEnd = AirSwingSeconds - float(gameNow - side.lastHitAt);
        if (swingEnd > -LandingCheckSeconds) {
            float settled =
                readyIn <= swingEnd ? swingEnd : std::max(readyIn, swingEnd + LandingCheckSeconds);
            readyIn = std::max(readyIn, settled + 0.03f);
        }
    }

    // How long before the ball arrives the character must leave the ground, if it should jump at all.
    float peak = side.jumpSpeed * side.jumpSpeed / (2 * playerGravity);
    float ballAboveFeet = arriveY - side.groundFeetY;
    std::optional<float> airTime;
    bool smash = false;
    if (ballAboveFeet > GroundSwingTop) {
        // Too high for the ground swing: meet it with the body and bat near the top of a jump.
        airTime = TimeToHeight(side.jumpSpeed, playerGravity,
                               std::clamp(ballAboveFeet - ReachBelowBall, 0.5f, 0.98f * peak));
    } else {
        // From above: up before the ball comes within the swing, so that the swing is the one in the air,
        // with the feet just over the ball when it arrives.
        float shift = ClearancePerSpeed * (std::abs(bv.x) - 20);
        for (float clearance = SmashClearance; clearance <= SmashMaxClearance + 1e-4f; clearance += 0.05f) {
            float h = ballAboveFeet + clearance + shift;
            if (h < SmashMinFeetHeight || h > 0.98f * peak) continue;
            auto t = TimeToHeight(side.jumpSpeed, playerGravity, h);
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
    TapToPlay(bot, side);
    side.committed = true;
    side.tappedJumpAt = bot.now;
    side.bestRiseSpeed = 0;
    ++(smash ? _stats.smashJumps : _stats.reachJumps);
}

// Whether the ball is so far from coming back that no jump can be due this frame, whatever its height: then
// the stepped prediction below would find no tap, and need not run. Its x never depends on its height (the
// floor, the ceiling, the force field and the gates move only y), so the path along x, the wall's bounce
// unfolded, bounds when it arrives; and no jump is in the air longer than it takes to reach its peak.
bool RallyPlayer::ArrivesTooLateToJumpFor(const Field& f, const Side& side, float arriveX) {
    constexpr float MinSpeedX = 1;      // slower, and the stepped path's rounding could matter
    constexpr float Margin = 1.0f / 60; // a whole step to spare for that rounding
    const float step = Time::fixedDeltaTime;
    const float vx = f.ballVel.x;
    if (step <= 0 || f.playerGravity <= 0 || std::abs(vx) < MinSpeedX) return false;
    float distance;
    if (vx < 0)
        distance = f.ballPos.x - arriveX;
    else if (f.wallSolid)
        distance = 2 * (f.wallFront - f.ballRadius) - f.ballPos.x - arriveX;
    else
        return true; // away from the character through a wall that lets it go: it never comes back
    const float arriveIn = distance / std::abs(vx);
    const float longestAirTime = side.jumpSpeed / f.playerGravity;
    const float scale = Time::timeScale > 0 ? Time::timeScale : 1;
    return arriveIn - longestAirTime - Margin > (0.5f / 60 + InputLatency) * scale;
}

// The portals of the Portals boss stand in sight: a person learns that a ball entering one comes out of
// its partner at the partner's height, and follows it there.
void RallyPlayer::LookAtPortals(BotContext& bot, Field& f, bool upsideDown) {
    f.gateCount = 0;
    const std::vector<GameObject*>& gates = bot.sight.All(ObjectNames::PortalGate, _gatesKept);
    for (GameObject* g : gates) {
        if (f.gateCount == 4 || !g->activeInHierarchy() || upsideDown) break;
        auto* box = g->GetComponent<BoxCollider2D>();
        if (!box) continue;
        ColliderBounds b = ColliderBounds::Of(*box);
        f.gates[f.gateCount++] = {(b.min.x + b.max.x) / 2, (b.max.x - b.min.x) / 2, b.min.y, b.max.y, 0};
    }
    // Partners share their x: each gate leads to the middle of the other one at its x.
    for (int i = 0; i < f.gateCount; ++i)
        for (int j = 0; j < f.gateCount; ++j)
            if (i != j && std::abs(f.gates[i].x - f.gates[j].x) < 0.01f)
                f.gates[i].exitY = (f.gates[j].bottom + f.gates[j].top) / 2;
}

bool RallyPlayer::InsideGate(const Field& f, int gate, Vector2 p) {
    const Field::Gate& g = f.gates[gate];
    return std::abs(p.x - g.x) < g.halfWidth + f.ballRadius && p.y > g.bottom - f.ballRadius &&
           p.y < g.top + f.ballRadius;
}

// A ball seen inside a gate has been let through it (an entry teleports it at once).
int RallyPlayer::GateAt(const Field& f, Vector2 p) {
    for (int i = 0; i < f.gateCount; ++i)
        if (InsideGate(f, i, p)) return i;
    return -1;
}

int RallyPlayer::PassPortals(const Field& f, Vector2& p, int throughGate) {
    if (throughGate >= 0 && !InsideGate(f, throughGate, p)) throughGate = -1;
    for (int i = 0; i < f.gateCount; ++i) {
        if (i == throughGate || !InsideGate(f, i, p)) continue;
        p.y = f.gates[i].exitY;
        for (int j = 0; j < f.gateCount; ++j)
            if (j != i && std::abs(f.gates[j].x - f.gates[i].x) < 0.01f) return j;
        return -1;
    }
    return throughGate;
}

// A new ball served against a boss is not swung at from the ground until the character has jumped once:
// when the served ball drops towards the character untouched, jump to meet it.
void RallyPlayer::JumpForUnswungServe(BotContext& bot, const Field& f, Side& side, Vector2 ballPos,
                                      Vector2 ballVel, float feetY, bool standing) {
    if (_ballsInScene < 2 || _servedBallJumped || !standing || ballVel.y >= 0 || std::abs(ballVel.x) > 1)
        return;
    float above = ballPos.y - feetY;
    if (above > 2.6f || above < 0.8f || std::abs(ballPos.x - f.playerPos.x) > 2.5f) return;
    TapToPlay(bot, side);
    _servedBallJumped = true;
    side.tappedJumpAt = bot.now;
    side.bestRiseSpeed = 0;
}
