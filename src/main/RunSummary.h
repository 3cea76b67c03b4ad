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
    long frames = 0;
    double simulatedSeconds = 0;

    // "games=0 hits=0 bottom_smashes=0 explosions=0 best_score=0 frames=60 simulated_seconds=1.000"
    std::string Format() const;
};
