// Runs the built executable as a person or a script would.
#include "engine/store/DataDirLock.h"
#include "engine/store/SettingsStore.h"
#include "main/RunExecutable.h"
#include "main/RunSummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A single run goes through the helper for several runs because its result is read for the error
// text as well.
RunResult SmashwallSeeingErrors(const std::string& args) { return SmashwallTogether({args})[0]; }

class ExecutableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed assertion in SetUp skips the test's body, so a missing executable is reported
        // once per test with this hint instead of as a row of odd exit codes.
        ASSERT_TRUE(fs::exists(SmashwallExecutable()))
            << "build the smashwall target first: " << SmashwallExecutable();
        dir = fs::temp_directory_path() / ("smashwall_exe_test_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Dir() const { return "'" + dir.string() + "'"; }
    fs::path dir;
};

void ExpectPicture(const fs::path& shot, int width, int height) {
    ASSERT_TRUE(fs::exists(shot));
    // PNG signature, then the IHDR chunk with the width and height.
    std::ifstream f(shot, std::ios::binary);
    std::array<unsigned char, 24> head{};
    f.read(reinterpret_cast<char*>(head.data()), head.size());
    EXPECT_EQ(head[0], 0x89);
    EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG");
    auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(be32(16), width);
    EXPECT_EQ(be32(20), height);
    EXPECT_GT(fs::file_size(shot), 200u); // not a blank picture
}
} // namespace

TEST_F(ExecutableTest, HeadlessFramesRunAndEndWithTheSummary) {
    RunResult r = Smashwall("--headless --frames 120 --seed 1 --data-dir " + Dir());
    EXPECT_EQ(r.code, 0);
    RunSummary expected;
    expected.frames = 120;
    expected.simulatedSeconds = 2.0;
    RunResult shown{0, expected.Format(), ""};
    EXPECT_EQ(r.Played(), shown.Played());
    EXPECT_NE(r.out.find(" frame_ms_max="), std::string::npos) << r.out;
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_TRUE(fs::exists(dir / "settings.sqlite3"));
}

TEST_F(ExecutableTest, BadArgumentsExitTwo) {
    EXPECT_EQ(Smashwall("--frames nope").code, 2);
    EXPECT_EQ(Smashwall("--bogus").code, 2);
    EXPECT_EQ(Smashwall("--headless --size 10").code, 2);
    // Checked before the run starts: nothing played, nothing written. Were --data-dir '' taken as no
    // flag at all, the run would play into the default directory, which is in `dir` here.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may make the pointer from getenv invalid.
    const std::string savedXdg = xdg ? xdg : "";
    // The runs inherit this variable, so a default directory would land inside dir, where the
    // emptiness check below would notice it.
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    for (const std::string& args :
         {std::string("--headless --frames 1 --data-dir ''"),
          "--headless --frames 1 --data-dir " + Dir() + " --log /no/such/dir/l.txt",
          "--headless --frames 1 --data-dir " + Dir() + " --screenshot /no/such/x.png"}) {
        RunResult r = Smashwall(args);
        EXPECT_EQ(r.code, 2) << args;
        EXPECT_EQ(r.out, "") << args;
    }
    // A variable that was unset must be unset again, not set to an empty text, or later tests
    // would see a different environment.
    if (xdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(Smashwall("--version").code, 0);
}

TEST_F(ExecutableTest, ScreenshotIsARealPictureAtTheGameSize) {
    // The window draws at the size it shows (smaller than the game's on the dummy driver's display);
    // its screenshot still has the game's own size, as a headless one.
    struct Case {
        const char* args;
        int width, height;
    };
    for (Case c : {Case{"--headless --size 108x192", 108, 192}, Case{"--mute", 1080, 1920}}) {
        fs::path shot = dir / "shot.png";
        fs::remove(shot);
        RunResult r = Smashwall(std::string(c.args) + " --frames 3 --data-dir " + Dir() + " --screenshot '" +
                                shot.string() + "'");
        ASSERT_EQ(r.code, 0) << c.args;
        ExpectPicture(shot, c.width, c.height);
    }
}

TEST_F(ExecutableTest, DumpSettingsListsTheStoreAndCreatesNothing) {
    // A directory without a store is not an error: the list is empty, the code is 0, and looking
    // must not create the file.
    RunResult empty = Smashwall("--dump-settings --data-dir " + Dir());
    EXPECT_EQ(empty.code, 0);
    EXPECT_EQ(empty.out, "");
    EXPECT_FALSE(fs::exists(dir / "settings.sqlite3"));
}

TEST_F(ExecutableTest, DumpSettingsPrintsOneSortedLinePerEntry) {
    // The entries are written out of order, b before a, so the output shows the sorting. The store
    // is saved and closed before the executable opens it from its own process.
    SettingsStore::Open(dir.string());
    SettingsStore::SetString("b_name", "Edward");
    SettingsStore::SetInt("a_count", 7);
    SettingsStore::SetFloat("c_speed", 1.5f);
    SettingsStore::Save();
    SettingsStore::Close();
    RunResult r = Smashwall("--dump-settings --data-dir " + Dir());
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "a_count\tint\t7\nb_name\tstring\tEdward\nc_speed\tfloat\t1.5\n");
}

