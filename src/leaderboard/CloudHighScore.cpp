/*
 * Runs a leaderboard load as a chain of asynchronous steps: authenticate, report the local record,
 * wait, load the scores, load the players' names, then raise OnHighScoreFetched. Failures along
 * the way raise OnHighScoreError instead. The steps share `_timeScope`, `_leaderboard` and
 * `_didTry`, which are set before the later steps read them. Callbacks given to the service go
 * through `_life`, and the active service is looked up again at each stage. A mock load skips the
 * chain and raises the fetched event at once.
 */
#include "leaderboard/CloudHighScore.h"

#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "game/StoredDateTime.h"
#include "leaderboard/TimeScopeBtn.h"
#include "scoring/Score.h"

#include <algorithm>
#include <climits>

#ifndef SMASHWALL_LEADERBOARD_ID
#define SMASHWALL_LEADERBOARD_ID "smashwall_scores01"
#endif

namespace {
constexpr const char* LeaderboardId = SMASHWALL_LEADERBOARD_ID;
// A build may define its own identifier; one of the wrong length stops the compile here.
static_assert(std::char_traits<char>::length(SMASHWALL_LEADERBOARD_ID) == 18,
              "the games service's leaderboard identifiers are 18 characters long");

StaticReset::Entry g_reset([] {
    CloudHighScore::OnHighScoreFetched.Clear();
    CloudHighScore::OnHighScoreError.Clear();
    CloudHighScore::OnHighScoreAndroid.Clear();
});

struct TestEntry {
    int64_t value;
    const char* formatted;
    const char* name;
};
// Right-to-left names, a name far too long for a line, and scripts the main font may lack.
constexpr TestEntry TestEntries[] = {
    {10254987, "10,254,987", "\u05DE\u05E9\u05D4 \u05D0\u05D1\u05E8\u05D4\u05DE\u05D9"},
    {999999, "999,999", "supercalifragilisticexpialidociouswhat a long name geez"},
    {800000, "800,000", "\u041F\u0440\u0438\u0432\u0435\u0442"},
    {75111, "75,111", "\u73A9\u5BB6"},
    {10000, "10,000", "K\u00E4se"},
    {5474, "5,474", "six"},
    {999, "999", "\u0645\u062D\u0645\u062F \u0639\u0628\u062F \u0627\u0644\u0644\u0647"},
    {100, "100", "eight"},
    {21, "21", "nine"},
    {5, "5", "ten"},
};
constexpr int TestUserRank = 17;
constexpr int TestUserEntry = 6; // the local player has the name of rank 7

// The display name doubles as the user ID, so a test entry can be shown even without a separate
// name.
LeaderboardScore MakeTestScore(const TestEntry& e, int rank) {
    LeaderboardScore s;
    s.leaderboardID = LeaderboardId;
    s.userID = e.name;
    s.value = e.value;
    s.formattedValue = e.formatted;
    s.rank = rank;
    s.date = StoredDateTime::Now();
    return s;
}

// Meant for Today and Week only: any other scope would get the weekly key, so callers check the
// scope first. The same holds for LastReportKey.
const char* DateKey(TimeScope scope) {
    return scope == TimeScope::Today ? Score::DailyDateKey : Score::WeeklyDateKey;
}
const char* LastReportKey(TimeScope scope) {
    return scope == TimeScope::Today ? CloudHighScore::LastDailyReportKey
                                     : CloudHighScore::LastWeeklyReportKey;
}
} // namespace

CloudHighScore::CloudHighScore() {
    // Invoke and CancelInvoke find these methods by string, so the names here must match the ones
    // used below.
    RegisterInvoke("Login", &CloudHighScore::Login);
    RegisterInvoke("HandleGameCenterLoginError", &CloudHighScore::HandleGameCenterLoginError);
}

void CloudHighScore::OnEnable() {
    _subs.Add(TimeScopeBtn::OnTimeScopeChange, [this](TimeScope scope) { LoadCloudScores(scope); });
}

void CloudHighScore::Start() { Invoke("Login", LoginDelay); }

void CloudHighScore::OnDisable() { _subs.Clear(); }

// Disabling only drops the scope subscription; answers from the service are still accepted until
// the component is destroyed.
void CloudHighScore::OnDestroy() { _life.End(); }

int CloudHighScore::GetLocalScoreFromDb(TimeScope timeScope) {
    int score;
    switch (timeScope) {
    case TimeScope::Today:
        score = Score::GetOldDailyRecord();
        break;
    case TimeScope::Week:
        score = Score::GetOldWeeklyRecord();
        break;
    default:
        score = SettingsStore::GetInt(Score::AllTimeHighScoreKey);
        break;
    }
    // A negative stored value counts as no score, so that reports and comparisons start from zero.
    return std::max(score, 0);
}

