#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the command line asked for, checked.
struct Options {
    std::string scene;   // empty: the game's first scene
    std::string dataDir; // empty: the default data directory
    bool headless = false;
    bool bot = false;
    int games = 0;   // 0: not limited by games
    long frames = 0; // 0: not limited by frames
    std::optional<uint32_t> seed;
    std::string now;                     // "YYYY-MM-DDTHH:MM:SS" or empty
    std::optional<int> utcOffsetMinutes; // from "+HH:MM"
    std::string screenshot;              // PNG path or empty
    int width = 1080;
    int height = 1920;
    std::string logFile;
    bool verbose = false; // every log level on standard error, not only warnings and errors
    bool mute = false;
    std::string consent; // "yes", "no" or empty: the consent question's answer for this run
    bool dumpSettings = false;
    std::string leaderboardFile; // empty: leaderboard.sqlite3 in the data directory
    std::string ads = "house";   // "house": the game's own ads, always ready; "none": never any ad
    bool fullscreen = false;     // start in desktop fullscreen, whatever the stored choice
    std::string record;          // replay file to write, or empty
    std::string replay;          // replay file to play back, or empty
    std::string verifyGame;      // proof of one game to play and score, or empty
    std::string scoresServer;    // URL of the online scores server; empty: the setting, else the local file
    std::string frameTimes;      // CSV file of every frame's wall time, or empty
};
