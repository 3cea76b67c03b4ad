// One table of time-scope cases, run against both games services: the local file and the scores server's
// Redis boards must list exactly the same players, values and ranks.
#include "RedisConnection.h"
#include "ScoreBoard.h"
#include "ServerProcesses.h"

#include "engine/time/DeviceClock.h"
#include "scoresapi/TimeScopeWindow.h"
#include "scoring/ScoreFormat.h"
#include "services/LocalGamesService.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

namespace {
// Ages are in ticks, so an Hour multiple plus 1 is the smallest step past the edge of a window.
constexpr int64_t Hour = TimeScopeWindow::TicksPerHour;

struct Report {
    char player; // 'a'..'c'
    int64_t value;
    int64_t age; // ticks before the read
};
// A case lists its reports in the order they are made, and both services replay them in that
// order. Players are limited to 'a', 'b' and 'c', as LocalList creates a service for just these.
struct WindowCase {
    const char* name;
    std::vector<Report> reports; // oldest first
    TimeScope scope;
    std::vector<std::string> expected; // "player:rank:value", best first
};

// The rules the cases pin down: a window includes its far edge, so an age of 24 hours counts and
// one tick more does not. A player's best is taken among the reports still inside: of 100, 40, 50
// and 20 at 30, 20, 10 and 1 hours, Today drops the 100 and lists 50. Equal values go by the
// earliest time inside the window, then by the smaller id, and still get ranks of their own, such
// as 2 and 3.
const std::vector<WindowCase>& Cases() {
    static const std::vector<WindowCase> cases = {
        {"today counts a report exactly 24 hours old",
         {{'a', 70, 24 * Hour}, {'b', 60, Hour}},
         TimeScope::Today,
         {"a:1:70", "b:2:60"}},
        {"today drops one a tick older",
         {{'a', 70, 24 * Hour + 1}, {'b', 60, Hour}},
         TimeScope::Today,
         {"b:1:60"}},
        {"the week counts a report exactly 168 hours old",
         {{'a', 70, 168 * Hour}},
         TimeScope::Week,
         {"a:1:70"}},
        {"the week drops one a tick older",
         {{'a', 70, 168 * Hour + 1}, {'b', 5, 0}},
         TimeScope::Week,
         {"b:1:5"}},
        {"all time keeps everything",
         {{'a', 70, 2000 * Hour}, {'b', 80, 1}},
         TimeScope::AllTime,
         {"b:1:80", "a:2:70"}},
        {"a best that left the window gives way to the best still in it",
         {{'a', 100, 30 * Hour}, {'a', 40, 20 * Hour}, {'a', 50, 10 * Hour}, {'a', 20, 1 * Hour}},
         TimeScope::Today,
         {"a:1:50"}},
        {"the best that gives way may be exactly 24 hours old",
         {{'a', 100, 30 * Hour}, {'a', 50, 24 * Hour}},
         TimeScope::Today,
         {"a:1:50"}},
        {"the week still has that best",
         {{'a', 100, 30 * Hour}, {'a', 50, 10 * Hour}},
         TimeScope::Week,
         {"a:1:100"}},
        {"a lower report later does not lower the best",
         {{'a', 90, 2 * Hour}, {'a', 10, Hour}},
         TimeScope::AllTime,
         {"a:1:90"}},
        {"a tie goes to whoever reached the value first",
         {{'b', 50, 3 * Hour}, {'a', 50, 2 * Hour}, {'c', 60, Hour}},
         TimeScope::Today,
         {"c:1:60", "b:2:50", "a:3:50"}},
        {"the same value again keeps its first time",
         {{'a', 50, 5 * Hour}, {'b', 50, 4 * Hour}, {'a', 50, Hour}},
         TimeScope::Week,
         {"a:1:50", "b:2:50"}},
        {"all time too keeps the first time of a value reached again",
         {{'a', 50, 5 * Hour}, {'b', 50, 4 * Hour}, {'a', 50, Hour}},
         TimeScope::AllTime,
         {"a:1:50", "b:2:50"}},
        {"a tie reached at the same moment goes to the smaller id",
         {{'b', 50, Hour}, {'a', 50, Hour}},
         TimeScope::AllTime,
         {"a:1:50", "b:2:50"}},
        {"when the first of a tie leaves the window its later equal counts from then",
         {{'a', 50, 25 * Hour}, {'b', 50, 20 * Hour}, {'a', 50, 10 * Hour}},
         TimeScope::Today,
         {"b:1:50", "a:2:50"}},
        {"the largest value there is",
         {{'a', int64_t(1) << 53, Hour}, {'b', 0, Hour}},
         TimeScope::AllTime,
         {"a:1:9,007,199,254,740,992", "b:2:0"}},
    };
    return cases;
}

// 'b' becomes 32 times "b". Such ids sort as their letters do, which the tie at the same moment
// relies on, and Line gets the letter back from the first character.
std::string Id(char player) { return std::string(32, player); }

// 2026-03-10 12:00 UTC, well after any report of the table.
const DateTime ReadAt(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc);

// A missing id prints as '?', so it shows up as a mismatch in the comparison instead of an index
// into an empty string.
std::string Line(const LeaderboardScore& s) {
    return std::string(1, s.userID.empty() ? '?' : s.userID[0]) + ":" + std::to_string(s.rank) + ":" +
           s.formattedValue;
}
} // namespace

