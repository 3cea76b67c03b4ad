// Runs the built executable as a person or a script would.
#include "engine/store/SettingsStore.h"
#include "main/RunExecutable.h"
#include "main/RunSummary.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class ExecutableTest : public ::testing::Test {
  protected:
    void SetUp() override {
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
} // namespace

TEST_F(ExecutableTest, HeadlessFramesRunAndEndWithTheSummary) {
    RunResult r = Smashwall("--headless --frames 120 --seed 1 --data-dir " + Dir());
    EXPECT_EQ(r.code, 0);
    RunSummary expected;
    expected.frames = 120;
    expected.simulatedSeconds = 2.0;
    EXPECT_EQ(r.out, expected.Format() + "\n");
    EXPECT_TRUE(fs::exists(dir / "settings.sqlite3"));
}

TEST_F(ExecutableTest, BadArgumentsExitTwo) {
    EXPECT_EQ(Smashwall("--frames nope").code, 2);
    EXPECT_EQ(Smashwall("--bogus").code, 2);
    EXPECT_EQ(Smashwall("--headless --size 10").code, 2);
    EXPECT_EQ(Smashwall("--version").code, 0);
}

TEST_F(ExecutableTest, HeadlessScreenshotIsARealPicture) {
    fs::path shot = dir / "shot.png";
    RunResult r = Smashwall("--headless --frames 3 --size 108x192 --data-dir " + Dir() + " --screenshot '" +
                            shot.string() + "'");
    ASSERT_EQ(r.code, 0);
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
    EXPECT_EQ(be32(16), 108);
    EXPECT_EQ(be32(20), 192);
    EXPECT_GT(fs::file_size(shot), 200u); // not a blank picture
}

TEST_F(ExecutableTest, DumpSettingsListsTheStoreAndCreatesNothing) {
    RunResult empty = Smashwall("--dump-settings --data-dir " + Dir());
    EXPECT_EQ(empty.code, 0);
    EXPECT_EQ(empty.out, "");
    EXPECT_FALSE(fs::exists(dir / "settings.sqlite3"));
}

TEST_F(ExecutableTest, DumpSettingsPrintsOneSortedLinePerEntry) {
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
