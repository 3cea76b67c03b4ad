/*
 * Treats the mere arrival of fetched high scores as success; further fetches end at the early
 * return in CompleteMission.
 */
#include "missions/CalamityRodentMission.h"

#include "leaderboard/CloudHighScore.h"

void CalamityRodentMission::OnEnable() {
    MissionListener::OnEnable();
    _subs.Add(CloudHighScore::OnHighScoreFetched,
              [this](const LeaderboardScore& user, const std::vector<LeaderboardScore>& top,
                     const std::vector<std::string>& names) { HandleScoreShare(user, top, names); });
}

void CalamityRodentMission::HandleScoreShare(const LeaderboardScore&, const std::vector<LeaderboardScore>&,
                                             const std::vector<std::string>&) {
    CompleteMission();
}

// Reports at once if nothing was fetched; after a completion the call returns without effect and
// the banner reports instead.
void CalamityRodentMission::BallMissHandler() { DoneListening(false); }
