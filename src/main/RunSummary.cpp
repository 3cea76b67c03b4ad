/*
 * Prints a run's counters as one line of name=value pairs and adds up key presses.
 */
#include "main/RunSummary.h"

#include "engine/input/Input.h"

#include <cstdio>

std::string RunSummary::Format() const {
    char buf[384];
    // The format and its arguments must stay in the same order and types. Text beyond 383
    // characters is cut off, so longer output needs a larger buffer.
    std::snprintf(
        buf, sizeof buf,
        "summary: games=%d hits=%d smashes=%d explosions=%d best=%d points=%ld frames=%ld seconds=%.3f"
        " matches=%d match_points=%ld-%ld revives=%d ads=%d prizes=%d unlocked=%d bosses=%d"
        " frame_ms_p50=%.3f frame_ms_p99=%.3f frame_ms_max=%.3f load_ms_max=%.3f keys=%d",
        gamesPlayed, hits, bottomSmashes, explosions, bestScore, points, frames, simulatedSeconds, matches,
        matchPointsOne, matchPointsTwo, revives, ads, prizes, unlocked, bossesDefeated, frameMsP50,
        frameMsP99, frameMsMax, loadMsMax, keys);
    return buf;
}

void RunSummary::CountKeys() {
    // Each key is asked separately, so Enter and Space pressed in one frame both count.
    for (KeyCode key :
         {KeyCode::Escape, KeyCode::Return, KeyCode::Space, KeyCode::LeftShift, KeyCode::RightShift})
        keys += Input::RawKeyDown(key);
}