class TimeScopeWindowTest : public TestWorld {
  protected:
    // The clock is shared by the whole process; left set, it would give later tests the fixed
    // time.
    ~TimeScopeWindowTest() override { DeviceClock::UseSystemClock(); }
    void SetClock(int64_t ticks) { DeviceClock::Set(DateTime(ticks, DateTimeKind::Local), 0); }

    // Replays a case on the local service and returns its lines. The directory is new for each
    // call, so no case sees another's reports. The three services share one database file, each
    // with its own user, because ReportScore takes no player.
    std::vector<std::string> LocalList(const WindowCase& c) {
        TempDataDir data;
        std::string file = (std::filesystem::path(data.path) / "board.sqlite3").string();
        std::map<char, std::unique_ptr<LocalGamesService>> players;
        for (char p : {'a', 'b', 'c'}) {
            players[p] = std::make_unique<LocalGamesService>(
                LocalGamesService::Configuration{file, GamesService::User{Id(p), std::string(1, p)}});
            players[p]->Authenticate(nullptr);
        }
        for (const Report& r : c.reports) {
            // ReportScore takes no time either, so the age is made by moving the clock: an age of
            // one Hour is reported at 11:00 for the read at 12:00.
            SetClock(ReadAt.Ticks() - r.age);
            players[r.player]->ReportScore(r.value, "board", nullptr);
        }
        // Back to the moment of the read; otherwise the windows would be measured from the last
        // report.
        SetClock(ReadAt.Ticks());
        std::vector<std::string> lines;
        players['a']->LoadScores({"board", c.scope}, [&](bool ok, const GamesService::Scores& s) {
            EXPECT_TRUE(ok);
            for (const auto& e : s.scores)
                lines.push_back(Line(e));
        });
        // The callback writes to the local lines, so it has to run before the return. If it did
        // not, the empty list would fail the comparison, as every case expects at least one line.
        Frames(1);
        return lines;
    }

    // The order matters: each of these members is built from the one before it, and in reverse the
    // connection goes before the process and the process before its directory.
    TempDataDir redisDir{false};
    RedisProcess redis{redisDir.path};
    RedisConnection connection{"127.0.0.1", redis.port()};
    ScoreBoard board{connection};
};

TEST_F(TimeScopeWindowTest, BothServicesListTheSameForEveryCase) {
    int n = 0;
    for (const WindowCase& c : Cases()) {
        // All cases share one Redis, so each gets a board id of its own ("case0", "case1") to keep
        // the reports apart.
        std::string id = "case" + std::to_string(n++);
        for (const Report& r : c.reports)
            board.Report(id, Id(r.player), r.value, ReadAt.Ticks() - r.age);
        // The server's board is given the moments of report and read as arguments, so this half
        // needs no clock.
        ScoresMessages::BoardAnswer answer = board.Read(id, c.scope, Id('a'), ReadAt.Ticks());
        std::vector<std::string> online;
        for (const auto& e : answer.entries) {
            // Put into the local service's type so that both lists are formatted by the same Line
            // and can be compared with one expected list.
            LeaderboardScore s;
            s.userID = e.player;
            s.rank = int(e.rank);
            s.formattedValue = ScoreFormat::Thousands(e.value);
            online.push_back(Line(s));
        }
        EXPECT_EQ(online, c.expected) << "scores server: " << c.name;
        EXPECT_EQ(LocalList(c), c.expected) << "local service: " << c.name;
    }
}

