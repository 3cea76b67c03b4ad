// The leaderboard as runs of the executable meet it: the bot's visits between games, a later run's list,
// and the file the command line names.
#include "main/RunExecutable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The directory name carries the process id, so test programs running at the same time keep apart;
// tests within one process reuse the name one after another.
class LeaderboardRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("smashwall_lb_run_" + std::to_string(getpid()));
        // Wiping before creating matters because a process that died before TearDown can leave an
        // old store behind under a reused id.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The command line goes through a shell, so paths are put in single quotes; a path must not
    // hold a single quote itself.
    std::string Q(const fs::path& p) const { return "'" + p.string() + "'"; }
    // A file that cannot be opened gives an empty string, so the searches below fail as ordinary
    // expectations.
    static std::string Read(const fs::path& p) {
        std::ifstream f(p);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path dir;
};
} // namespace

TEST_F(LeaderboardRunTest, TheBotLooksAtEveryScopeAndALaterRunListsTheRecord) {
    fs::path data = dir / "data";
    RunResult games = Smashwall("--headless --bot --games 20 --seed 3 --data-dir " + Q(data) + " --log " +
                                Q(dir / "games.log"));
    ASSERT_EQ(games.code, 0);
    std::string played = Read(dir / "games.log");
    for (const char* scope : {"TimeScope: Today", "TimeScope: Week", "TimeScope: AllTime"})
        EXPECT_NE(played.find(scope), std::string::npos) << scope;
    EXPECT_TRUE(fs::exists(data / "leaderboard.sqlite3"));

    // This is a second process on the same data directory, so the score it lists has to come from
    // what the first one left on disk.
    RunResult board = Smashwall("--scene leaderboard --headless --frames 600 --data-dir " + Q(data) +
                                " --log " + Q(dir / "board.log"));
    ASSERT_EQ(board.code, 0);
    std::string shown = Read(dir / "board.log");
    size_t at = shown.find("Received ");
    ASSERT_NE(at, std::string::npos) << shown;
    EXPECT_NE(shown.find(" scores", at), std::string::npos);
    // "Received " is nine characters long, so at + 9 points at the count; atoi stops at the space,
    // and "Received 1 scores" gives 1.
    EXPECT_GE(std::atoi(shown.c_str() + at + 9), 1);

    std::string settings = Smashwall("--dump-settings --data-dir " + Q(data)).out;
    // These are searches for the start of a line's value: the two dates only have to begin with a
    // minus sign.
    for (const char* key : {"LastOnlineDailyScoreReportDate\tstring\t-",
                            "LastOnlineWeeklyScoreReportDate\tstring\t-", "suchWowMany235\tint\t1"})
        EXPECT_NE(settings.find(key), std::string::npos) << key;
}

TEST_F(LeaderboardRunTest, TheCommandLineNamesTheFile) {
    fs::path shared = dir / "shared.sqlite3";
    RunResult r = Smashwall("--scene leaderboard --headless --frames 200 --data-dir " + Q(dir / "a") +
                            " --leaderboard " + Q(shared) + " --log " + Q(dir / "a.log"));
    ASSERT_EQ(r.code, 0);
    EXPECT_TRUE(fs::exists(shared));
    // The named file takes the place of the default one in the data directory instead of being
    // written beside it.
    EXPECT_FALSE(fs::exists(dir / "a" / "leaderboard.sqlite3"));
    EXPECT_NE(Read(dir / "a.log").find("Received 1 scores"), std::string::npos);

    // A file that cannot be used: the screen says so, the run goes on.
    r = Smashwall("--scene leaderboard --headless --frames 200 --data-dir " + Q(dir / "b") +
                  " --leaderboard " + Q(dir) + " --log " + Q(dir / "b.log"));
    // The path given was dir itself, a directory, which SQLite cannot open as a database.
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(Read(dir / "b.log").find("GameCenter Login Failed"), std::string::npos);
}
