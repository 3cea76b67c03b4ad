// Records the server checks: a bot game's record goes up with its proof, the server plays the proof again
// with the game itself and marks the entry verified; an edited score, an edited input or a cut proof is
// refused with nothing stored; another version's proof is stored and marked unverified.
#include "ScoresHttp.h"
#include "ServerProcesses.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {
std::vector<std::string> ServerArgs() {
    std::vector<std::string> args{"--player-rate", "0", "--address-rate", "0", "--game", SMASHWALL_GAME_BIN};
#if defined(__SANITIZE_ADDRESS__)
    args.insert(args.end(), {"--verify-memory-mb", "0"}); // the sanitizer's shadow memory needs its room
#endif
    return args;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The proof without its `n`th tap: the same frames, another input. Empty when it has no such tap.
std::string DropTap(const std::string& proof, size_t n) {
    std::vector<size_t> taps;
    for (size_t at = proof.find(" down "); at != std::string::npos; at = proof.find(" down ", at + 1))
        taps.push_back(proof.rfind('\n', at) + 1);
    if (n >= taps.size()) return {};
    size_t from = taps[n];
    size_t down = proof.find('\n', from) + 1, up = proof.find('\n', down) + 1;
    if (proof.find(" up ", down) >= up) return {};
    return proof.substr(0, from) + proof.substr(up);
}

// The score that --verify-game prints for a proof, or -1.
int64_t Verify(const std::string& proof, const std::string& dir) {
    std::string file = dir + "/edited.proof";
    std::ofstream(file, std::ios::binary) << proof;
    ChildProcess check({SMASHWALL_GAME_BIN, "--verify-game", file});
    std::string line, last;
    while (!(line = check.ReadLine(60000)).empty())
        last = line;
    int status = check.Wait(60000);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && !last.empty() ? std::stoll(last) : -1;
}

struct ProofStack : ::testing::Test {
    ScoresStack stack{ServerArgs()};
    ScoresHttp http{stack.server.port()};
    static constexpr const char* Board = "smashwall_scores01";

    ScoresHttp::Answer Report(const std::pair<std::string, std::string>& p, int64_t value,
                              const std::string& proof) {
        return http.Send("POST", std::string("/v1/leaderboards/") + Board + "/scores",
                         nlohmann::json{{"player", p.first}, {"value", value}, {"proof", proof}}.dump(),
                         p.second);
    }
    nlohmann::json Own(const std::string& player) { return http.Board("AllTime", player, Board)["own"]; }
};
} // namespace

TEST_F(ProofStack, ARealRecordIsVerifiedAndEditedOrCutProofsAreRefused) {
    // A bot plays games and looks at the leaderboard now and then; its records go up with their proofs.
    TempDataDir dir(false);
    ChildProcess run({SMASHWALL_GAME_BIN, "--headless", "--bot", "--games", "16", "--seed", "11", "--mute",
                      "--consent", "no", "--data-dir", dir.path, "--scores-server", stack.server.url()},
                     dir.path + "/run.log");
    int status = run.Wait(240000);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    nlohmann::json board = http.Board("AllTime", "", Board);
    ASSERT_EQ(board["entries"].size(), 1u) << board.dump();
    EXPECT_EQ(board["entries"][0]["verified"], true) << "the server played the game to the reported score";

    // The run's last game, played again here: the cheats start from an honest proof and its score.
    std::string proof = ReadFile(dir.path + "/last-game.proof");
    ASSERT_FALSE(proof.empty());
    EXPECT_EQ(proof.find("ScoresPlayer"), std::string::npos) << "the player's id and token stay out";
    EXPECT_NE(proof.find("\nsetting GameCountKey "), std::string::npos) << "the rest of the store goes in";
    int64_t score = Verify(proof, dir.path);
    ASSERT_GE(score, 0);
    // A tap left out that the game itself shows to change the outcome (a tap on a still screen may not).
    std::string droppedTap;
    for (size_t n = 1; droppedTap.empty() && !DropTap(proof, n).empty(); ++n)
        if (Verify(DropTap(proof, n), dir.path) != score) droppedTap = DropTap(proof, n);

    auto cheat = http.Register("cheat");
    ASSERT_FALSE(droppedTap.empty());
    struct Case {
        const char* name;
        int64_t value;
        std::string proof;
    } refused[] = {
        {"an edited score", score + 1, proof},
        {"an edited input", score, droppedTap},
        {"a cut proof", score, proof.substr(0, proof.size() / 2)},
        {"a proof of nothing", score, "smashwall replay 1\n"},
    };
    for (const Case& c : refused) {
        ScoresHttp::Answer a = Report(cheat, c.value, c.proof);
        EXPECT_GE(a.status, 400) << c.name;
        EXPECT_LT(a.status, 500) << c.name;
        EXPECT_TRUE(a.body.contains("error")) << c.name;
    }
    EXPECT_TRUE(Own(cheat.first).is_null()) << "nothing stored";

    // The same proof with its own score: the honest report of that game passes from anyone.
    ScoresHttp::Answer honest = Report(cheat, score, proof);
    EXPECT_EQ(honest.status, 200);
    EXPECT_EQ(honest.body["verified"], true);
}