std::string CloudHighScore::GetLeaderboardId(TimeScope /*timeScope*/) { return LeaderboardId; }

void CloudHighScore::SaveAllTimeRank(int rank) {
    SettingsStore::SetInt(RankKey, rank);
    SettingsStore::Save();
}

int CloudHighScore::GetAllTimeRankFromDb() {
    int rank = SettingsStore::GetInt(RankKey);
    // Rank 1 is the best, so a stored value of zero or less means there is no rank.
    return rank > 0 ? rank : -1;
}

std::vector<LeaderboardScore> CloudHighScore::TestScores() {
    std::vector<LeaderboardScore> scores;
    int rank = 1;
    // Ranks follow the table order from 1 to 10, so the table must stay sorted from the highest
    // value down.
    for (const TestEntry& e : TestEntries)
        scores.push_back(MakeTestScore(e, rank++));
    return scores;
}

LeaderboardScore CloudHighScore::TestUserScore() {
    return MakeTestScore(TestEntries[TestUserEntry], TestUserRank);
}

std::vector<std::string> CloudHighScore::TestNames() {
    std::vector<std::string> names;
    for (const TestEntry& e : TestEntries)
        names.push_back(e.name);
    // The eleventh name is the local player's, as listeners of OnHighScoreFetched expect it after
    // the names of the entries.
    names.push_back(TestEntries[TestUserEntry].name);
    return names;
}

void CloudHighScore::Login() {
    Log::Message("Activating the games service");
    GamesService& service = GamesService::InitializeAndActivate(true);
    service.Authenticate(_life.Guard([this](bool success) {
        if (success) {
            Log::Message("GameCenter Login Successful");
            LoadCloudScores(TimeScope::AllTime);
        } else {
            Log::Message("GameCenter Login Failed");
            HandleGameCenterLoginError();
        }
    }));
}

void CloudHighScore::LoadCloudScores(TimeScope timeScope) {
    if (_mock) {
        LoadTestScores(timeScope);
        return;
    }
    _timeScope = timeScope;
    // Each load gets its own single retry in ScoresLoaded.
    _didTry = false;
    // The limit covers the whole chain, and UsersLoaded cancels it on success. The fixed waits
    // count too: a report followed by one retry spends at least 4 of the 10 seconds in FetchDelay.
    Invoke("HandleGameCenterLoginError", ErrorTimeout);
    GamesService* service = GamesService::Active();
    auto authenticated = _life.Guard([this](bool success) {
        if (success) {
            ReportHighScore();
        } else {
            Log::Message("Authentication failed (scores screen)");
            HandleGameCenterLoginError();
        }
    });
    if (!service) {
        // Calling the same callback with false sends a missing service down the path of a failed
        // sign-in.
        authenticated(false);
        return;
    }
    service->Authenticate(authenticated);
}

void CloudHighScore::ReportHighScore() {
    GamesService* service = GamesService::Active();
    if (!service) {
        HandleGameCenterLoginError();
        return;
    }
    Log::Message("Authenticated");
    Log::Message("Local user: " + service->localUser().id + " (" + service->localUser().userName + ")");
    _leaderboard = {GetLeaderboardId(_timeScope), _timeScope};
    int score = GetLocalScoreFromDb(_timeScope);
    Log::Message("Reporting HighScore: " + std::to_string(score) + ", TimeScope: " + ToString(_timeScope));

    bool alreadyReported = false;
    if (_timeScope == TimeScope::Today || _timeScope == TimeScope::Week) {
        std::string date = SettingsStore::GetString(DateKey(_timeScope));
        // The record's date is compared with the date noted at its last report. If both are equal,
        // the record is already online and only the list is fetched; a new record gets a new date,
        // differs, and is reported. A record without a date counts as not reported.
        alreadyReported = !date.empty() && date == SettingsStore::GetString(LastReportKey(_timeScope));
    }
    Log::Message(std::string("DidAlreadyReportScore: ") + (alreadyReported ? "True" : "False"));
    if (alreadyReported) {
        StartCoroutine(DelayedFetchScores());
        return;
    }
    // The list is fetched only after a successful report; a failed one raises the error event and
    // ends the chain.
    service->ReportScore(score, _leaderboard.id, _life.Guard([this, score](bool success) {
        if (success) {
            UpdateLocalDbTimestamp(score);
            StartCoroutine(DelayedFetchScores());
        } else {
            Log::Message("Failed to report high score");
            OnHighScoreError.Raise();
        }
    }));
}

void CloudHighScore::UpdateLocalDbTimestamp(int score) {
    // Writing the record again with its own value stamps its window with now, so a daily or weekly
    // record is reported once per window.
    std::optional<std::string> date =
        Score::WriteNewRecordIfNeeded(-1, score, Score::GetScoreKeyForTimeScope(_timeScope), _timeScope);
    // Without a returned date the last-report mark stays as it was. The all-time record has no
    // mark, which is why it is reported on every load.
    if (date && (_timeScope == TimeScope::Today || _timeScope == TimeScope::Week)) {
        SettingsStore::SetString(LastReportKey(_timeScope), *date);
        SettingsStore::Save();
    }
}

