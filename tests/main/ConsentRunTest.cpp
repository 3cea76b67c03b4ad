// A fresh data directory starts with the consent question; the answer decides what analytics.jsonl holds.
#include "main/RunExecutable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The process id in the directory's name keeps test processes running side by side apart; clearing
// it in SetUp removes what an earlier process with the same id may have left.
class ConsentRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("smashwall_consent_test_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Dir() const { return "'" + dir.string() + "'"; }
    // A file that doesn't exist reads as an empty text, not as an error.
    std::string Analytics() const {
        std::ifstream in(dir / "analytics.jsonl");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};
} // namespace

TEST_F(ConsentRunTest, TheBotAnswersTheQuestionAndTheGamesAreReported) {
    RunResult r = Smashwall("--headless --bot --games 2 --seed 4 --data-dir " + Dir());
    ASSERT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("games=2 "), std::string::npos) << r.out;
    std::string lines = Analytics();
    // Agreeing lets the progression and appOpen lines through; the refusal below must lack both.
    for (const char* expected : {"\"event\":\"consent_True\"", "\"event\":\"game_pell\"", "\"event\":\"gameOver\"",
                                 "\"service\":\"progression\",\"status\":\"Complete\"", "\"event\":\"appOpen\""})
        EXPECT_NE(lines.find(expected), std::string::npos) << expected << "\n" << lines;
    EXPECT_NE(Smashwall("--dump-settings --data-dir " + Dir()).out.find("lawejkfUserConsentKey\tint\t1"),
              std::string::npos);
}

TEST_F(ConsentRunTest, ARefusalGivenOnTheCommandLineKeepsProgressionAndAttributionOut) {
    RunResult r = Smashwall("--headless --bot --games 2 --seed 4 --consent no --data-dir " + Dir());
    ASSERT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("games=2 "), std::string::npos) << r.out;
    std::string lines = Analytics();
    // These two lines must be found first: they show that the file was written, so the absences
    // checked next are not those of an empty text.
    EXPECT_NE(lines.find("\"event\":\"consent_False\""), std::string::npos) << lines;
    EXPECT_NE(lines.find("\"event\":\"gameOver\""), std::string::npos) << lines;
    EXPECT_EQ(lines.find("\"service\":\"progression\""), std::string::npos) << lines;
    EXPECT_EQ(lines.find("appOpen"), std::string::npos) << lines;
    // The refusal is stored under two keys, as the integer 0 and as the string "0"; both must be
    // there.
    std::string stored = Smashwall("--dump-settings --data-dir " + Dir()).out;
    EXPECT_NE(stored.find("lawejkfUserConsentKey\tint\t0"), std::string::npos) << stored;
    EXPECT_NE(stored.find("lakjewfUserDateConsentKey\tstring\t0"), std::string::npos) << stored;
}

TEST_F(ConsentRunTest, AnAnswerOtherThanYesOrNoIsRefused) {
    EXPECT_EQ(Smashwall("--headless --frames 1 --consent maybe --data-dir " + Dir()).code, 2);
    // The answer is checked before the settings store is created, so a mistyped one leaves no
    // store behind.
    EXPECT_FALSE(fs::exists(dir / "settings.sqlite3"));
}
