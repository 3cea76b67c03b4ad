/*
 * Signs a player in on a scores server, reports scores to it and loads its leaderboards. The
 * request methods check their input, build a request and hand it to ScoresHttpWorker::Submit; the
 * lambda given along reads the answer, notes the result through Outcome and calls the caller's
 * callback. These lambdas hold the shared State and not the service object, so both sides read and
 * write the same player, token and names. Authenticate has to succeed before ReportScore or
 * LoadScores send anything, and LoadScores fills the names that LoadUsers looks up.
 */
#include "services/OnlineGamesService.h"

#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "game/StoredDateTime.h"
#include "scoresapi/ScoresApi.h"
#include "scoresapi/ScoresMessages.h"
#include "scoring/ScoreFormat.h"
#include "services/GamesServiceCallbacks.h"
#include "services/LocalGamesService.h"
#include "services/ScoresHttpWorker.h"

#include <algorithm>

namespace {
std::string g_defaultServer;
OnlineGamesService::ProofSource g_proofSource;
bool g_warned = false; // during the current outage
// These three outlive any one service object, so a static reset has to put them back: no chosen
// server, no proof source, and the next failure warns again.
StaticReset::Entry g_reset([] {
    g_defaultServer.clear();
    g_proofSource = nullptr;
    g_warned = false;
});

using Response = ScoresHttpWorker::Response;

// What went wrong with an answer, or empty when it is a success with a body.
std::string ResponseProblem(const Response& r, long expected) {
    // Status 0 means that no HTTP answer came, so the worker's own error text is the reason. It
    // needs a fallback because an empty string from here counts as success.
    if (r.status == 0) return r.error.empty() ? "no answer" : r.error;
    if (r.status != expected) {
        std::string why = ScoresMessages::ReadError(r.body);
        // With a status of 503 and a body whose error reads "busy" this gives "HTTP 503 (busy)";
        // without a readable error it is just "HTTP 503".
        return "HTTP " + std::to_string(r.status) + (why.empty() ? "" : " (" + why + ")");
    }
    return {};
}

// The answer's body read by `read` when the status is `expected`; otherwise, or when the body does not read,
// nothing, with the reason in `problem`.
template <class Read>
auto ReadAnswer(const Response& r, long expected, Read read, std::string& problem)
    -> decltype(read(r.body, problem)) {
    problem = ResponseProblem(r, expected);
    if (!problem.empty()) return std::nullopt;
    auto answer = read(r.body, problem);
    // The callers take an empty `problem` as success, so whatever the reader left in it must not
    // outlive a good answer.
    if (answer) problem.clear();
    return answer;
}

// Main thread: one warning per outage, and the all-clear resets it.
void Outcome(const std::string& url, const std::string& what, const std::string& problem) {
    if (problem.empty()) {
        g_warned = false;
        return;
    }
    // Further failures stay silent until some call succeeds. The flag is shared by sign-in,
    // reports and loading, so a success of one kind re-arms the warning for the others too.
    if (g_warned) return;
    g_warned = true;
    Log::Warning("The scores server " + url + " failed (" + what + "): " + problem);
}

LeaderboardScore ToScore(const ScoresMessages::BoardEntry& e, const std::string& leaderboardID) {
    LeaderboardScore s;
    s.leaderboardID = leaderboardID;
    s.userID = e.player;
    s.value = e.value;
    s.formattedValue = ScoreFormat::Thousands(e.value);
    // The rank arrives as 64 bits and is capped before it is narrowed: 3,000,000,000 becomes
    // 2,147,483,647 instead of wrapping to a negative rank.
    s.rank = int(std::min<int64_t>(e.rank, INT32_MAX));
    s.verified = e.verified;
    s.date = StoredDateTime::Write(DateTime(e.dateTicks, DateTimeKind::Utc));
    return s;
}

// For results known without asking the server: the callback goes through GamesServiceCallbacks
// like a real answer, so the caller does not get it from inside its own call. An empty callback is
// allowed.
void PostSuccess(GamesService::SuccessCallback callback, bool ok) {
    GamesServiceCallbacks::Post([callback = std::move(callback), ok] {
        if (callback) callback(ok);
    });
}
} // namespace

void OnlineGamesService::SetDefaultServer(std::string url) { g_defaultServer = std::move(url); }

void OnlineGamesService::SetProofSource(ProofSource source) { g_proofSource = std::move(source); }

std::string OnlineGamesService::ServerUrl() {
    // The command line's server wins; the stored setting is read only when none was given. A bad
    // address from either one gives the empty result, which selects the local service, and does
    // not fall back to the other.
    std::string url = g_defaultServer.empty() ? SettingsStore::GetString(ServerKey) : g_defaultServer;
    if (!url.empty() && !IsServerUrl(url)) {
        Log::Warning("The scores server setting is not an http:// or https:// address; using the local "
                     "leaderboard");
        return {};
    }
    return url;
}