Coroutine CloudHighScore::DelayedFetchScores() {
    // The service may take a moment to count a report in its lists.
    co_await WaitForSeconds{FetchDelay};
    // The service is looked up after the wait, since a pointer taken before it might be out of
    // date.
    GamesService* service = GamesService::Active();
    if (!service) {
        HandleGameCenterLoginError();
        co_return;
    }
    service->LoadScores(_leaderboard, _life.Guard([this](bool success, const GamesService::Scores& loaded) {
        ScoresLoaded(success, loaded);
    }));
}

void CloudHighScore::ScoresLoaded(bool success, const GamesService::Scores& loaded) {
    if (!success) {
        Log::Message("Failed to load scores");
        HandleGameCenterLoginError();
        return;
    }
    int64_t localScoreFromDb = GetLocalScoreFromDb(_timeScope);
    // A player missing from the online list counts as zero, so any positive local record then
    // looks newer than the list.
    int64_t localScoreFromCloud = loaded.hasLocalUserScore ? loaded.localUserScore.value : 0;
    // With 500 stored locally and 300 online, the first pass sets `_didTry` and fetches again
    // after FetchDelay; if the second pass still finds 300, the load ends as an error.
    if (localScoreFromDb > localScoreFromCloud) {
        // The report may not have reached the list yet: look once more.
        if (!_didTry) {
            _didTry = true;
            StartCoroutine(DelayedFetchScores());
        } else {
            Log::Message("error: localScoreFromDb > localScoreFromCloud");
            HandleGameCenterLoginError();
        }
        return;
    }
    // A higher online record replaces the local one, for the all-time scope only. The setting is
    // an int, so a larger 64-bit score is capped at INT_MAX.
    if (localScoreFromCloud > localScoreFromDb && _timeScope == TimeScope::AllTime) {
        SettingsStore::SetInt(Score::AllTimeHighScoreKey,
                              int(std::min<int64_t>(localScoreFromCloud, INT_MAX)));
        SettingsStore::Save();
    }
    if (loaded.scores.empty()) {
        Log::Message("error: leaderboardScores.Length <= 0");
        HandleGameCenterLoginError();
        return;
    }
    Log::Message("Received " + std::to_string(loaded.scores.size()) + " scores");
    GamesService* service = GamesService::Active();
    if (!service) {
        HandleGameCenterLoginError();
        return;
    }
    std::vector<std::string> ids;
    for (const LeaderboardScore& s : loaded.scores)
        ids.push_back(s.userID);
    // The player's own ID is requested as well, because the list need not contain it.
    ids.push_back(service->localUser().id);
    // `loaded` is captured by value: the reference is only good during this call, and the names
    // arrive later.
    service->LoadUsers(ids, _life.Guard([this, loaded](const std::vector<GamesService::User>& users) {
        UsersLoaded(loaded, users);
    }));
}

void CloudHighScore::UsersLoaded(const GamesService::Scores& loaded,
                                 const std::vector<GamesService::User>& users) {
    auto nameOf = [&users](const std::string& id) {
        for (const GamesService::User& u : users)
            if (u.id == id) return u.userName;
        return id; // a player the service has no profile of
    };
    std::vector<std::string> names;
    for (const LeaderboardScore& s : loaded.scores)
        names.push_back(nameOf(s.userID));
    GamesService* service = GamesService::Active();
    // The local player's name goes last, after one name for each entry, so a name's position
    // matches its entry's position.
    names.push_back(service ? service->localUser().userName : nameOf(loaded.localUserScore.userID));
    // Only the all-time rank is kept. A rank of 0, the default of an entry, is read back as -1 by
    // GetAllTimeRankFromDb.
    if (_timeScope == TimeScope::AllTime) SaveAllTimeRank(loaded.localUserScore.rank);
    // The load has its outcome now, so the pending timeout must not report an error over the list.
    CancelInvoke("HandleGameCenterLoginError");
    OnHighScoreFetched.Raise(loaded.localUserScore, loaded.scores, names);
}

void CloudHighScore::HandleGameCenterLoginError() {
    Log::Message("GameCenter Login Failed (scores screen)");
    OnHighScoreError.Raise();
}

// Listeners are called before this returns, with the same entries for every scope, and no timeout
// is started.
void CloudHighScore::LoadTestScores(TimeScope timeScope) {
    _timeScope = timeScope;
    _leaderboard = {GetLeaderboardId(timeScope), timeScope};
    OnHighScoreFetched.Raise(TestUserScore(), TestScores(), TestNames());
}
