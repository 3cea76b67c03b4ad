#pragma once
#include "services/GamesService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The games service of this computer: one SQLite file of score reports that several players can share.
// The local user is the OS user: the login as the user identifier, the account's full name (or else the
// login) as the name. A scope's list holds each user's best value among the reports within the scope's
// window (today: the last 24 hours, this week: the last 168, all time), best first; ties go to whoever
// reached the value first.
//
// Each call opens the file, does its work and closes it again, so other processes can report between two
// calls; SQLite's locking keeps concurrent reports whole. Reports and loads run on a thread of their own,
// in the order asked (LeaderboardFileWorker): no frame waits for the disk, and an answer, delivered at a
// later frame as every service's is, waits for its work if that is still going on. A file that cannot be opened, is not a
// leaderboard file or cannot be written fails the call, and is left exactly as it was. A file that this
// account may only read (another player's, shared without group write access) is refused at sign-in
// with a message that names it, on the terminal and on the leaderboard screen.
class LocalGamesService : public GamesService {
  public:
    static constexpr const char* FileName = "leaderboard.sqlite3";
    static constexpr const char* ServiceName = "Local Games";
    static constexpr int BusyTimeoutMs = 5000; // another process in the middle of a report
    static constexpr const char* ReadOnlyReason = "it is read-only for this account";

    struct Configuration {
        std::string file;
        std::optional<User> user; // another player than the OS user (tests)

        // The file set with SetDefaultFile, or leaderboard.sqlite3 next to the settings store.
        static Configuration Default();
    };
    // The file that the default configuration uses (the command line's choice); empty: the default.
    static void SetDefaultFile(std::string file);
    // The OS user this process runs as.
    static User OsUser();

    explicit LocalGamesService(Configuration configuration);
    ~LocalGamesService() override;

    bool debugLog = false; // log every call

    std::string Name() const override { return ServiceName; }
    void Authenticate(SuccessCallback callback) override;
    bool authenticated() const override { return _authenticated; }
    const User& localUser() const override { return _user; }
    std::string Problem() const override;
    void ReportScore(int64_t score, const std::string& leaderboardID, SuccessCallback callback) override;
    void ShowLeaderboardUI(const std::string& leaderboardID) override;
    void LoadScores(const Leaderboard& leaderboard, ScoresCallback callback) override;
    void LoadUsers(const std::vector<std::string>& userIDs, UsersCallback callback) override;

  private:
    struct Shared; // what the answers still use once the service is gone
    template <class Answer, class Work, class Deliver>
    void Call(std::shared_ptr<Answer> answer, bool signedIn, Work work, Deliver deliver);
    void Debug(const std::string& text) const;
    std::function<void(const std::string&)> Debugger() const; // Debug as it is set now, for later

    std::string _file;
    User _user;
    bool _authenticated = false;
    std::shared_ptr<Shared> _shared;
};