bool OnlineGamesService::IsServerUrl(const std::string& url) {
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"})
        if (url.compare(0, scheme.size(), scheme) == 0) rest = std::string_view(url).substr(scheme.size());
    if (rest.empty() || rest.front() == '/') return false;
    // No blanks, controls, user info or query: the path of each request is appended to it.
    return std::none_of(rest.begin(), rest.end(), [](unsigned char c) {
        return c <= ' ' || c >= 0x7F || c == '@' || c == '?' || c == '#' || c == '\\';
    });
}

OnlineGamesService::OnlineGamesService(Configuration configuration) : _state(std::make_shared<State>()) {
    _state->url = configuration.url;
    _state->timeoutMs = configuration.timeoutMs;
    while (!_state->url.empty() && _state->url.back() == '/')
        _state->url.pop_back();
    _state->user = configuration.user ? *configuration.user : LocalGamesService::OsUser();
    _state->user.id.clear(); // the server's id, once signed in
}

OnlineGamesService::~OnlineGamesService() = default;

void OnlineGamesService::Debug(const std::string& text) const {
    if (debugLog) Log::Message("OnlineGamesService: " + text);
}

void OnlineGamesService::Authenticate(SuccessCallback callback) {
    // The answers and the static Register see only the State, so the flag is copied there. A later
    // change of debugLog reaches them at the next Authenticate.
    _state->debugLog = debugLog;
    std::string player = SettingsStore::GetString(PlayerIdKey);
    std::string token = SettingsStore::GetString(PlayerTokenKey);
    // The stored player counts only if this same server issued it and both values still have a
    // valid form. Otherwise the token would be sent to a server that did not give it; a new player
    // is registered instead.
    bool known = SettingsStore::GetString(PlayerServerKey) == _state->url && ScoresApi::IsPlayerId(player) &&
                 ScoresApi::IsToken(token);
    if (!known) {
        Register(_state, std::move(callback));
        return;
    }
    Debug("sign in as " + player + " at " + _state->url);
    auto state = _state;
    ScoresHttpWorker::Submit({"GET", state->url + ScoresApi::PlayerPath(player), "", token, state->timeoutMs},
                             [this_state = state, player, token, callback](const Response& r) {
                                 State& s = *this_state;
                                 // Register takes over the callback, so it is called once, with
                                 // the result of the registration. Other failures, such as a 500
                                 // or a time-out, keep the stored player for the next try.
                                 if (r.status == 401 || r.status == 404) {
                                     // The server no longer knows this player (its data was reset): register
                                     // again.
                                     Register(this_state, std::move(callback));
                                     return;
                                 }
                                 std::string problem;
                                 // Only whether the answer reads matters here; the id and token
                                 // that were sent are the ones kept, so the returned value is
                                 // dropped.
                                 ReadAnswer(r, 200, ScoresMessages::ReadPlayerAnswer, problem);
                                 Outcome(s.url, "sign-in", problem);
                                 s.authenticated = problem.empty();
                                 if (s.authenticated) {
                                     s.user.id = player;
                                     s.token = token;
                                 }
                                 if (callback) callback(s.authenticated);
                             });
}

// Static, and given the State, because it is also called from a sign-in answer, when the service
// object may be gone already.
void OnlineGamesService::Register(std::shared_ptr<State> state, SuccessCallback callback) {
    if (state->debugLog)
        Log::Message("OnlineGamesService: register " + state->user.userName + " at " + state->url);
    std::string body = ScoresMessages::Write(ScoresMessages::RegisterRequest{state->user.userName});
    ScoresHttpWorker::Submit({"POST", state->url + ScoresApi::PlayersPath(), body, "", state->timeoutMs},
                             [state, callback](const Response& r) {
                                 std::string problem;
                                 // A new player is answered with 201, unlike the other requests,
                                 // which expect 200; any other status is a failure here.
                                 auto answer =
                                     ReadAnswer(r, 201, ScoresMessages::ReadRegisterAnswer, problem);
                                 Outcome(state->url, "registering", problem);
                                 state->authenticated = answer.has_value();
                                 if (answer) {
                                     state->user.id = answer->player;
                                     state->token = answer->token;
                                     // Id, token and server belong together: Authenticate trusts
                                     // the first two only when the third matches its URL. They are
                                     // written in one go and saved at once, so the next run signs
                                     // in instead of registering another player.
                                     SettingsStore::SetString(PlayerIdKey, answer->player);
                                     SettingsStore::SetString(PlayerTokenKey, answer->token);
                                     SettingsStore::SetString(PlayerServerKey, state->url);
                                     SettingsStore::Save();
                                 }
                                 if (callback) callback(state->authenticated);
                             });
}

