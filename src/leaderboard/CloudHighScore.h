#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "leaderboard/LeaderboardScore.h"

#include <string>
#include <vector>

// Connects the local records with the games service's leaderboard.
class CloudHighScore : public Behaviour {
    SMASHWALL_COMPONENT(CloudHighScore)
  public:
    static constexpr const char* RankKey = "suchWowMany235";

    using HighScoreFetchedAction =
        Event<const LeaderboardScore&, const std::vector<LeaderboardScore>&, const std::vector<std::string>&>;
    using HighScoreErrorAction = Event<>;

    // (userScore, topTenScores, names): the names of the entries in order, then the local player's name.
    static inline HighScoreFetchedAction OnHighScoreFetched;
    static inline HighScoreErrorAction OnHighScoreError;
    static inline HighScoreErrorAction OnHighScoreAndroid;
};
