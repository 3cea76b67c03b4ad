// Three players, each with a data directory of their own, play bot games against one scores server: they
// all see the same board, ranked as the local service ranks.
#include "ScoresHttp.h"
#include "ServerProcesses.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <map>
#include <regex>

namespace {
// The stored settings of a data directory, as --dump-settings prints them (key, type, value).
std::map<std::string, std::string> Settings(const std::string& dataDir) {
    ChildProcess dump({SMASHWALL_GAME_BIN, "--dump-settings", "--data-dir", dataDir});
    std::map<std::string, std::string> out;
    for (std::string line; !(line = dump.ReadLine(20000)).empty();) {
        size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) continue;
        out[line.substr(0, tab1)] = line.substr(tab2 + 1);
    }
    dump.Wait(20000);
    return out;
}

// The highest value whose report the server accepted, from a run's log.
int64_t BestAccepted(const std::string& logFile) {
    std::ifstream in(logFile);
    const std::regex done(R"(OnlineGamesService: report (\d+) to smashwall_scores01: done)");
    int64_t best = -1;
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, done)) best = std::max(best, int64_t(std::stoll(m[1])));
    return best;
}
} // namespace

TEST(BotPlayersTest, ThreeBotPlayersFillOneBoardThatEachSeesTheSame) {
    ScoresStack stack(std::vector<std::string>{}); // the server's own rate limits, as players meet them
    ScoresServerProcess& server = stack.server;
    std::vector<std::unique_ptr<TempDataDir>> dirs;
    std::vector<ChildProcess> runs;
    for (int i = 0; i < 3; ++i) {
        dirs.push_back(std::make_unique<TempDataDir>(false));
        runs.emplace_back(std::vector<std::string>{SMASHWALL_GAME_BIN, "--headless", "--bot", "--games", "16",
                                                   "--seed", std::to_string(11 + i), "--mute", "--consent",
                                                   "no", "--data-dir", dirs.back()->path, "--scores-server",
                                                   server.url(), "--log", dirs.back()->path + "/game.log"},
                          dirs.back()->path + "/run.log");
    }
    for (auto& run : runs) {
        int status = run.Wait(240000);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    ScoresHttp http(server.port());
    std::vector<std::map<std::string, std::string>> settings;
    for (auto& d : dirs)
        settings.push_back(Settings(d->path));
    for (const char* scope : {"Today", "Week", "AllTime"}) {
        nlohmann::json first;
        for (size_t i = 0; i < settings.size(); ++i) {
            std::string id = settings[i]["ScoresPlayerIdKey"];
            ASSERT_EQ(id.size(), 32u) << "player " << i << " registered";
            nlohmann::json board = http.Board(scope, id, "smashwall_scores01"); // the game's leaderboard
            ASSERT_TRUE(board.is_object());
            if (i == 0) first = board["entries"];
            EXPECT_EQ(board["entries"], first) << scope << ": the same board for everyone";
            ASSERT_TRUE(board["own"].is_object()) << scope << ": player " << i << " reported";
            // The own line is the player's place on that board.
            const nlohmann::json& own = board["own"];
            EXPECT_EQ(board["entries"][int(own["rank"]) - 1], own) << scope;
            // Every report of these runs is within a day: each scope holds the best the server took.
            EXPECT_EQ(int64_t(own["value"]), BestAccepted(dirs[i]->path + "/game.log")) << scope;
            EXPECT_LE(int64_t(own["value"]), std::stoll(settings[i]["AllTimeHighScoreKey"]));
        }
        ASSERT_EQ(first.size(), 3u) << scope;
        for (size_t r = 0; r < first.size(); ++r) {
            EXPECT_EQ(first[r]["rank"], int(r + 1));
            if (r > 0) {
                EXPECT_GE(first[r - 1]["value"], first[r]["value"]);
                if (first[r - 1]["value"] == first[r]["value"]) { // a tie: the first to reach it first
                    EXPECT_LE(std::stoll(std::string(first[r - 1]["date"])),
                              std::stoll(std::string(first[r]["date"])));
                }
            }
        }
    }
}
