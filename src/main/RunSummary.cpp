#include "main/RunSummary.h"

#include "engine/input/Input.h"

#include <cstdio>

std::string RunSummary::Format() const {
    char buf[256];
    std::snprintf(
        buf, sizeof buf,
        "summary: games=%d hits=%d smashes=%d explosions=%d best=%d points=%ld frames=%ld seconds=%.3f"
        " matches=%d match_points=%ld-%ld revives=%d ads=%d prizes=%d unlocked=%d bosses=%d keys=%d",
        gamesPlayed, hits, bottomSmashes, explosions, bestScore, points, frames, simulatedSeconds, matches,
        matchPointsOne, matchPointsTwo, revives, ads, prizes, unlocked, bossesDefeated, keys);
    return buf;
}

void RunSummary::CountKeys() {
    for (KeyCode key :
         {KeyCode::Escape, KeyCode::Return, KeyCode::Space, KeyCode::LeftShift, KeyCode::RightShift})
        keys += Input::RawKeyDown(key);
}
