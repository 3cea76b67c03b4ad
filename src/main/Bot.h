#pragma once
#include "engine/math/Vector2.h"

#include <cstdint>
#include <random>
#include <string>

class GameObject;
class World;

// Plays for the player with taps only, as a person would: it looks at the field (where the ball and the
// character are and how they move) and at the buttons on the screen, and feeds touches into the input
// module before each frame. It never calls into the game.
//
// In a rally it serves, lets the character's own swing return the balls that come back low, and jumps
// when a ball can be met in the air: from above (a bottom smash) when the ball comes back at a height the
// feet can pass just over, else to reach a ball too high for the swing from the ground. Between games it
// taps the buttons a person taps, after a pause to read the screen.
class Bot {
  public:
    struct Stats {
        int serves = 0;
        int smashJumps = 0; // jumps timed to meet the ball from above
        int reachJumps = 0; // jumps to reach a ball too high for the ground swing
        int buttonTaps = 0;
        std::string lastButton;
    };

    // `seed` drives the bot's own pauses and aim, never the game's random draws.
    explicit Bot(uint32_t seed = 1);

    // Looks at the current scene and feeds this frame's touches. Call before each World::Frame.
    void BeforeFrame(World& world);

    const Stats& stats() const { return _stats; }

    // Every this many game overs the bot goes home instead of playing again, as people do now and then.
    static constexpr int HomeEveryNthGame = 4;
    // How long the bot reads the boss screen before going home when there is nothing to tap there.
    static constexpr double BossScreenReadSeconds = 4;

  private:
    struct Field; // what the bot sees of the rally this frame

    void Play(const Field& f);
    void LookAtRoom(World& world, float ballMass);
    void PressButtons(World& world);
    bool TryButton(World& world, const char* name);
    void TapToPlay();
    bool TryBossButton(World& world);
    bool PlayBossScreen(World& world);
    void JumpForUnswungServe(const Field& f, Vector2 ballPos, Vector2 ballVel, float feetY, bool standing);
    double Delay(double from, double to);

    std::mt19937 _random;
    Stats _stats;
    double _now = 0; // unscaled seconds: a person's clock

    // The rally.
    const GameObject* _ball = nullptr; // the ball being played, to notice a new game
    float _floorY = -1e9f;
    float _ceilingY = 1e9f;
    float _pushLeftX = 1e9f; // the force field's area: left and lower edge
    float _pushBottomY = 1e9f;
    float _pushAccel = 0; // the ball's downward acceleration in it
    double _serveAt = -1;
    bool _sawFirstHit = false; // the served ball has been sent towards the wall
    bool _committed = false;   // a jump is on its way for the ball coming back now
    float _groundFeetY = 0;
    bool _knowGround = false;
    double _lastHitAt = -1e9; // game time of the last hit seen
    bool _lastHitInAir = false;
    float _lastBallVx = 0;
    float _jumpSpeed = 12.5f; // the character's take-off speed, learnt from its jumps
    double _tappedJumpAt = -1;
    float _bestRiseSpeed = 0;
    bool _servedBallJumped = false; // the jump for a served ball the character did not swing at
    int _ballsInScene = 0;          // a second ball in one scene is the one served against a boss

    // Buttons.
    std::string _sceneName;
    double _sceneSince = 0;
    std::string _buttonSeen;
    double _tapButtonAt = -1;
    double _buttonCooldownUntil = 0;
    int _gameOversSeen = 0;
    int _homeChoiceAt = -1; // the game over at which the choice between home and again was made
};
