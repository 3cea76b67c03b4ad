/*
 * Formats the counters as one line of key=value pairs in a fixed order.
 */
#include "main/RunSummary.h"

#include <cstdio>

std::string RunSummary::Format() const {
    char buf[256];
    // Each specifier must match its field's type, %ld for long; text beyond 255 characters is cut.
    std::snprintf(
        buf, sizeof buf,
        "summary: games=%d hits=%d smashes=%d explosions=%d best=%d points=%ld frames=%ld seconds=%.3f"
        " matches=%d match_points=%ld-%ld revives=%d ads=%d prizes=%d unlocked=%d bosses=%d",
        gamesPlayed, hits, bottomSmashes, explosions, bestScore, points, frames, simulatedSeconds, matches,
        matchPointsOne, matchPointsTwo, revives, ads, prizes, unlocked, bossesDefeated);
    return buf;
}
