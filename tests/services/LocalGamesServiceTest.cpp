/*
 * Drives a leaderboard kept in an SQLite file through the same calls the game makes: sign in,
 * report, load scores, load users. Several service objects on one temporary file stand for several
 * players, and the device clock is set by hand so that ties and time windows come out exact. Each
 * helper makes a call, runs one frame for the answer and returns what the callback received. A
 * sign-in has to come before reports and loads. The later tests turn to the file itself: locked,
 * foreign, read-only, replaced while in use, or written by two processes at once.
 */
#include "services/LocalGamesService.h"

#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "services/GamesServiceCallbacks.h"
#include "support/OtherAccount.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using ::testing::ElementsAre;

namespace {
// Report uses this board unless told otherwise and Load asks for no other, so a score reported
// elsewhere must stay out of what Load returns.
const std::string Board = "abcdefghijklmnopqr";

// Read as binary so that before and after compare byte for byte. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class LocalGamesServiceTest : public TestWorld {
  protected:
    // The clock is shared by the whole process, so the destructor hands it back to the system for
    // the tests that follow.
    LocalGamesServiceTest() { DeviceClock::Set(DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Local), 60); }
    ~LocalGamesServiceTest() override { DeviceClock::UseSystemClock(); }

    // Each call makes a new service on the same file, as if another player, or the same one later,
    // had started the game. Without a name the id serves as the name.
    std::unique_ptr<LocalGamesService> As(const std::string& id, const std::string& name = "") {
        LocalGamesService::Configuration c{file.string(), GamesService::User{id, name.empty() ? id : name}};
        return std::make_unique<LocalGamesService>(c);
    }
    // Runs the call and the frames its answer needs; the answer's success.
    bool SignIn(GamesService& s) {
        // An answer that has not come after one frame leaves this empty and counts as a failure,
        // so the helper also checks that the answer is on time.
        std::optional<bool> ok;
        s.Authenticate([&](bool b) { ok = b; });
        Frames(1);
        return ok.value_or(false);
    }
    bool Report(GamesService& s, int64_t value, const std::string& board = Board) {
        std::optional<bool> ok;
        s.ReportScore(value, board, [&](bool b) { ok = b; });
        Frames(1);
        return ok.value_or(false);
    }
    // Success is kept apart from the scores because an empty list is also a valid answer, for
    // instance when no report falls in the window.
    GamesService::Scores Load(GamesService& s, TimeScope scope, bool* success = nullptr) {
        GamesService::Scores got;
        bool ok = false;
        s.LoadScores({Board, scope}, [&](bool b, const GamesService::Scores& sc) {
            ok = b;
            got = sc;
        });
        Frames(1);
        if (success) *success = ok;
        return got;
    }
    // Puts user, rank and shown value in one string, such as "bob:1:2,000,000", so that one
    // comparison checks order, rank and formatting together.
    static std::vector<std::string> Users(const GamesService::Scores& s) {
        std::vector<std::string> out;
        for (auto& e : s.scores)
            out.push_back(e.userID + ":" + std::to_string(e.rank) + ":" + e.formattedValue);
        return out;
    }
    // Moves the clock on from where it stands, so calls add up. Fractions work: 0.1 is six
    // minutes.
    void Later(double hours) { DeviceClock::SetNow(DeviceClock::Now().AddHours(hours)); }

    TempDataDir data;
    // Built from the directory above, which must stay declared first because members are
    // initialized in that order.
    fs::path file = fs::path(data.path) / "board.sqlite3";
};
} // namespace

TEST_F(LocalGamesServiceTest, AnswersArriveAtALaterFrameOnce) {
    auto s = As("ann");
    int calls = 0;
    s->Authenticate([&](bool ok) {
        ++calls;
        EXPECT_TRUE(ok);
        // What an answer asks for is answered at the frame after.
        s->ReportScore(5, Board, [&](bool) { ++calls; });
    });
    // The sign-in already holds when the call returns; only the callback waits for the frame.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(s->authenticated());
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(1);
    EXPECT_EQ(calls, 2);
    // More frames must not bring an answer a second time.
    Frames(5);
    EXPECT_EQ(calls, 2);
}

