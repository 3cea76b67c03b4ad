/*
 * Keeps leaderboard reports in a SQLite file and answers sign-in, score and player requests from
 * it. Sign-in opens the file on the calling thread and decides whether later calls may touch it.
 * Reports and loads go through Call, which queues the file work on a worker shared by the
 * process's services and posts the answer. The posted part waits for the work, logs its warnings,
 * updates the shared problem text and hands over the result. Work and delivery meet in a shared
 * Answer object and carry copies of what they need, so neither reads the service's members.
 */
#include "services/LocalGamesService.h"

#include "engine/store/SqliteStatement.h"

#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "engine/time/DeviceClock.h"
#include "game/StoredDateTime.h"
#include "scoresapi/TimeScopeWindow.h"
#include "scoring/ScoreFormat.h"
#include "services/GamesServiceCallbacks.h"
#include "services/LeaderboardFileWorker.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

// LoadScores compares a window start computed by TimeScopeWindow with stored DateTime ticks; with
// different units the comparison would pick the wrong reports.
static_assert(TimeScopeWindow::TicksPerHour == DateTime::TicksPerHour);

namespace {
std::string g_defaultFile;
StaticReset::Entry g_reset([] { g_defaultFile.clear(); });

// The time column holds UTC ticks. The index matches the queries that pick one leaderboard and a
// time range.
constexpr const char* Schema = "CREATE TABLE reports(leaderboard TEXT NOT NULL, user TEXT NOT NULL,"
                               " name TEXT NOT NULL, value INTEGER NOT NULL, time INTEGER NOT NULL);"
                               "CREATE INDEX reports_by_board ON reports(leaderboard, time);";

using Statement = SqliteStatement;

// The leaderboard file, opened for one call: it can be read and written and holds the reports table,
// or `error` says why not. A new, empty file gets the table; anything else is never changed.
class LeaderboardFile {
  public:
    // Every early return leaves ready() false and a reason in error. A return after BEGIN also
    // leaves the transaction open, for the destructor to roll back.
    explicit LeaderboardFile(const std::string& path) {
        if (path.empty()) {
            error = "no leaderboard file is set";
            return;
        }
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            error = "it is a directory";
            return;
        }
        // SQLite normally hands back a handle even when opening fails, so Fail can read its
        // message and the destructor still has to close it.
        if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            Fail();
            return;
        }
        // SQLite falls back to reading a file this account may not write, and even its write lock
        // succeeds there: only the first write would fail, with no word on why.
        if (sqlite3_db_readonly(_db, "main") == 1) {
            readOnly = true;
            error = LocalGamesService::ReadOnlyReason;
            return;
        }
        // Set before BEGIN, so that a lock held by another process is waited for, up to 5000 ms,
        // instead of failing at once.
        sqlite3_busy_timeout(_db, LocalGamesService::BusyTimeoutMs);
        // Taking the write lock proves the file can be written before anyone relies on it.
        if (!Exec("BEGIN IMMEDIATE")) return;
        // One row: how many schema objects exist, and how many are a table called reports. An
        // empty file gives 0 and 0, where the sum over no rows would be NULL without coalesce; a
        // file with three unrelated tables gives 3 and 0.
        Statement tables(_db, "SELECT count(*), coalesce(sum(type = 'table' AND name = 'reports'), 0)"
                              " FROM sqlite_master");
        if (!tables.Ok() || tables.Step() != SQLITE_ROW) {
            Fail();
            return;
        }
        // The check and the creation share one write transaction, so two processes opening a new
        // file together cannot both create the table.
        if (tables.Int(1) == 0) {
            if (tables.Int(0) > 0) {
                error = "it is a database of something else";
                return;
            }
            if (!Exec(Schema)) return;
        }
        if (!Exec("COMMIT")) return;
        _ready = true;
    }
    ~LeaderboardFile() {
        // Autocommit is off only between BEGIN and COMMIT, so this undoes an opening that stopped
        // halfway and leaves a finished one alone.
        if (_db && !sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        if (_db) sqlite3_close_v2(_db);
    }
    LeaderboardFile(const LeaderboardFile&) = delete;
    LeaderboardFile& operator=(const LeaderboardFile&) = delete;

    bool ready() const { return _ready; }
    sqlite3* db() const { return _db; }
    std::string error;
    bool readOnly = false;

    // Must run before another SQLite call on this connection, which could replace the message. A
    // null handle means that SQLite could not allocate one.
    void Fail() { error = _db ? sqlite3_errmsg(_db) : "out of memory"; }

  private:
    bool Exec(const char* sql) {
        if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        Fail();
        return false;
    }

    sqlite3* _db = nullptr;
    bool _ready = false;
};

std::string Unusable(const LeaderboardFile& f, const std::string& path, const char* what) {
    return std::string(what) + ": the leaderboard file " + path + " cannot be used: " + f.error;
}

