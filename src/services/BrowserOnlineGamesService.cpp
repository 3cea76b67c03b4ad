#include "services/OnlineGamesService.h"

#include "services/GamesServiceCallbacks.h"

// The browser build has no HTTP client of its own yet: its board is the local one, kept in the browser's
// storage. A server asked for is never chosen, and every call of a service made anyway fails later.
namespace {
template <class F> void Later(F&& f) { GamesServiceCallbacks::Post(std::forward<F>(f)); }
} // namespace

void OnlineGamesService::SetDefaultServer(std::string) {}
void OnlineGamesService::SetProofSource(ProofSource) {}
std::string OnlineGamesService::ServerUrl() { return {}; }
bool OnlineGamesService::IsServerUrl(const std::string&) { return false; }

OnlineGamesService::OnlineGamesService(Configuration configuration) : _state(std::make_shared<State>()) {
    _state->url = std::move(configuration.url);
}
OnlineGamesService::~OnlineGamesService() = default;

void OnlineGamesService::Debug(const std::string&) const {}

void OnlineGamesService::Authenticate(SuccessCallback callback) {
    Later([callback] { if (callback) callback(false); });
}

void OnlineGamesService::Register(std::shared_ptr<State>, SuccessCallback callback) {
    Later([callback] { if (callback) callback(false); });
}

void OnlineGamesService::ReportScore(int64_t, const std::string&, SuccessCallback callback) {
    Later([callback] { if (callback) callback(false); });
}

void OnlineGamesService::ShowLeaderboardUI(const std::string&) {}

void OnlineGamesService::LoadScores(const Leaderboard&, ScoresCallback callback) {
    Later([callback] { if (callback) callback(false, {}); });
}

void OnlineGamesService::LoadUsers(const std::vector<std::string>&, UsersCallback callback) {
    Later([callback] { if (callback) callback({}); });
}
