#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LifeToken.h"
#include "engine/time/Coroutine.h"
#include "game/TimeScope.h"
#include "services/GamesService.h"
#include "services/LeaderboardScore.h"

#include <memory>
#include <string>
#include <vector>

// Connects the local records with the games service's leaderboard. On the leaderboard screen it signs
// the player in, reports the record of the chosen time scope (a daily or weekly record once per window,
// the all-time record every time), fetches the list and announces it, or the failure, through its events.
// With `_mock` it delivers a fixed test list instead, without the service.
class CloudHighScore : public Behaviour {
    SMASHWALL_COMPONENT(CloudHighScore)
  public:
    static constexpr const char* RankKey = "suchWowMany235";
    static constexpr const char* LastDailyReportKey = "LastOnlineDailyScoreReportDate";
    static constexpr const char* LastWeeklyReportKey = "LastOnlineWeeklyScoreReportDate";
    static constexpr float LoginDelay = 0.1f;    // game seconds after the first frame
    static constexpr float FetchDelay = 2.0f;    // after a report, before the list is asked for
    static constexpr float ErrorTimeout = 10.0f; // a load without an outcome by then has failed

    using HighScoreFetchedAction =
        Event<const LeaderboardScore&, const std::vector<LeaderboardScore>&, const std::vector<std::string>&>;
    using HighScoreErrorAction = Event<>;

    // (userScore, topTenScores, names): the names of the entries in order, then the local player's name.
    static inline HighScoreFetchedAction OnHighScoreFetched;
    static inline HighScoreErrorAction OnHighScoreError;
    static inline HighScoreErrorAction OnHighScoreAndroid;

    // Scene data: deliver the fixed test list instead of using the service.
    bool _mock = false;

    CloudHighScore();

    // Sign in, report and fetch for one scope (also on TimeScopeBtn::OnTimeScopeChange while active).
    void LoadCloudScores(TimeScope timeScope);

    static int GetLocalScoreFromDb(TimeScope timeScope);
    static std::string GetLeaderboardId(TimeScope timeScope);
    static void SaveAllTimeRank(int rank);
    static int GetAllTimeRankFromDb(); // -1 when none is stored

    // The fixed test list: ten entries, the local player's entry (rank 17) and the names.
    static std::vector<LeaderboardScore> TestScores();
    static LeaderboardScore TestUserScore();
    static std::vector<std::string> TestNames();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Login();
    void ReportHighScore();
    void UpdateLocalDbTimestamp(int score);
    Coroutine DelayedFetchScores();
    void ScoresLoaded(bool success, const GamesService::Scores& loaded);
    void UsersLoaded(const GamesService::Scores& loaded, const std::vector<GamesService::User>& users);
    void HandleGameCenterLoginError();
    void LoadTestScores(TimeScope timeScope);

    bool _didTry = false;
    GamesService::Leaderboard _leaderboard;
    TimeScope _timeScope = TimeScope::AllTime;
    LifeToken _life; // the service's answers reach this component only while it exists
};