// Logs directly, so it suits sign-in, which runs on the caller's thread; work on the file's thread
// collects its warnings in FileNotes instead.
bool Usable(const LeaderboardFile& f, const std::string& path, const char* what) {
    if (f.ready()) return true;
    Log::Warning(Unusable(f, path, what));
    return false;
}

// For the leaderboard screen: the folder on a line of its own, so that a long path still wraps.
std::string ReadOnlyProblem(const std::string& path) {
    std::filesystem::path p(path);
    return "the leaderboard file " + p.filename().string() + "\nin " + p.parent_path().string() +
           "\nis read-only for this account";
}

// What a call on the file's thread found, for the main thread to log and to show.
struct FileNotes {
    bool opened = false;
    std::string problem;
    std::vector<std::string> warnings;

    // A look at the file that does not find it read-only empties the problem, so an old message
    // disappears once access is restored.
    void Opened(const LeaderboardFile& f, const std::string& path) {
        opened = true;
        problem = f.readOnly ? ReadOnlyProblem(path) : "";
    }
    bool Usable(const LeaderboardFile& f, const std::string& path, const char* what) {
        if (f.ready()) return true;
        warnings.push_back(Unusable(f, path, what));
        return false;
    }
};
} // namespace

LocalGamesService::Configuration LocalGamesService::Configuration::Default() {
    Configuration c;
    if (!g_defaultFile.empty()) {
        c.file = g_defaultFile;
    } else {
        std::string store = SettingsStore::Path();
        // With no settings path, or a store kept in memory, the file stays empty and
        // LeaderboardFile refuses it with its own message.
        if (!store.empty() && store != SettingsStore::Memory)
            c.file = (std::filesystem::path(store).parent_path() / FileName).string();
    }
    return c;
}

// Read when Default() is called; a service already constructed keeps the path it was given.
void LocalGamesService::SetDefaultFile(std::string file) { g_defaultFile = std::move(file); }

