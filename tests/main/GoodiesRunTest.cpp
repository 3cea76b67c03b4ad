// Whole headless runs: the bot takes the goodies offer after its games and wins balls and bats, which
// the store keeps; without videos there is no offer and so no prize.
#include "main/RunExecutable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class GoodiesRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(SmashwallExecutable()));
        dir = fs::temp_directory_path() / ("smashwall_goodies_test_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Dir() const { return "'" + dir.string() + "'"; }
    static int Field(const std::string& out, const std::string& name) {
        std::smatch m;
        if (!std::regex_search(out, m, std::regex(" " + name + "=(\\d+)"))) return -1;
        return std::stoi(m[1]);
    }
    // How many balls and bats the store holds as won.
    int WonInStore() const {
        RunResult r = Smashwall("--dump-settings --data-dir " + Dir());
        std::regex won(
            "^(PinotNoir|GarterSnake|ClassicGold|GoldenBoy|StarSqueek|DryBones|NightsFury|DarkScepter|"
            "UnionJack|InfiniteLove|AbsoluteZero|HardFocus|TargetLock|BlingKing)\\tint\\t1$",
            std::regex::multiline);
        return int(
            std::distance(std::sregex_iterator(r.out.begin(), r.out.end(), won), std::sregex_iterator()));
    }
    fs::path dir;
};
} // namespace

TEST_F(GoodiesRunTest, TheBotWinsPrizesAndTheStoreKeepsThem) {
    RunResult r = Smashwall("--headless --bot --games 30 --seed 4 --data-dir " + Dir());
    ASSERT_EQ(r.code, 0);
    int prizes = Field(r.out, "prizes");
    EXPECT_GT(prizes, 0) << r.out;
    EXPECT_EQ(WonInStore(), prizes);
    // The field sits between ads and unlocked.
    EXPECT_TRUE(std::regex_search(r.out, std::regex(" ads=\\d+ prizes=\\d+ unlocked=\\d+"))) << r.out;
}

TEST_F(GoodiesRunTest, WithoutVideosThereIsNoPrize) {
    RunResult r = Smashwall("--headless --bot --games 8 --seed 4 --ads none --data-dir " + Dir());
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(Field(r.out, "prizes"), 0) << r.out;
    EXPECT_EQ(WonInStore(), 0);
}
