#pragma once
#include "main/bot/AdsScreen.h"
#include "main/bot/BossScreen.h"
#include "main/bot/BotContext.h"
#include "main/bot/ConsentScreen.h"
#include "main/bot/GameOverScreen.h"
#include "main/bot/GearScreen.h"
#include "main/bot/GoodiesMachineScreen.h"
#include "main/bot/HomeScreen.h"
#include "main/bot/LeaderboardScreen.h"
#include "main/bot/PauseMenuScreen.h"
#include "main/bot/RallyPlayer.h"
#include "main/bot/ReviveScreen.h"

#include <cstdint>
#include <string>

class World;

// Plays for the player with taps only, as a person would: it looks at the field (where the ball and the
// character are and how they move) and at the buttons on the screen, and feeds touches into the input
// module before each frame. It never calls into the game.
//
// It is a rally player and one handler per screen (src/main/bot), asked in a fixed order: what comes over
// a rally first, then the screens of their own, then the menus; the first whose screen is up plays the
// frame, and with none of them up the rally player plays. A new screen is a new handler in that list.
class Bot {
  public:
    // The rally's serves and jumps, and the buttons.
    struct Stats : RallyPlayer::Stats {
        int buttonTaps = 0; // buttons pressed, by a tap or with the keys
        int keyPresses = 0; // of those, with the keys
        std::string lastButton;
    };
    // What came over a rally.
    struct InterruptionStats {
        int revivesTaken = 0;
        int adsClosed = 0;
        int pauses = 0;
        int resumes = 0;
    };

    // `seed` drives the bot's own pauses and aim, never the game's random draws.
    explicit Bot(uint32_t seed = 1);
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // Looks at the current scene and feeds this frame's touches. Call before each World::Frame.
    void BeforeFrame(World& world);

    Stats stats() const;
    // Every press it made by the keyboard: the back key, "Play again" by Space or Enter, a player's key in
    // a match, and Enter on a focused button.
    int keys() const;
    InterruptionStats interruptions() const;

  private:
    BotContext _bot;
    RallyPlayer _rally;
    AdsScreen _ads;
    ReviveScreen _revive;
    PauseMenuScreen _pauseMenu;
    LeaderboardScreen _leaderboard;
    BossScreen _boss;
    GoodiesMachineScreen _goodiesMachine;
    GearScreen _gear;
    GameOverScreen _gameOver;
    ConsentScreen _consent;
    HomeScreen _home;
    // The order matters where screens overlap: an ad or a pop-up over a rally comes first, and a screen
    // with a way on of its own before the menus that look for their buttons.
    unsigned long _sceneLoads = ~0ul; // the scene loads seen when the scene's name was last compared
    BotScreen* const _screens[10] = {&_ads,  &_revive,   &_pauseMenu, &_leaderboard, &_boss, &_goodiesMachine,
                                     &_gear, &_gameOver, &_consent,   &_home};
};