GamesService::User LocalGamesService::OsUser() {
    User u;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system states no limit, hence the fallback size. The strings in
    // pw point into this buffer, so they are copied into the user before it goes.
    std::string buffer(size_t(size > 0 ? size : 16384), '\0');
    passwd pw{};
    passwd* found = nullptr;
    // A missing account entry is not an error: the call returns 0 and leaves found null, so both
    // are tested.
    if (getpwuid_r(geteuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found) {
        u.id = found->pw_name ? found->pw_name : "";
        // The comment field starts with the full name; room, phones and the rest follow commas.
        std::string gecos = found->pw_gecos ? found->pw_gecos : "";
        // "Full Name,12,34" gives "Full Name". Without a comma, find returns npos and substr takes
        // the whole text.
        u.userName = gecos.substr(0, gecos.find(','));
    }
    // The login comes from the account entry, then USER, then LOGNAME, then a fixed word, so the
    // identifier is never empty. The name falls back to whatever was chosen.
    if (u.id.empty())
        for (const char* var : {"USER", "LOGNAME"})
            if (const char* v = std::getenv(var); v && *v) {
                u.id = v;
                break;
            }
    if (u.id.empty()) u.id = "player";
    if (u.userName.empty()) u.userName = u.id;
    return u;
}

namespace {
// One worker for all the services of the process, so that calls keep their order whichever service makes
// them, as they did when each call did its work at once.
std::shared_ptr<LeaderboardFileWorker> ProcessWorker() {
    // A weak pointer, so the worker ends with the last service or pending answer that holds it,
    // and a later service starts a new one. The lookup and assignment are not locked: services
    // must be constructed on one thread.
    static std::weak_ptr<LeaderboardFileWorker> g_worker;
    std::shared_ptr<LeaderboardFileWorker> w = g_worker.lock();
    if (!w) g_worker = w = std::make_shared<LeaderboardFileWorker>();
    return w;
}
} // namespace

// Held by the service and by its posted answers. The worker's jobs do not touch problem; they
// write into their Answer, and the delivery copies the text here.
struct LocalGamesService::Shared {
    std::shared_ptr<LeaderboardFileWorker> worker = ProcessWorker();
    std::string problem; // what the last look at the file found wrong, for the leaderboard screen
};

LocalGamesService::LocalGamesService(Configuration configuration)
    : _file(std::move(configuration.file)), _user(configuration.user ? *configuration.user : OsUser()),
      _shared(std::make_shared<Shared>()) {}

// The worker is shared, so this also waits for jobs given by other services. Answers already
// posted may still arrive afterwards and then use Shared, not this object.
LocalGamesService::~LocalGamesService() { _shared->worker->Finish(); } // nothing asked for is left undone

void LocalGamesService::Debug(const std::string& text) const { Debugger()(text); }

std::function<void(const std::string&)> LocalGamesService::Debugger() const {
    // Captures the flag's value rather than this, because the returned function may run after the
    // service is gone.
    return [on = debugLog](const std::string& text) {
        if (on) Log::Message("LocalGamesService: " + text);
    };
}

std::string LocalGamesService::Problem() const { return _shared->problem; }

void LocalGamesService::Authenticate(SuccessCallback callback) {
    // Opened here rather than on the worker, so authenticated() is right as soon as this returns.
    // The price is that a file locked by another process can hold up the caller for the busy
    // timeout.
    LeaderboardFile f(_file);
    _authenticated = Usable(f, _file, "Sign-in failed");
    _shared->problem = f.readOnly ? ReadOnlyProblem(_file) : "";
    Debug(std::string("authenticate ") + _user.id + (_authenticated ? ": signed in" : ": refused"));
    bool ok = _authenticated;
    // Posted even though the result is known, so the callback does not run inside Authenticate.
    GamesServiceCallbacks::Post([callback = std::move(callback), ok] {
        if (callback) callback(ok);
    });
}

// The work runs on the file's thread; the answer at a later frame, on the main thread, once the work is done.
template <class Answer, class Work, class Deliver>
void LocalGamesService::Call(std::shared_ptr<Answer> answer, bool signedIn, Work work, Deliver deliver) {
    // The worker numbers its jobs from 1, so 0 stands for no job. A call made without sign-in
    // never opens the file, and its answer goes out with its default values: not ok, or no
    // players.
    unsigned long job = 0;
    if (signedIn) job = _shared->worker->Run([answer, work = std::move(work)] { work(*answer); });
    GamesServiceCallbacks::Post([shared = _shared, job, answer, deliver = std::move(deliver)] {
        // Until this returns, the worker may still be writing the answer; afterwards it is read
        // without a lock. A job already finished costs no waiting.
        if (job) shared->worker->Wait(job);
        const FileNotes& notes = answer->notes;
        for (const std::string& w : notes.warnings)
            Log::Warning(w);
        // A call that did not open the file keeps the earlier problem, so the reason for a refused
        // sign-in stays on the screen.
        if (notes.opened) shared->problem = notes.problem;
        deliver(*answer);
    });
}

void LocalGamesService::ReportScore(int64_t score, const std::string& leaderboardID,
                                    SuccessCallback callback) {
    struct Answer {
        FileNotes notes;
        bool ok = false;
    };
    // Taken when the score is reported, not when the job runs, so time spent in the queue or
    // waiting for a lock neither shifts the report's window nor its place in a tie.
    int64_t at = DeviceClock::UtcNow().Ticks();
    auto work = [file = _file, user = _user, score, leaderboardID, at](Answer& a) {
        LeaderboardFile f(file);
        a.notes.Opened(f, file);
        if (!a.notes.Usable(f, file, "Score report failed")) return;
        Statement insert(f.db(), "INSERT INTO reports(leaderboard, user, name, value, time)"
                                 " VALUES(?1, ?2, ?3, ?4, ?5)");
        if (insert.Ok()) {
            insert.Bind(1, leaderboardID);
            insert.Bind(2, user.id);
            insert.Bind(3, user.userName);
            insert.Bind(4, score);
            insert.Bind(5, at);
            // Opening the file has already committed its own transaction, so this insert is one by
            // itself, and SQLITE_DONE means that it is committed.
            a.ok = insert.Step() == SQLITE_DONE;
        }
        if (!a.ok) {
            f.Fail();
            a.notes.Usable(f, file, "Score report failed");
        }
    };
    Call(std::make_shared<Answer>(), _authenticated, std::move(work),
         [debug = Debugger(), text = "report " + std::to_string(score) + " to " + leaderboardID,
          callback = std::move(callback)](const Answer& a) {
             debug(text + (a.ok ? ": done" : ": failed"));
             if (callback) callback(a.ok);
         });
}

void LocalGamesService::ShowLeaderboardUI(const std::string& leaderboardID) {
    // The game shows the entries itself; this service has no screen of its own.
    Debug("no leaderboard screen of its own for " + leaderboardID);
}

void LocalGamesService::LoadScores(const Leaderboard& leaderboard, ScoresCallback callback) {
    struct Answer {
        FileNotes notes;
        bool ok = false;
        Scores result;
    };
    // The window is fixed when the scores are asked for, so a job that waits in the queue still
    // answers for that moment.
    int64_t since = TimeScopeWindow::Start(leaderboard.timeScope, DeviceClock::UtcNow().Ticks());
    auto work = [file = _file, user = _user, leaderboard, since](Answer& a) {
        LeaderboardFile f(file);
        a.notes.Opened(f, file);
        if (!a.notes.Usable(f, file, "Loading scores failed")) return;
        Scores& result = a.result;
        // First each user's highest value in the window, then the earliest time that user reached
        // it, then the order. If A reports 500 at times 10 and 30 and B reports 500 at time 20, A
        // counts from 10 and ranks 1, B ranks 2. Both steps repeat the board and window
        // conditions, or an older equal report would supply the time. The user identifier settles
        // equal times, so ranks are unique and stable.
        Statement query(f.db(), "WITH best AS (SELECT user, max(value) AS value FROM reports"
                                "   WHERE leaderboard = ?1 AND time >= ?2 GROUP BY user),"
                                " reached AS (SELECT r.user AS user, b.value AS value, min(r.time) AS time"
                                "   FROM reports r JOIN best b ON r.user = b.user AND r.value = b.value"
                                "   WHERE r.leaderboard = ?1 AND r.time >= ?2 GROUP BY r.user)"
                                " SELECT user, value, time,"
                                "   row_number() OVER (ORDER BY value DESC, time ASC, user ASC) AS rank"
                                " FROM reached ORDER BY rank");
        if (query.Ok()) {
            query.Bind(1, leaderboard.id);
            query.Bind(2, since);
            int rc;
            while ((rc = query.Step()) == SQLITE_ROW) {
                LeaderboardScore s;
                s.leaderboardID = leaderboard.id;
                s.userID = query.Text(0);
                s.value = query.Int(1);
                s.formattedValue = ScoreFormat::Thousands(s.value);
                s.date = StoredDateTime::Write(DateTime(query.Int(2), DateTimeKind::Utc));
                s.rank = int(query.Int(3));
                bool own = s.userID == user.id;
                // Copied before the entry is moved into the list below, which would leave it
                // emptied.
                if (own) {
                    result.hasLocalUserScore = true;
                    result.localUserScore = s;
                }
                // Rows past TopCount are read only to find the local user. Someone ranked beyond
                // the list still gets a score with the true rank; once that is found, the next row
                // outside the list ends the loop.
                if (int(result.scores.size()) < TopCount)
                    result.scores.push_back(std::move(s));
                else if (result.hasLocalUserScore)
                    break;
            }
            // SQLITE_ROW is left over when the loop broke off early, SQLITE_DONE when the rows ran
            // out; another code means that reading failed.
            a.ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
        }
        if (!a.ok) {
            f.Fail();
            a.notes.Usable(f, file, "Loading scores failed");
        }
    };
    Call(std::make_shared<Answer>(), _authenticated, std::move(work),
         [debug = Debugger(), leaderboard, user = _user, callback = std::move(callback)](Answer& a) {
             // Without a score of their own, the local user gets a stand-alone entry with value 0
             // and rank 0 to display; hasLocalUserScore stays false to tell it from a real one.
             if (!a.result.hasLocalUserScore) {
                 a.result.localUserScore.leaderboardID = leaderboard.id;
                 a.result.localUserScore.userID = user.id;
                 a.result.localUserScore.formattedValue = "0";
             }
             debug("load " + leaderboard.id + " " + ToString(leaderboard.timeScope) + ": " +
                   (a.ok ? std::to_string(a.result.scores.size()) + " entries" : "failed"));
             if (callback) callback(a.ok, a.result);
         });
}

// Identifiers with no report are left out, so the answer can be shorter than the request: match
// users by identifier, not by position. An identifier asked for twice is answered twice.
void LocalGamesService::LoadUsers(const std::vector<std::string>& userIDs, UsersCallback callback) {
    struct Answer {
        FileNotes notes;
        std::vector<User> users;
    };
    auto work = [file = _file, user = _user, userIDs](Answer& a) {
        LeaderboardFile f(file);
        a.notes.Opened(f, file);
        if (!a.notes.Usable(f, file, "Loading players failed")) return;
        // A user's name is stored with each report and may change; the newest report wins, and
        // rowid decides between equal times.
        Statement query(f.db(), "SELECT name FROM reports WHERE user = ?1 ORDER BY time DESC, rowid DESC"
                                " LIMIT 1");
        for (const std::string& id : userIDs) {
            // The local user is known without a query, even before their first report.
            if (id == user.id) {
                a.users.push_back(user);
                continue;
            }
            if (!query.Ok()) break;
            // The statement is reused for each identifier, and SQLite refuses new bindings on one
            // that has been stepped and not reset.
            sqlite3_reset(*query);
            query.Bind(1, id);
            if (query.Step() == SQLITE_ROW) a.users.push_back({id, query.Text(0)});
        }
    };
    Call(std::make_shared<Answer>(), _authenticated, std::move(work),
         [debug = Debugger(), asked = userIDs.size(), callback = std::move(callback)](const Answer& a) {
             debug("load " + std::to_string(asked) + " players: " + std::to_string(a.users.size()) + " known");
             if (callback) callback(a.users);
         });
}
