#pragma once
#include "game/TimeScope.h"
#include "services/LeaderboardScore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The platform's games service as the game uses it: sign-in of the local user, score reports, and the
// entries and player profiles of a leaderboard. Every answer arrives on the main thread at a later frame,
// at most once per call.
class GamesService {
  public:
    struct User {
        std::string id;
        std::string userName; // the name other players see
    };
    // A leaderboard handle: which leaderboard and which time scope a load asks for.
    struct Leaderboard {
        std::string id;
        TimeScope timeScope = TimeScope::AllTime;
    };
    struct Scores {
        std::vector<LeaderboardScore> scores; // the top of the list, best first
        bool hasLocalUserScore = false;
        LeaderboardScore localUserScore; // rank 0 and value 0 when the local user has no entry
    };
    using SuccessCallback = std::function<void(bool success)>;
    using ScoresCallback = std::function<void(bool success, const Scores& scores)>;
    using UsersCallback = std::function<void(const std::vector<User>& users)>;

    static constexpr int TopCount = 10; // entries a load delivers

    virtual ~GamesService() = default;

    // The service's name as players know it (error texts name it).
    virtual std::string Name() const = 0;
    virtual void Authenticate(SuccessCallback callback) = 0;
    virtual bool authenticated() const = 0;
    virtual const User& localUser() const = 0;
    // What made the last call fail, in words a player can act on; empty when there is nothing to tell.
    virtual std::string Problem() const { return {}; }
    virtual void ReportScore(int64_t score, const std::string& leaderboardID, SuccessCallback callback) = 0;
    // The service's own leaderboard screen.
    virtual void ShowLeaderboardUI(const std::string& leaderboardID) = 0;
    virtual void LoadScores(const Leaderboard& leaderboard, ScoresCallback callback) = 0;
    // Profiles of the users that the service knows, in the order asked for; unknown ones are left out.
    virtual void LoadUsers(const std::vector<std::string>& userIDs, UsersCallback callback) = 0;

    // Initialises the platform's service with its default configuration, with or without its debug log,
    // and makes it the active one, replacing any before it.
    static GamesService& InitializeAndActivate(bool debugLog);
    // Makes `service` the active one (tests; nullptr: none).
    static void Activate(std::unique_ptr<GamesService> service);
    // nullptr until one is activated.
    static GamesService* Active();
    // The name of the service that InitializeAndActivate starts.
    static std::string DefaultName();
};
