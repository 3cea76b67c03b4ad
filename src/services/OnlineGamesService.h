#pragma once
#include "services/GamesService.h"
#include "services/ScoresHttpWorker.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The games service on a scores server (smashwall-scores): the same calls and the same three time scopes
// as the local service, over HTTP on a worker thread, answers on the main thread at a later frame.
// The first sign-in registers the player with the server; the player id and its token are kept in the
// settings store, for the server that gave them. The token is a secret: it goes only into the request's
// Authorization header, never into a log line. The name is the OS account's full name, as for the local
// service.
//
// Anything but a well-formed answer (no network, a refused connection, a time limit passed, a 4xx or 5xx,
// a garbled body) fails the call, with one warning on the terminal until a call succeeds again.
class OnlineGamesService : public GamesService {
  public:
    static constexpr const char* ServiceName = "Smashwall Online";
    static constexpr const char* ServerKey = "ScoresServerKey"; // the server's URL, when no --scores-server
    static constexpr const char* PlayerIdKey = "ScoresPlayerIdKey";
    static constexpr const char* PlayerTokenKey = "ScoresPlayerTokenKey";
    static constexpr const char* PlayerServerKey = "ScoresPlayerServerKey"; // which server gave the two

    // The command line's choice of server; empty: the setting under ServerKey, if any.
    static void SetDefaultServer(std::string url);
    // The server to use, or empty for the local service.
    static std::string ServerUrl();
    // A URL the service can use: http:// or https://, a host, nothing that curl would read differently.
    static bool IsServerUrl(const std::string& url);
    // The proof of the game that reached a score, for its report; nullopt: none (the server then stores
    // the score as unverified).
    using ProofSource = std::function<std::optional<std::string>(int64_t score)>;
    static void SetProofSource(ProofSource source);

    struct Configuration {
        std::string url;
        std::optional<User> user;                     // another player than the OS user (tests)
        long timeoutMs = ScoresHttpWorker::TimeoutMs; // of each request
    };
    explicit OnlineGamesService(Configuration configuration);
    ~OnlineGamesService() override;

    bool debugLog = false; // log every call (never the token)

    std::string Name() const override { return ServiceName; }
    void Authenticate(SuccessCallback callback) override;
    bool authenticated() const override { return _state->authenticated; }
    const User& localUser() const override { return _state->user; }
    void ReportScore(int64_t score, const std::string& leaderboardID, SuccessCallback callback) override;
    void ShowLeaderboardUI(const std::string& leaderboardID) override;
    void LoadScores(const Leaderboard& leaderboard, ScoresCallback callback) override;
    void LoadUsers(const std::vector<std::string>& userIDs, UsersCallback callback) override;

  private:
    struct State {
        std::string url; // without a trailing slash
        long timeoutMs = ScoresHttpWorker::TimeoutMs;
        User user;
        bool authenticated = false;
        std::string token;
        std::map<std::string, std::string> names; // player -> name, from the lists loaded
        bool debugLog = false;
    };
    static void Register(std::shared_ptr<State> state, SuccessCallback callback);
    void Debug(const std::string& text) const;

    // Shared with the answers still on their way, so a service replaced meanwhile is never touched.
    std::shared_ptr<State> _state;
};