void OnlineGamesService::ReportScore(int64_t score, const std::string& leaderboardID,
                                     SuccessCallback callback) {
    Debug("report " + std::to_string(score) + " to " + leaderboardID);
    // Nothing is sent before sign-in or for a score or board id that ScoresApi rejects; the caller
    // still gets its callback, with false. This does not count as a server failure, so Outcome is
    // not called.
    if (!_state->authenticated || !ScoresApi::IsValue(score) || !ScoresApi::IsLeaderboardId(leaderboardID)) {
        PostSuccess(std::move(callback), false);
        return;
    }
    auto state = _state;
    ScoresMessages::ReportRequest request{state->user.id, score, state->user.userName, std::nullopt};
    // The proof is asked for now, while the report is being built, and not when the worker gets to
    // send it. Without a source the field stays nullopt.
    if (g_proofSource) request.proof = g_proofSource(score);
    ScoresHttpWorker::Submit(
        {"POST", state->url + ScoresApi::ScoresPath(leaderboardID), ScoresMessages::Write(request),
         state->token, state->timeoutMs},
        [state, callback, value = std::to_string(score) + " to " + leaderboardID](const Response& r) {
            std::string error;
            std::string problem = ResponseProblem(r, 200);
            // A 200 alone is not enough: the body must also read as an acceptance, or the report
            // counts as failed with the reader's reason.
            if (problem.empty() && !ScoresMessages::ReadAccepted(r.body, error)) problem = error;
            Outcome(state->url, "score report", problem);
            if (state->debugLog)
                Log::Message("OnlineGamesService: report " + value +
                             (problem.empty() ? ": done" : ": failed"));
            if (callback) callback(problem.empty());
        });
}

void OnlineGamesService::ShowLeaderboardUI(const std::string& leaderboardID) {
    // The game shows the entries itself.
    Debug("no leaderboard screen of its own for " + leaderboardID);
}

void OnlineGamesService::LoadScores(const Leaderboard& leaderboard, ScoresCallback callback) {
    Debug("load " + leaderboard.id + " " + ToString(leaderboard.timeScope));
    // A failed load still hands over a usable local score: the board asked for, the player's id
    // (empty before sign-in) and "0" as text. Screens can show it without a special case.
    auto fail = [callback](const State& s, const std::string& leaderboardID) {
        Scores none;
        none.localUserScore.leaderboardID = leaderboardID;
        none.localUserScore.userID = s.user.id;
        none.localUserScore.formattedValue = "0";
        if (callback) callback(false, none);
    };
    auto state = _state;
    if (!state->authenticated || !ScoresApi::IsLeaderboardId(leaderboard.id)) {
        GamesServiceCallbacks::Post([fail, state, id = leaderboard.id] { fail(*state, id); });
        return;
    }
    // The player id in the query lets the server add that player's own entry to the board. The
    // request carries no token.
    std::string url = state->url + ScoresApi::BoardPath(leaderboard.id, leaderboard.timeScope) +
                      "?player=" + state->user.id;
    ScoresHttpWorker::Submit({"GET", url, "", "", state->timeoutMs},
                             [state, callback, fail, id = leaderboard.id](const Response& r) {
                                 std::string problem;
                                 auto answer = ReadAnswer(r, 200, ScoresMessages::ReadBoardAnswer, problem);
                                 Outcome(state->url, "loading scores", problem);
                                 if (!answer) return fail(*state, id);
                                 Scores result;
                                 for (const auto& e : answer->entries) {
                                     // Every entry's name is remembered, also of those past
                                     // TopCount, because LoadUsers answers from this map alone. A
                                     // later list overwrites a changed name.
                                     state->names[e.player] = e.name;
                                     if (int(result.scores.size()) < TopCount)
                                         result.scores.push_back(ToScore(e, id));
                                 }
                                 // The own entry is used only if it names the signed-in player.
                                 // Without one the load still succeeds, with hasLocalUserScore
                                 // left unset and a "0" placeholder.
                                 if (answer->own && answer->own->player == state->user.id) {
                                     result.hasLocalUserScore = true;
                                     result.localUserScore = ToScore(*answer->own, id);
                                 } else {
                                     result.localUserScore.leaderboardID = id;
                                     result.localUserScore.userID = state->user.id;
                                     result.localUserScore.formattedValue = "0";
                                 }
                                 if (callback) callback(true, result);
                             });
}

// Sends no request: it knows the local player and the names from boards loaded earlier. Unknown
// ids are skipped, so asking for three ids with one unknown gives two users, in the order asked;
// callers must match by id, not by position.
void OnlineGamesService::LoadUsers(const std::vector<std::string>& userIDs, UsersCallback callback) {
    std::vector<User> users;
    for (const std::string& id : userIDs) {
        // Before sign-in the local id is empty, so an empty id asked for must not match it.
        if (id == _state->user.id && !id.empty()) {
            users.push_back(_state->user);
        } else if (auto it = _state->names.find(id); it != _state->names.end()) {
            users.push_back({id, it->second});
        }
    }
    Debug("load " + std::to_string(userIDs.size()) + " players: " + std::to_string(users.size()) + " known");
    GamesServiceCallbacks::Post([callback = std::move(callback), users = std::move(users)] {
        if (callback) callback(users);
    });
}