TEST_F(ExecutableTest, StandardErrorShowsMessagesOnlyWhenVerboseAndTheLogFileKeepsThemAll) {
    // The three runs share one directory, and the game number goes on from run to run: the second
    // logs 1 and the third 2. Adding, dropping or reordering a run changes the numbers expected
    // below.
    const std::string run = "--headless --scene game_pell --frames 30 --seed 1 --data-dir " + Dir();
    RunResult quiet = SmashwallSeeingErrors(run);
    ASSERT_EQ(quiet.code, 0);
    EXPECT_EQ(quiet.err.find("Game Number"), std::string::npos) << quiet.err;

    RunResult verbose = SmashwallSeeingErrors(run + " --verbose");
    ASSERT_EQ(verbose.code, 0);
    EXPECT_NE(verbose.err.find("Game Number: 1\n"), std::string::npos) << verbose.err;

    fs::path logFile = dir / "run.log";
    RunResult logged = SmashwallSeeingErrors(run + " --log '" + logFile.string() + "'");
    ASSERT_EQ(logged.code, 0);
    // Asking for a log file must not make standard error talkative as well.
    EXPECT_EQ(logged.err.find("Game Number"), std::string::npos) << logged.err;
    EXPECT_NE(ReadFile(logFile).find("Game Number: 2\n"), std::string::npos);
}

// The terminal is for what a person should act on: a normal run of many games, from a fresh data
// directory, says nothing but its summary. The normal flow's lines are still there for --verbose and --log.
TEST_F(ExecutableTest, AQuietRunOfTwentyGamesPrintsOnlyItsSummary) {
    const std::string run = "--headless --bot --games 20 --seed 3 --data-dir " + Dir();
    RunResult quiet = SmashwallSeeingErrors(run);
    ASSERT_EQ(quiet.code, 0);
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out.rfind("summary: games=20 ", 0), 0u) << quiet.out;
    EXPECT_EQ(std::count(quiet.out.begin(), quiet.out.end(), '\n'), 1) << quiet.out;

    fs::remove_all(dir);
    fs::create_directories(dir);
    RunResult verbose = SmashwallSeeingErrors(run + " --verbose");
    ASSERT_EQ(verbose.code, 0);
    for (const char* line :
         {"DELETING BOSSES FROM PREV VERSION!", "No need to show interstitial ad", "Showing Interstitial Ad"})
        EXPECT_NE(verbose.err.find(line), std::string::npos) << line;
}

// Two runs on one directory would each write back what they read at start, and the last one would win.
TEST_F(ExecutableTest, OfFourRunsOnOneDataDirectoryOnePlaysAndThreeExitOne) {
    // 120000 frames are 2000 simulated seconds, meant to keep the first run busy while the others
    // start. With short runs, one could end before the next began, and more than one would play.
    std::vector<std::string> args;
    for (int seed = 1; seed <= 4; ++seed)
        args.push_back("--headless --bot --frames 120000 --seed " + std::to_string(seed) + " --data-dir " +
                       Dir());
    std::vector<RunResult> runs = SmashwallTogether(args);
    // The lock file outlasts the runs and holds the winner's process id and a line end. It must
    // not be empty, since pop_back on an empty string is undefined.
    std::string holder = ReadFile(dir / DataDirLock::FileName);
    ASSERT_FALSE(holder.empty());
    holder.pop_back(); // the line's end
    int played = 0;
    // Which of the four gets the directory is up to the system, so the loop sorts them by exit
    // code and only the number of winners is checked.
    for (const RunResult& r : runs) {
        if (r.code == 0) {
            ++played;
            EXPECT_EQ(r.out.rfind("summary: ", 0), 0u) << r.out;
            continue;
        }
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        // Each refused run must name the winner's id, the same one that is still in the file.
        EXPECT_NE(r.err.find("the data directory " + dir.string() +
                             " is in use by another smashwall process (pid " + holder + ")"),
                  std::string::npos)
            << r.err;
    }
    EXPECT_EQ(played, 1);
}

TEST_F(ExecutableTest, ARunOnADataDirectoryInUseWritesNothing) {
    // The lock must stay held until the end of the test, so the object lives outside the loop.
    DataDirLock held; // this test's own process is the other one
    std::string message;
    ASSERT_EQ(held.Acquire(dir.string(), message), DataDirLock::Result::Locked) << message;
    const std::string pid = std::to_string(getpid());
    for (const char* run : {"--headless --bot --games 1 --seed 1", "--dump-settings"}) {
        SCOPED_TRACE(run);
        // The store is made only for the second pass, so the bot run before it meets a directory
        // without one and must not create it. It is written before the snapshot, so it counts as
        // already there.
        if (std::string(run) == "--dump-settings") {
            // a store to list
            SettingsStore::Open(dir.string());
            SettingsStore::SetInt("GameCountKey", 3);
            SettingsStore::Close();
        }
        // The snapshot holds each file's name and contents, the lock file's among them, so a new,
        // missing or changed file shows up. It is sorted because a directory is listed in no fixed
        // order.
        std::vector<std::string> before;
        for (auto& e : fs::directory_iterator(dir))
            before.push_back(e.path().filename().string() + ":" + ReadFile(e.path()));
        std::sort(before.begin(), before.end());

        RunResult r = SmashwallSeeingErrors(std::string(run) + " --data-dir " + Dir());
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("the data directory " + dir.string() +
                             " is in use by another smashwall process (pid " + pid + ")"),
                  std::string::npos)
            << r.err;
        std::vector<std::string> after;
        for (auto& e : fs::directory_iterator(dir))
            after.push_back(e.path().filename().string() + ":" + ReadFile(e.path()));
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
    }
    // A refused run must not put its own id in the lock file, or the next message would name the
    // wrong process.
    EXPECT_EQ(ReadFile(dir / DataDirLock::FileName), pid + "\n");
}