// The file's work is not done on the caller's thread: another process holding the file's lock for a
// while neither holds up the frame that reports nor fails the report, and what is asked in one frame is
// answered in the order asked.
TEST_F(LocalGamesServiceTest, AReportWaitsForTheFileOffTheMainThreadAndKeepsItsOrder) {
    auto s = As("ann");
    ASSERT_TRUE(SignIn(*s));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The exclusive transaction keeps the service's own connection from reading or writing until
    // the commit below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::optional<bool> reported;
    std::vector<std::string> listed;
    s->ReportScore(40, Board, [&](bool ok) { reported = ok; });
    s->LoadScores({Board, TimeScope::AllTime},
                  [&](bool, const GamesService::Scores& sc) { listed = Users(sc); });
    // Had the call done the work itself, it would have waited out the busy timeout here and failed.
    EXPECT_FALSE(reported.has_value());
    // The lock must go before the frame runs, because that frame is expected to bring both
    // answers.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Frames(1);
    EXPECT_EQ(reported, std::optional<bool>(true));
    // The 40 is in the list, so the load ran after the report asked for just before it.
    EXPECT_EQ(listed, std::vector<std::string>{"ann:1:40"});
}

TEST_F(LocalGamesServiceTest, EachUsersBestRankedBestFirstWithTiesToTheFirstToReachIt) {
    auto ann = As("ann", "Ann Lee"), bob = As("bob"), cat = As("cat");
    for (auto* s : {ann.get(), bob.get(), cat.get()})
        ASSERT_TRUE(SignIn(*s));
    ASSERT_TRUE(Report(*ann, 1500));
    ASSERT_TRUE(Report(*bob, 2000000));
    // Six minutes separate the two scores of 1,500. That puts ann, who got there first, at rank 2
    // and cat at rank 3: equal scores do not share a rank.
    Later(0.1);
    ASSERT_TRUE(Report(*cat, 1500)); // ties with ann, later
    ASSERT_TRUE(Report(*ann, 900));  // a worse game does not replace her best
    ASSERT_TRUE(Report(*bob, 7, "otherboardxxxxxxxx"));

    GamesService::Scores all = Load(*ann, TimeScope::AllTime);
    EXPECT_THAT(Users(all), ElementsAre("bob:1:2,000,000", "ann:2:1,500", "cat:3:1,500"));
    ASSERT_TRUE(all.hasLocalUserScore);
    EXPECT_EQ(all.localUserScore.rank, 2);
    EXPECT_EQ(all.localUserScore.value, 1500);

    // Profiles: the name of each user's latest report, unknown users left out.
    std::vector<GamesService::User> users;
    // The users come back in the order asked for, bob before ann, and bob's name is his id because
    // none was given.
    ann->LoadUsers({"bob", "nobody", "ann"}, [&](const std::vector<GamesService::User>& u) { users = u; });
    Frames(1);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].id, "bob");
    EXPECT_EQ(users[1].userName, "Ann Lee");
}

TEST_F(LocalGamesServiceTest, TopTenAndTheLocalUserBelowThem) {
    // The scores run from 1000 for p0 down to 989 for p11, so p11 is twelfth and falls outside the
    // ten listed.
    for (int i = 0; i < 12; ++i) {
        auto s = As("p" + std::to_string(i));
        ASSERT_TRUE(SignIn(*s));
        ASSERT_TRUE(Report(*s, 1000 - i));
    }
    // A fresh service under the same id finds the earlier report in the file, and the user's own
    // score comes with its true rank although the list stops at ten.
    auto last = As("p11");
    ASSERT_TRUE(SignIn(*last));
    GamesService::Scores got = Load(*last, TimeScope::AllTime);
    EXPECT_EQ(got.scores.size(), 10u);
    EXPECT_EQ(got.scores.back().rank, 10);
    ASSERT_TRUE(got.hasLocalUserScore);
    EXPECT_EQ(got.localUserScore.rank, 12);
    EXPECT_EQ(got.localUserScore.formattedValue, "989");

    auto stranger = As("zed");
    ASSERT_TRUE(SignIn(*stranger));
    // This user has signed in but never reported, so the entry for the local user must be blank,
    // with rank 0 and value 0.
    got = Load(*stranger, TimeScope::AllTime);
    EXPECT_FALSE(got.hasLocalUserScore);
    EXPECT_EQ(got.localUserScore.rank, 0);
    EXPECT_EQ(got.localUserScore.value, 0);
}

// The look comes 6 days, 47.5 hours and half an hour after the first report, 192 hours in all. The
// reports are then 192, 48 and 0.5 hours old: the day holds only the last, the week (168 hours)
// the last two, and all time every one.
TEST_F(LocalGamesServiceTest, ScopesCountTheReportsOfTheirWindowOnly) {
    auto old = As("old"), mid = As("mid"), now = As("now");
    for (auto* s : {old.get(), mid.get(), now.get()})
        ASSERT_TRUE(SignIn(*s));
    ASSERT_TRUE(Report(*old, 900)); // 8 days before the look
    Later(24 * 6);
    ASSERT_TRUE(Report(*mid, 500)); // 2 days before
    // This one is as old as mid's and lies within the week too, but the 100 that follows is the
    // better score and replaces it there.
    ASSERT_TRUE(Report(*now, 50));
    Later(47.5);
    ASSERT_TRUE(Report(*now, 100)); // half an hour before
    Later(0.5);
    struct Case {
        TimeScope scope;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{TimeScope::Today, {"now:1:100"}}, Case{TimeScope::Week, {"mid:1:500", "now:2:100"}},
          Case{TimeScope::AllTime, {"old:1:900", "mid:2:500", "now:3:100"}}}) {
        // Ranks are counted within the window: the same 100 is first today, second this week and
        // third of all time.
        EXPECT_EQ(Users(Load(*now, c.scope)), c.expected) << ToString(c.scope);
    }
}