// The windows of the server's boards move on with the reads: the same board read later lists what the
// later moment counts, with no report in between.
TEST_F(TimeScopeWindowTest, AServerBoardReadLaterHasMovedOn) {
    int64_t t0 = ReadAt.Ticks();
    board.Report("b", Id('a'), 100, t0);
    board.Report("b", Id('a'), 30, t0 + 12 * Hour);
    board.Report("b", Id('b'), 60, t0 + 13 * Hour);
    auto values = [&](TimeScope scope, int64_t at) {
        std::vector<std::string> out;
        for (const auto& e : board.Read("b", scope, Id('a'), at).entries)
            out.push_back(e.player.substr(0, 1) + ":" + std::to_string(e.value));
        return out;
    };
    // Player a's 100 is exactly 24 hours old here and still counts.
    EXPECT_EQ(values(TimeScope::Today, t0 + 24 * Hour), (std::vector<std::string>{"a:100", "b:60"}));
    // One tick later the 100 is out and a falls back to the 30 reported at 12 hours, now behind b.
    EXPECT_EQ(values(TimeScope::Today, t0 + 24 * Hour + 1), (std::vector<std::string>{"b:60", "a:30"}));
    // Now the 30 is 24 hours and a tick old and a has nothing left, while b's 60 is only a tick
    // past 23 hours.
    EXPECT_EQ(values(TimeScope::Today, t0 + 36 * Hour + 1), (std::vector<std::string>{"b:60"}));
    EXPECT_EQ(values(TimeScope::Today, t0 + 40 * Hour), (std::vector<std::string>{}));
    // The reads that emptied Today must not have taken anything from the longer scopes: at 40
    // hours both bests are well inside the week.
    EXPECT_EQ(values(TimeScope::Week, t0 + 40 * Hour), (std::vector<std::string>{"a:100", "b:60"}));
    EXPECT_EQ(values(TimeScope::AllTime, t0 + 4000 * Hour), (std::vector<std::string>{"a:100", "b:60"}));
    // The own entry comes with its rank wherever it stands.
    auto own = board.Read("b", TimeScope::Week, Id('b'), t0 + 40 * Hour).own;
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->rank, 2);
    // The date is that of the report which set the value, not that of the read.
    EXPECT_EQ(own->dateTicks, t0 + 13 * Hour);
}

// Ever lower reports are what a history keeps: it stops growing at its bound, and the bests stand.
TEST_F(TimeScopeWindowTest, AServerHistoryOfEverLowerReportsStaysBounded) {
    int64_t t0 = ReadAt.Ticks();
    // The first report is the highest and also the oldest, so it is the one that trimming by age
    // alone would lose.
    for (int i = 0; i < ScoreBoard::MaxHistory + 50; ++i)
        board.Report("h", Id('a'), 10'000 - i, t0 + i);
    board.Report("h", Id('b'), 5'000, t0 + 1000);
    // Asks Redis itself for the length of the history list: MaxHistory + 50 reports went in and
    // exactly MaxHistory entries may remain.
    EXPECT_EQ(connection.Command({"LLEN", "smashwall:board:h:hist:" + Id('a')}).integer,
              ScoreBoard::MaxHistory);
    for (TimeScope scope : {TimeScope::Today, TimeScope::AllTime}) {
        auto entries = board.Read("h", scope, std::nullopt, t0 + 2000).entries;
        ASSERT_EQ(entries.size(), 2u);
        // The 10,000 of the very first report still leads, in a time window as well as in the
        // scope without one.
        EXPECT_EQ(entries[0].value, 10'000);
    }
}
