// Whole headless runs with the bot and the house ads, as a script would start them.
#include "main/CommandLine.h"
#include "main/RunExecutable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class AdsRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(SmashwallExecutable()));
        // The process id keeps test processes running side by side out of each other's data; what
        // an earlier process with the same id left behind is removed next.
        dir = fs::temp_directory_path() / ("smashwall_ads_test_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Quoted, because the arguments are passed as one command line and the path may contain
    // spaces.
    std::string Dir() const { return "'" + dir.string() + "'"; }
    // Searches with the space and the equals sign, so "ads" cannot match the tail of a longer
    // name. In " ads=6" the number starts 3 + 2 characters after the match. A missing field gives
    // -1, which cannot pass for a count of 0.
    static int Field(const std::string& out, const std::string& name) {
        size_t at = out.find(" " + name + "=");
        if (at == std::string::npos) return -1;
        return std::atoi(out.c_str() + at + name.size() + 2);
    }
    fs::path dir;
};
} // namespace

TEST_F(AdsRunTest, TheBotTakesRevivesAndSeesAdsInTwentyGames) {
    // The fixed seed is meant to make the bot's games repeatable, so the counts below can be
    // relied on.
    RunResult r = Smashwall("--headless --bot --games 20 --seed 3 --data-dir " + Dir());
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(Field(r.out, "games"), 20) << r.out;
    EXPECT_GT(Field(r.out, "revives"), 0) << r.out;
    // Interstitials after games 3, 6, ... 18 at least, less those that followed a watched video.
    EXPECT_GE(Field(r.out, "ads"), 6) << r.out;
}

TEST_F(AdsRunTest, WithoutAdsThereIsNoVideoAndSoNoRevive) {
    // Revives by an extra life won from a boss may still come; none by a video.
    RunResult r = Smashwall("--headless --bot --games 8 --seed 3 --ads none --data-dir " + Dir() + " --log '" +
                            (dir / "run.log").string() + "'");
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(Field(r.out, "games"), 8) << r.out;
    EXPECT_EQ(Field(r.out, "ads"), 0) << r.out;
    std::ifstream in(dir / "run.log");
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_EQ(log.str().find("Rewarded ad was successfully shown!"), std::string::npos);
    // Shows that the log was really written; the check above would also pass on an empty file.
    EXPECT_NE(log.str().find("Game Number: 7"), std::string::npos);
}

TEST_F(AdsRunTest, TheAdsFlagTakesHouseOrNone) {
    for (auto [arg, ok] : {std::pair{"house", true}, std::pair{"none", true}, std::pair{"network", false}}) {
        SCOPED_TRACE(arg);
        std::vector<const char*> argv{"smashwall", "--ads", arg};
        Options o;
        std::ostringstream out, err;
        CommandLine::Result res = CommandLine::Parse(int(argv.size()), argv.data(), {}, o, out, err);
        // Parsing asks the program to exit only for the value it refuses.
        EXPECT_EQ(res.exit, !ok);
        if (ok) {
            EXPECT_EQ(o.ads, arg);
        } else {
            EXPECT_EQ(res.exitCode, CommandLine::BadArguments);
        }
    }
    EXPECT_EQ(Options{}.ads, "house");
}