TEST_F(LocalGamesServiceTest, AFileThatCannotBeUsedFailsAndStaysAsItWas) {
    // Each case puts something unusable at the path, or nothing at all, before the service sees
    // it.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"not a database", [](const fs::path& p) { std::ofstream(p) << "my notes, not scores\n"; }},
        {"another program's database",
         [](const fs::path& p) {
             // This is a valid SQLite file, so opening it succeeds; the service has to tell from
             // the contents that it is not a leaderboard.
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('keep me')", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"in a missing directory", [](const fs::path&) {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        fs::path p = fs::path(data.path) / ("case" + std::to_string(n++));
        // Only this case lies deeper, at case3/no/such/board.sqlite3. The last check of the test
        // looks for case3, to see that no directories were created on the way.
        if (std::string(c.name) == "in a missing directory") p = p / "no" / "such" / "board.sqlite3";
        c.make(p);
        // A directory or a missing file has no bytes to compare, and the check below passes over
        // it.
        std::string before = fs::is_regular_file(p) ? ReadAll(p) : "";
        LocalGamesService s({p.string(), GamesService::User{"ann", "Ann"}});
        EXPECT_FALSE(SignIn(s)) << c.name;
        EXPECT_FALSE(Report(s, 10)) << c.name; // not signed in
        if (fs::is_regular_file(p)) {
            EXPECT_EQ(ReadAll(p), before) << c.name;
        }
        // SQLite keeps its rollback journal beside the database under this name; one left behind
        // would mean that a write had been started.
        EXPECT_EQ(fs::exists(p.parent_path() / (p.filename().string() + "-journal")), false) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be used")) << c.name;
    }
    EXPECT_FALSE(fs::exists(fs::path(data.path) / "case3"));
}

// Another player created the shared file and this account may only read it: the sign-in is refused
// with the file named and the reason given, rather than every later report failing without one.
TEST_F(LocalGamesServiceTest, AFileThisAccountMayOnlyReadIsRefusedAtSignInByName) {
    auto owner = As("ann");
    ASSERT_TRUE(SignIn(*owner));
    ASSERT_TRUE(Report(*owner, 10));
    const std::string before = ReadAll(file);
    // One bit for each fault, so that the single number returned can carry several: signed in and
    // not logged gives 1 + 4 = 5.
    enum Fault { SignedIn = 1, NoProblem = 2, NotLogged = 4, Reported = 8 };
    int faults = RunAsReaderOf(file.string(), [&] {
        LocalGamesService bob({file.string(), GamesService::User{"bob", "Bob"}});
        int f = 0;
        if (SignIn(bob)) f |= SignedIn;
        if (bob.Problem().find("read-only") == std::string::npos ||
            bob.Problem().find(file.filename().string()) == std::string::npos)
            f |= NoProblem;
        if (!log.Contains(LogLevel::Warning, "the leaderboard file " + file.string() + " cannot be used: " +
                                                 LocalGamesService::ReadOnlyReason))
            f |= NotLogged;
        if (Report(bob, 20)) f |= Reported;
        return f;
    });
    // This has to come first: -1 has every bit set and would look like all four faults below.
    ASSERT_NE(faults, -1) << "no other account to read the file as";
    EXPECT_FALSE(faults & SignedIn);
    EXPECT_FALSE(faults & NoProblem) << "the player is told which file and why";
    EXPECT_FALSE(faults & NotLogged) << "the terminal names the file and says it is read-only";
    EXPECT_FALSE(faults & Reported);
    EXPECT_EQ(ReadAll(file), before);
    // The owner still signs in, and has nothing to be told.
    EXPECT_TRUE(SignIn(*owner));
    EXPECT_EQ(owner->Problem(), "");
}

// The windows count a report made exactly 24 and 168 hours ago, and no longer a moment later.
TEST_F(LocalGamesServiceTest, TheDayAndWeekWindowsEndExactlyAtTheirLength) {
    auto s = As("ann");
    ASSERT_TRUE(SignIn(*s));
    // Taken before the report, because every case below is measured from this moment to the tick.
    const DateTime reportedAt = DeviceClock::Now();
    ASSERT_TRUE(Report(*s, 70));
    struct Case {
        TimeScope scope;
        double hours;
        int64_t pastTicks;
        bool listed;
    };
    for (const Case& c : {Case{TimeScope::Today, 24, 0, true}, Case{TimeScope::Today, 24, 1, false},
                          Case{TimeScope::Week, 24, 1, true}, Case{TimeScope::Week, 168, 0, true},
                          Case{TimeScope::Week, 168, 1, false}, Case{TimeScope::AllTime, 168, 1, true}}) {
        // Set from the time of the report and not from the last case, so the cases do not add up.
        // At 24 hours and one tick the report has left the day but is still in the week.
        DeviceClock::SetNow(DateTime(reportedAt.AddHours(c.hours).Ticks() + c.pastTicks, DateTimeKind::Local));
        EXPECT_EQ(Load(*s, c.scope).scores.size(), c.listed ? 1u : 0u)
            << ToString(c.scope) << " at " << c.hours << " h and " << c.pastTicks << " ticks";
    }
}

TEST_F(LocalGamesServiceTest, AReportFailsWhenTheFileBreaksAfterSignIn) {
    auto s = As("ann");
    ASSERT_TRUE(SignIn(*s));
    ASSERT_TRUE(Report(*s, 10));
    // An open handle goes on working on a removed file, so the failures expected here mean that
    // the service goes by what now lies at the path.
    fs::remove(file);
    std::ofstream(file) << "replaced by a text file";
    EXPECT_FALSE(Report(*s, 20));
    // Starts as true so that the false below can only come from the load.
    bool ok = true;
    Load(*s, TimeScope::AllTime, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadAll(file), "replaced by a text file");
}

TEST_F(LocalGamesServiceTest, TwoProcessesReportingAtOnceLoseNothing) {
    // No thread may live at the fork (the settings file's syncer): a child could inherit a lock it holds.
    SettingsStore::Open(SettingsStore::Memory);
    constexpr int ReportsEach = 150;
    // The pipe is the starting gate: both children wait in read until the parent has forked them
    // all, which makes their first writes likely to collide.
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (const char* id : {"left", "right"}) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A child that kept its own copy of the write end would never see the end of the pipe
            // if the parent went away, and would wait for ever.
            close(go[1]);
            char byte;
            if (read(go[0], &byte, 1) != 1) _exit(3);
            // Both create the table if it is not there yet, then report as fast as they can.
            auto s = As(id);
            // The exit code tells the parent what went wrong: 1 for the sign-in, 2 for a report
            // that failed, 3 for no starting byte. Leaving by _exit keeps the child from running
            // the rest of the test program and its exit handlers.
            if (!SignIn(*s)) _exit(1);
            int done = 0;
            for (int i = 1; i <= ReportsEach; ++i)
                done += Report(*s, i) ? 1 : 0;
            _exit(done == ReportsEach ? 0 : 2);
        }
        children.push_back(pid);
    }
    close(go[0]);
    // One byte for each child, since each reads exactly one.
    ASSERT_EQ(write(go[1], "gg", 2), 2);
    close(go[1]);
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A child that crashed has no exit code to compare, so this is asked first.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM reports", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Every report is a row of its own, 2 x 150 = 300. The rows are counted in the file because
    // the service lists only each user's best and would not show a lost one.
    EXPECT_EQ(sqlite3_column_int(st, 0), 2 * ReportsEach);
    sqlite3_finalize(st);
    sqlite3_close(db);

    auto s = As("left");
    ASSERT_TRUE(SignIn(*s));
    EXPECT_THAT(Users(Load(*s, TimeScope::AllTime)),
                ::testing::UnorderedElementsAre("left:1:150", "right:2:150"));
}

TEST_F(LocalGamesServiceTest, TheDefaultFileLiesNextToTheSettings) {
    EXPECT_EQ(LocalGamesService::Configuration::Default().file,
              (fs::path(data.path) / LocalGamesService::FileName).string());
    // Replaces the default for each configuration made from here on. The service below is only
    // built and never signs in, so the path need not exist.
    LocalGamesService::SetDefaultFile("/shared/scores.sqlite3");
    EXPECT_EQ(LocalGamesService::Configuration::Default().file, "/shared/scores.sqlite3");
    // Signed in as the OS user, under the account's login.
    LocalGamesService s(LocalGamesService::Configuration::Default());
    EXPECT_EQ(s.localUser().id, LocalGamesService::OsUser().id);
    EXPECT_FALSE(s.localUser().id.empty());
    EXPECT_FALSE(s.localUser().userName.empty());
}
