// Kill -9 in the middle of a load: of the server, then of Redis. Every report the server acknowledged is on
// the board afterwards (Redis syncs its append-only file at every write here: appendfsync always).
#include "ScoresHttp.h"
#include "ServerProcesses.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {
struct Player {
    std::string id, token;
    std::atomic<int64_t> acked{0}; // the highest value the server answered 200 for
    std::atomic<int64_t> sent{0};  // the highest value sent at all
};

class FaultTest : public ::testing::Test {
  protected:
    static constexpr int Players = 4;

    // Each player reports rising values over its own kept-alive connection until `stop`.
    void Load(std::atomic<bool>& stop) {
        for (int i = 0; i < Players; ++i)
            workers.emplace_back([this, i, &stop] {
                Player& p = players[i];
                ScoresHttp http(server.port());
                http.client.set_read_timeout(1);
                for (int64_t v = p.sent + 1; !stop; ++v) {
                    p.sent = v;
                    if (http.Report(p.id, p.token, v) == 200)
                        p.acked = v;
                    else
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            });
    }
    void StopLoad(std::atomic<bool>& stop) {
        stop = true;
        for (auto& w : workers)
            w.join();
        workers.clear();
    }
    void ExpectEveryAcknowledgedReport(const char* what) {
        ScoresHttp http(server.port());
        for (Player& p : players) {
            ASSERT_GT(p.acked.load(), 0) << what;
            nlohmann::json board = http.Board("AllTime", p.id);
            ASSERT_TRUE(board.is_object()) << what;
            int64_t stored = board["own"]["value"];
            EXPECT_GE(stored, p.acked.load()) << what;
            EXPECT_LE(stored, p.sent.load()) << what;
        }
    }
    void SetUpPlayers() {
        ScoresHttp http(server.port());
        for (int i = 0; i < Players; ++i)
            std::tie(players[i].id, players[i].token) = http.Register("p" + std::to_string(i));
    }

    // Kills with `kill` in the middle of the players' load, stops the load, restarts with `restart`.
    template <class Kill, class Restart> void KillDuringLoad(Kill kill, Restart restart) {
        std::atomic<bool> stop{false};
        Load(stop);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill();
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // reports fail meanwhile
        StopLoad(stop);
        restart();
    }

    ScoresStack stack;
    RedisProcess& redis = stack.redis;
    ScoresServerProcess& server = stack.server;
    Player players[Players];
    std::vector<std::thread> workers;
};
} // namespace

TEST_F(FaultTest, AServerKilledDuringALoadLosesNoAcknowledgedReport) {
    SetUpPlayers();
    KillDuringLoad([&] { server.Kill9(); }, [&] { server.Start(); });
    ExpectEveryAcknowledgedReport("after the server's restart");

    // And the restarted server takes the load again.
    std::atomic<bool> again{false};
    int64_t before = players[0].acked;
    Load(again);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    StopLoad(again);
    EXPECT_GT(players[0].acked.load(), before);
}

TEST_F(FaultTest, RedisKilledDuringALoadComesBackFromItsAppendOnlyFileWithEveryAcknowledgedReport) {
    SetUpPlayers();
    KillDuringLoad([&] { redis.Kill9(); }, [&] { redis.Start(); });
    ExpectEveryAcknowledgedReport("after Redis's restart");
    ScoresHttp http(server.port());
    EXPECT_EQ(http.Send("GET", "/v1/players/" + players[1].id, "", players[1].token).status, 200);
}
