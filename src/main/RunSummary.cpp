#include "main/RunSummary.h"

#include <cstdio>

std::string RunSummary::Format() const {
    char buf[256];
    std::snprintf(
        buf, sizeof buf,
        "games=%d hits=%d bottom_smashes=%d explosions=%d best_score=%d frames=%ld simulated_seconds=%.3f",
        gamesPlayed, hits, bottomSmashes, explosions, bestScore, frames, simulatedSeconds);
    return buf;
}
