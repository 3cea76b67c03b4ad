// The proof of one game: a bot game with the online service on leaves one in its data directory, and
// --verify-game plays it again in a fresh directory to the same score; a broken proof is refused by name.
#include "main/RunExecutable.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {
// Reads the file in binary, so the proof keeps its exact bytes. A file that cannot be opened gives
// an empty string, which the tests catch with their check that the proof is not empty.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The stream is a temporary, flushed and closed at the end of its
// statement, so the executable started next reads the complete text.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Drops trailing newlines first, then takes what follows the last one left: "a\n12\n" gives "12".
// Text with no other newline comes back whole, and empty text stays empty.
std::string LastLine(std::string out) {
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    size_t nl = out.rfind('\n');
    return nl == std::string::npos ? out : out.substr(nl + 1);
}

// One bot game against a server that is not there: the reports fail, the proof is kept all the same.
struct OneGame {
    TempDataDir dir{false};
    RunResult run;
    std::string proof;
    OneGame() {
        run = Smashwall("--headless --bot --games 1 --seed 5 --consent no --mute --data-dir '" + dir.path +
                        "' --scores-server http://127.0.0.1:9");
        proof = ReadFile(dir.path + "/last-game.proof");
    }
};

// The game is played on the first call and then shared by every test here, so each of them also
// works when run alone. It is const because the tests alter copies of the proof.
const OneGame& Game() {
    static OneGame game;
    return game;
}
} // namespace

TEST(ReplayProofTest, AGameOfTheOnlineServiceLeavesAProofThatPlaysToItsScore) {
    const OneGame& g = Game();
    ASSERT_EQ(g.run.code, 0);
    ASSERT_FALSE(g.proof.empty());
    EXPECT_NE(g.proof.find("\nsetting "), std::string::npos) << "the store as the game found it";
    std::smatch best;
    ASSERT_TRUE(std::regex_search(g.run.out, best, std::regex(R"(best=(\d+))"))) << g.run.out;

    TempDataDir scratch(false);
    std::string file = scratch.path + "/proof";
    WriteFile(file, g.proof);
    RunResult check = Smashwall("--verify-game '" + file + "'");
    EXPECT_EQ(check.code, 0);
    // Only one game was played, so the run's best is that game's score. It is compared as text, so
    // the last line must be the bare number and nothing else.
    EXPECT_EQ(LastLine(check.out), best[1].str()) << check.out;
    // Twice the same: nothing of the first check is left for the second.
    EXPECT_EQ(LastLine(Smashwall("--verify-game '" + file + "'").out), best[1].str());
}

TEST(ReplayProofTest, ABrokenProofIsRefusedWithItsReason) {
    const std::string& proof = Game().proof;
    ASSERT_FALSE(proof.empty());
    // The pattern starts at the newline before the line and stops short of the one after it.
    // Putting "\ngame ..." back swaps the line, while an empty replacement below removes it
    // without leaving a blank one.
    std::string other = std::regex_replace(proof, std::regex("\ngame [^\n]*"), "\ngame 0.0.0-other");
    std::string plainReplay = std::regex_replace(proof, std::regex("\ngame [^\n]*"), "");
    // Only the first int setting is spoiled, its key put back through $1: "setting abc int 5"
    // becomes "setting abc int twelve".
    std::string badSetting =
        std::regex_replace(proof, std::regex("\nsetting ([^ ]+) int [^\n]*"), "\nsetting $1 int twelve",
                           std::regex_constants::format_first_only);
    // Exit code 2 stands for text that is no usable proof, 3 for a proof that names another game
    // version.
    struct Case {
        const char* name;
        std::string text;
        int code;
        const char* says;
    } cases[] = {
        {"cut in its frames", proof.substr(0, proof.size() * 2 / 3), 2, "cut short"},
        {"cut in its header", proof.substr(0, proof.find("\nframes")), 2, "ends before its frames"},
        {"empty", "", 2, "empty"},
        {"not a proof", "hello\n", 2, "not a smashwall replay"},
        {"a replay of a whole run", plainReplay, 2, "not the proof of one game"},
        {"a setting of the wrong type", badSetting, 2, "setting KEY"},
        {"another version", other, 3, "version 0.0.0-other"},
    };
    TempDataDir scratch(false);
    for (const Case& c : cases) {
        std::string file = scratch.path + "/proof";
        WriteFile(file, c.text);
        // Smashwall() drops standard error, and the reason is printed there, so even a single run
        // goes through SmashwallTogether().
        std::vector<RunResult> r = SmashwallTogether({"--verify-game '" + file + "'"});
        EXPECT_EQ(r[0].code, c.code) << c.name << ": " << r[0].err;
        EXPECT_NE(r[0].err.find(c.says), std::string::npos) << c.name << ": " << r[0].err;
    }
}

TEST(ReplayProofTest, AProofCheckTakesNoOtherRunOption) {
    // The proof itself is a good one, so exit code 2 below has to come from the extra option.
    const std::string& proof = Game().proof;
    TempDataDir scratch(false);
    std::string file = scratch.path + "/proof";
    WriteFile(file, proof);
    for (const char* extra : {"--bot", "--data-dir /tmp", "--seed 3", "--scores-server http://127.0.0.1:9"})
        EXPECT_EQ(Smashwall(std::string(extra) + " --verify-game '" + file + "'").code, 2) << extra;
}
