#pragma once
#include <string>

// The counts a headless run reports in its last line on standard output. The run loop fills frames
// and seconds; game hooks set up in main fill the rest.
struct RunSummary {
    int gamesPlayed = 0;
    int hits = 0;
    int bottomSmashes = 0;
    int explosions = 0;
    int bestScore = 0;
    long points = 0; // the sum of the games' final scores
    long frames = 0;
    double simulatedSeconds = 0;
    int matches = 0; // two-player matches played to their winner screen
    // The final points of those matches, summed per player: "match_points=one-two".
    long matchPointsOne = 0;
    long matchPointsTwo = 0;
    int revives = 0;        // revives by the extra life or a video
    int ads = 0;            // rewarded videos watched to the end and interstitials shown
    int prizes = 0;         // balls and bats won from the goodies machine
    int unlocked = 0;       // avatars unlocked during the run
    int bossesDefeated = 0; // bosses (and impossible modes) beaten in the run
    // Presses of the back key, Enter, Space and the Shift keys (the bot's: "Play again", a player's key in
    // a match, Enter on a focused button).
    int keys = 0;

    // Wall time of the frames in milliseconds, frames that loaded a scene apart (FrameTimes fills them).
    double frameMsP50 = 0;
    double frameMsP99 = 0;
    double frameMsMax = 0;
    double loadMsMax = 0;

    // "summary: games=0 hits=0 smashes=0 explosions=0 best=0 points=0 frames=60 seconds=1.000 matches=0
    // match_points=0-0 revives=0 ads=0 prizes=0 unlocked=0 bosses=0 frame_ms_p50=0.000 frame_ms_p99=0.000
    // frame_ms_max=0.000 load_ms_max=0.000 keys=0"
    std::string Format() const;
    // Adds the frame's presses to `keys`; call after the frame.
    void CountKeys();
};
