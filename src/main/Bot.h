#pragma once
#include "engine/math/Vector2.h"
#include "main/BotInterruptions.h"
#include "main/BotKeys.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class BoxCollider2D;
class GameObject;
class Rigidbody2D;
class Transform;
class World;

// Plays for the player with taps only, as a person would: it looks at the field (where the ball and the
// character are and how they move) and at the buttons on the screen, and feeds touches into the input
// module before each frame. It never calls into the game.
//
// In a rally it serves, lets the character's own swing return the balls that come back low, and jumps
// when a ball can be met in the air: from above (a bottom smash) when the ball comes back at a height the
// feet can pass just over, else to reach a ball too high for the swing from the ground. In a match it
// plays both players, each with taps on their own half of the screen, the one whose turn it is. Between
// games it taps the buttons a person taps, after a pause to read the screen.
class Bot {
  public:
    struct Stats {
        int serves = 0;
        int smashJumps = 0; // jumps timed to meet the ball from above
        int reachJumps = 0; // jumps to reach a ball too high for the ground swing
        int buttonTaps = 0; // buttons pressed, by a tap or with the keys
        int keyPresses = 0; // of those, with the keys
        std::string lastButton;
    };

    // `seed` drives the bot's own pauses and aim, never the game's random draws.
    explicit Bot(uint32_t seed = 1);

    // Looks at the current scene and feeds this frame's touches. Call before each World::Frame.
    void BeforeFrame(World& world);

    const Stats& stats() const { return _stats; }
    const BotInterruptions::Stats& interruptions() const { return _interruptions.stats(); }

    // Every this many game overs the bot goes home instead of playing again, as people do now and then.
    static constexpr int HomeEveryNthGame = 4;
    // At home after this many more game overs, the bot has a look at the settings panel.
    static constexpr int SettingsEveryNthGame = 6;
    // How long the bot reads the boss screen before going home when there is nothing to tap there.
    static constexpr double BossScreenReadSeconds = 4;
    // Every other start from the home screen, from the second on, goes by the keyboard (Tab, then Enter).
    static constexpr int KeyboardEveryNthHomeStart = 2;
    // At home after this many more game overs, the bot has a look at its gear.
    static constexpr int GoodiesEveryNthGame = 8;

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

    void Play(const Field& f, Side& side);
    void PlayRally(World& world, GameObject* ball);
    void LookAtRoom(World& world, float ballMass);
    void PressButtons(World& world);
    bool TryButton(World& world, const char* name);
    // Whether this press goes by the keyboard; Steering while the keys are on their way.
    BotKeys::Result PressByKeys(const char* name, const GameObject* control);
    bool CloseNewAvatarPopUp(World& world);
    void TapToPlay(const Side& side);
    bool TryBossButton(World& world);
    bool PlayBossScreen(World& world);
    void JumpForUnswungServe(const Field& f, Side& side, Vector2 ballPos, Vector2 ballVel, float feetY,
                             bool standing);
    double Delay(double from, double to);
    // The Portals boss's gates, and a predicted ball's passage through them.
    void LookAtPortals(World& world, Field& f, bool upsideDown);
    static int PassPortals(const Field& f, Vector2& p, int throughGate);
    static int GateAt(const Field& f, Vector2 p);
    static bool InsideGate(const Field& f, int gate, Vector2 p);
    // The leaderboard, now and then between games: open it from home, look at each scope, go back.
    bool OpenLeaderboardNowAndThen(World& world);
    // The settings panel, now and then at home: open it, read it, close it.
    bool VisitSettingsNowAndThen(World& world);
    bool BrowseLeaderboard(World& world);
    // The goodies pop-up after a game: take the offer, watch the video, press the machine's button.
    bool TakeGoodiesOffer(World& world);
    bool PlayGoodiesMachine(World& world);
    // The gear screen, now and then from home: turn the ring a slot and back, pick a won ball, play.
    bool OpenGoodiesNowAndThen(World& world);
    bool BrowseGoodies(World& world);

    // Looks the scene up: by name or by tag, including objects that are switched off, resolved once and
    // again only when objects come or go; an object that is off is not seen.
    GameObject* Find(World& world, const char* name);
    GameObject* FindWithTag(World& world, const char* tag);
    const std::vector<GameObject*>& Resolve(World& world, const char* key, bool byTag);
    void ResolveCharacters(World& world);

    std::mt19937 _random;
    Stats _stats;
    BotInterruptions _interruptions;
    // The bot's look-ups, lent to what plays alongside it.
    struct Sight final : BotSight {
        Bot* bot = nullptr;
        World* world = nullptr;
        GameObject* Find(const char* name) override { return bot->Find(*world, name); }
        GameObject* FindWithTag(const char* tag) override { return bot->FindWithTag(*world, tag); }
    } _sight;
    double _now = 0; // unscaled seconds: a person's clock

    // The scene as looked up, and what tells that it changed.
    struct Sighting {
        const char* key;
        bool byTag;
        std::vector<GameObject*> objects;
    };
    std::vector<Sighting> _seen;
    std::vector<Character> _characters;
    bool _charactersResolved = false;
    unsigned long _seenEpoch = ~0ul;
    size_t _seenObjects = 0;
    unsigned long _seenHierarchy = ~0ul;
    unsigned long _sceneLoads = ~0ul;

    // The rally.
    const GameObject* _ball = nullptr; // the ball being played, to notice a new game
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

    // Buttons.
    std::string _sceneName;
    double _sceneSince = 0;
    std::string _buttonSeen;
    double _tapButtonAt = -1;
    double _buttonCooldownUntil = 0;
    int _gameOversSeen = 0;
    int _homeChoiceAt = -1; // the game over at which the choice between home and again was made
    BotKeys _keys;
    int _homeStarts = 0; // presses of the home screen's play button

    // The leaderboard.
    int _gamesAtLeaderboardVisit = 0; // game overs seen when the bot last opened it
    int _gamesAtSettingsVisit = 0;    // likewise for the settings panel
    double _leaderboardSince = -1;    // when the bot arrived on the screen it is browsing
    int _scopesLookedAt = 0;

    // The goodies offer.
    double _goodiesTakenScene = -1; // _sceneSince of the game-over screen where the offer was taken
    double _goodiesTakenAt = 0;
    int _gamesAtGoodiesVisit = 0;
    double _goodiesBrowseSince = -1; // _sceneSince of the gear screen visit being browsed
    int _goodiesStep = 0;
    int _goodiesDragFrame = 0;
    double _goodiesStepAt = 0;
    float _goodiesDirection = 1;
};
