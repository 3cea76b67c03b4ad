// Load on a scores server (smashwall-scores) on this machine: N simulated players, each on a kept-alive
// connection of its own, register, then report rising values and now and then read a board, for a fixed
// time. Prints reports and reads per second and their latencies (p50, p99, max).
//
//   ScoresServerLoad [--port 8080] [--players 64] [--seconds 5] [--reads 20]
//
// --reads is the share of reads among the requests, in percent. Start the server without its rate limits
// (--player-rate 0 --address-rate 0), or most requests are refused. Only 127.0.0.1 is ever loaded.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// One per player thread, which alone writes it during the run; main merges them after the join, so
// no lock is needed. Latencies are in microseconds, and only successful requests have one.
struct Sample {
    std::vector<uint32_t> reportUs, readUs;
    long failed = 0;
};

// Finds the value that sorting would put at index p * n, without a full sort; v is reordered on
// the way. Five samples at p = 0.50 give 2.5, cut to index 2, the third smallest. The index is
// held to the last element, an empty v gives 0, and 1500 us comes back as 1.5 ms.
double Percentile(std::vector<uint32_t>& v, double p) {
    if (v.empty()) return 0;
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size())));
    std::nth_element(v.begin(), v.begin() + long(i), v.end());
    return v[i] / 1000.0;
}

void Print(const char* what, std::vector<uint32_t>& v, double seconds) {
    uint32_t max = v.empty() ? 0 : *std::max_element(v.begin(), v.end());
    double p50 = Percentile(v, 0.50), p99 = Percentile(v, 0.99);
    std::printf("%-8s %9zu  %9.0f/s  p50 %6.2f ms  p99 %6.2f ms  max %7.2f ms\n", what, v.size(),
                double(v.size()) / seconds, p50, p99, max / 1000.0);
}
} // namespace

int main(int argc, char** argv) {
    int port = 8080, players = 64, reads = 20;
    double seconds = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--port")
            port = std::atoi(argv[i + 1]);
        else if (a == "--players")
            players = std::atoi(argv[i + 1]);
        else if (a == "--seconds")
            seconds = std::atof(argv[i + 1]);
        else if (a == "--reads")
            reads = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr, "ScoresServerLoad: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (port <= 0 || port > 65535 || players <= 0 || players > 4096 || seconds <= 0 || seconds > 600 ||
        reads < 0 || reads > 100) {
        std::fprintf(stderr, "ScoresServerLoad: --port 1..65535, --players 1..4096, --seconds up to 600, "
                             "--reads 0..100\n");
        return 2;
    }
    const std::string board = "/v1/leaderboards/load_test";
    const char* scopes[] = {"/Today", "/Week", "/AllTime"};
    // Sized before the threads start and not resized after, since each thread keeps a reference to
    // its element.
    std::vector<Sample> samples(static_cast<size_t>(players));
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    // Plain variables: they are written before go becomes true and read by the threads after they
    // see it, and that order makes the values visible to them.
    Clock::time_point start, end;
    std::vector<std::thread> threads;
    for (int p = 0; p < players; ++p)
        threads.emplace_back([&, p] {
            Sample& s = samples[size_t(p)];
            s.reportUs.reserve(200000);
            s.readUs.reserve(50000);
            httplib::Client http("127.0.0.1", port);
            http.set_keep_alive(true);
            http.set_tcp_nodelay(true);
            auto reg = http.Post("/v1/players", nlohmann::json{{"name", "load " + std::to_string(p)}}.dump(),
                                 "application/json");
            std::string id, token;
            // A failed registration leaves both strings empty, but the thread still reports ready,
            // or main would wait for it without end; its reports are then refused and count as
            // failed.
            if (reg && reg->status == 201) {
                auto j = nlohmann::json::parse(reg->body);
                id = j["player"];
                token = j["token"];
            }
            httplib::Headers auth{{"Authorization", "Bearer " + token}};
            std::mt19937 random(static_cast<unsigned>(p));
            ++ready;
            while (!go)
                std::this_thread::yield();
            // Reads advance value too, so a player's reports leave gaps but still rise: player 3
            // would send 10, 17, 24 for the values 1, 2, 3.
            for (int64_t value = 1; Clock::now() < end; ++value) {
                // With reads at 20 the draws 0 to 19 become reads; 0 gives none and 100 gives
                // reads alone.
                bool read = int(random() % 100) < reads;
                auto t0 = Clock::now();
                httplib::Result r = read
                                        ? http.Get(board + scopes[random() % 3] + "?player=" + id)
                                        : http.Post(board + "/scores", auth,
                                                    "{\"player\":\"" + id +
                                                        "\",\"value\":" + std::to_string(value * 7 + p) + "}",
                                                    "application/json");
                auto us = uint32_t(
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t0).count());
                // Failures get no latency, as a quick refusal would make the percentiles look
                // better than they are.
                if (!r || r->status != 200) {
                    ++s.failed;
                    continue;
                }
                (read ? s.readUs : s.reportUs).push_back(us);
            }
        });
    while (ready < players)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The clock starts once every player has tried to register, so registration is not measured;
    // end must be set before go.
    start = Clock::now();
    end = start + std::chrono::microseconds(long(seconds * 1e6));
    go = true;
    for (auto& t : threads)
        t.join();
    // Requests begun just before end finish after it, so the rates divide by the time really
    // taken.
    double took = std::chrono::duration<double>(Clock::now() - start).count();
    Sample all;
    for (Sample& s : samples) {
        all.reportUs.insert(all.reportUs.end(), s.reportUs.begin(), s.reportUs.end());
        all.readUs.insert(all.readUs.end(), s.readUs.begin(), s.readUs.end());
        all.failed += s.failed;
    }
    std::printf("%d players, %.1f s, %d%% reads, port %d\n", players, took, reads, port);
    Print("reports", all.reportUs, took);
    Print("reads", all.readUs, took);
    std::printf("failed   %9ld\n", all.failed);
    // Some failures alone do not fail the run: 1 needs at least one failure and not one successful
    // report.
    return all.failed > 0 && all.reportUs.empty() ? 1 : 0;
}
