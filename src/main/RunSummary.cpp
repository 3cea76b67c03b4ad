#include "main/RunSummary.h"

#include <cstdio>

std::string RunSummary::Format() const {
    char buf[256];
    std::snprintf(
        buf, sizeof buf,
        "summary: games=%d hits=%d smashes=%d explosions=%d best=%d points=%ld frames=%ld seconds=%.3f"
        " bosses=%d",
        gamesPlayed, hits, bottomSmashes, explosions, bestScore, points, frames, simulatedSeconds,
        bossesDefeated);
    return buf;
}