TEST_F(ProofStack, AnotherVersionsProofOrNoneIsStoredAsUnverified) {
    // A proof this build cannot tell: the check ends before playing a frame.
    std::string proof =
        "smashwall replay 1\nseed 1\nclock 2026-01-01T10:00:00 +00:00\nsize 1080x1920\n"
        "scene game_pell\nads house\ngame 0.0.0-other\nframes\nstep 0.0166666675 10\nend 10\n";
    auto old = http.Register("old build");
    ScoresHttp::Answer a = Report(old, 500, proof);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body["verified"], false);
    auto none = http.Register("no proof");
    EXPECT_EQ(http.Report(none.first, none.second, 400, Board), 200);

    nlohmann::json board = http.Board("AllTime", "", Board);
    ASSERT_EQ(board["entries"].size(), 2u) << board.dump();
    for (const nlohmann::json& e : board["entries"])
        EXPECT_EQ(e["verified"], false) << e.dump();
    EXPECT_EQ(Own(old.first)["verified"], false);
}

TEST(ProofServerTest, AProofLargerThanTheLimitIsRefused) {
    ScoresStack stack(ServerArgs());
    ScoresHttp http(stack.server.port());
    auto p = http.Register("big");
    std::string proof(300 * 1024, 'x');
    ScoresHttp::Answer a =
        http.Send("POST", "/v1/leaderboards/board/scores",
                  nlohmann::json{{"player", p.first}, {"value", 1}, {"proof", proof}}.dump(), p.second);
    EXPECT_GE(a.status, 400);
    EXPECT_LT(a.status, 500);
    EXPECT_TRUE(http.Board("AllTime", p.first)["own"].is_null());
}

TEST(ProofServerTest, AProofPlayedPastTheTimeLimitIsStoppedAndRefusedWhileTheServerKeepsServing) {
    std::vector<std::string> args = ServerArgs();
    args.insert(args.end(), {"--verify-seconds", "1"});
    ScoresStack stack(args);
    ScoresHttp http(stack.server.port());
    auto p = http.Register("endless");
    std::string proof = "smashwall replay 1\nseed 1\nclock 2026-01-01T10:00:00 +00:00\nsize 1080x1920\n"
                        "scene game_pell\nads house\ngame " +
                        std::string(SMASHWALL_VERSION) +
                        "\nframes\nstep 0.0166666675 900000000\nend 900000000\n";
    ScoresHttp::Answer report;
    std::thread reporter([&] {
        ScoresHttp own(stack.server.port());
        report =
            own.Send("POST", "/v1/leaderboards/board/scores",
                     nlohmann::json{{"player", p.first}, {"value", 10}, {"proof", proof}}.dump(), p.second);
    });
    EXPECT_TRUE(http.Board("AllTime").is_object()) << "a read is answered during a check";
    reporter.join();
    EXPECT_EQ(report.status, 422) << report.body.dump();
    EXPECT_TRUE(http.Board("AllTime", p.first)["own"].is_null());
}
