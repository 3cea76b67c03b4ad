#pragma once
#include "engine/math/Vector2.h"
#include "main/bot/BotSight.h"

#include <cstdint>
#include <vector>

class GameObject;
class Rigidbody2D;
class Transform;
struct BotContext;

// The bot in a rally: it serves, lets the character's own swing return the balls that come back low, and
// jumps when a ball can be met in the air: from above (a bottom smash) when the ball comes back at a height
// the feet can pass just over, else to reach a ball too high for the swing from the ground. In a match it
// plays both players, each with taps on their own half of the screen, the one whose turn it is; now and
// then a tap is that player's key instead (Space or Left Shift for player one, Right Shift for player two).
class RallyPlayer {
  public:
    struct Stats {
        int serves = 0;
        int smashJumps = 0; // jumps timed to meet the ball from above
        int reachJumps = 0; // jumps to reach a ball too high for the ground swing
        int keyTaps = 0;    // taps in a match made with a player's key
    };

    // Plays the frame if there is a ball in play.
    void Play(BotContext& bot);
    // Off the field (a menu is up): the next ball seen is a new game.
    void Forget() { _ball = 0; }
    // A new scene: its first ball is the first of the scene.
    void OnNewScene() { _ballsInScene = 0; }

    const Stats& stats() const { return _stats; }

  private:
    struct Field; // what the bot sees of the rally this frame, in the hitting character's frame
    // What a player learns and keeps in mind about their own character and the ball coming to it.
    struct Side {
        bool upsideDown = false;  // player two of a match: hung from the ceiling, tapping the upper half
        bool sawFirstHit = false; // the served ball has been sent towards the wall
        bool committed = false;   // a jump is on its way for the ball coming back now
        float groundFeetY = 0;
        bool knowGround = false;
        double lastHitAt = -1e9; // game time of the last hit seen
        bool lastHitInAir = false;
        float lastBallVx = 0;
        float jumpSpeed = 12.5f; // the character's take-off speed, learnt from its jumps
        double tappedJumpAt = -1;
        float bestRiseSpeed = 0;
        double serveJumpAt = -1; // a serve that drifts away from its server is met with a jump then
    };
    // The characters of the scene, resolved once per scene: player one, and player two in a match.
    struct Character {
        GameObject* object = nullptr;
        Rigidbody2D* body = nullptr;
        Transform* feet = nullptr; // its lowest point
    };

    void PlayBall(BotContext& bot, GameObject* ball);
    void Play(BotContext& bot, const Field& f, Side& side);
    void LookAtRoom(BotContext& bot, float ballMass);
    void TapToPlay(BotContext& bot, const Side& side);
    void JumpForUnswungServe(BotContext& bot, const Field& f, Side& side, Vector2 ballPos, Vector2 ballVel,
                             float feetY, bool standing);
    void ResolveCharacters(BotContext& bot);
    // Whether the ball is still too far off for any jump to be due this frame.
    static bool ArrivesTooLateToJumpFor(const Field& f, const Side& side, float arriveX);
    // The Portals boss's gates, and a predicted ball's passage through them.
    void LookAtPortals(BotContext& bot, Field& f, bool upsideDown);
    static int PassPortals(const Field& f, Vector2& p, int throughGate);
    static int GateAt(const Field& f, Vector2 p);
    static bool InsideGate(const Field& f, int gate, Vector2 p);

    Stats _stats;
    std::vector<Character> _characters;
    unsigned long _charactersSeen = 0; // the look-ups' generation they were resolved in
    unsigned long _sceneLoads = ~0ul;

    uint64_t _ball = 0; // the serial of the ball being played, to notice a new game
    float _floorY = -1e9f;
    float _ceilingY = 1e9f;
    float _pushLeftX = 1e9f; // the force field's area: left and lower edge
    float _pushBottomY = 1e9f;
    float _pushAccel = 0; // the ball's downward acceleration in it
    double _serveAt = -1;
    Side _sides[2];
    int _turn = 0;                  // in a match, whose turn it is: 0 player one, 1 player two
    float _matchLastVx = 0;         // the ball's x speed last frame, to see the hits that pass the turn
    bool _servedBallJumped = false; // the jump for a served ball the character did not swing at
    int _ballsInScene = 0;          // a second ball in one scene is the one served against a boss
    bool _match = false;            // two players on the field
    BotSight::Kept _ballSeen, _wallSeen, _charactersKept, _gatesKept;
};
