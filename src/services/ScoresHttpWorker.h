#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

// The online games service's HTTP: one worker thread of the process sends the requests in order over one
// kept-alive connection (libcurl), so no frame ever waits for the network. An answer comes back on the main
// thread, at the input phase of a later frame of the world that asked, through GamesServiceCallbacks; a
// world that is gone by then drops it. A request that takes longer than its time limit fails.
class ScoresHttpWorker {
  public:
    static constexpr long ConnectTimeoutMs = 3000;
    // Below the leaderboard screen's own 10 s, so a slow server shows as a failed call first.
    static constexpr long TimeoutMs = 8000;
    static constexpr size_t MaxAnswerBytes = 64 * 1024;

    struct Request {
        std::string method; // "GET" or "POST"
        std::string url;
        std::string body;  // JSON, for POST
        std::string token; // sent as the bearer token when not empty; never logged
        long timeoutMs = TimeoutMs;
    };
    struct Response {
        long status = 0; // 0: no HTTP answer at all
        std::string body;
        std::string error; // why there was no answer (refused, timed out, ...)
    };
    using Done = std::function<void(const Response&)>;

    // Queues `request`; `done` runs later on the main thread. False (and `done` never runs) when there is
    // no current world to answer in.
    static bool Submit(Request request, Done done);
    // Requests asked for whose answers have not come back yet (any thread).
    static int Outstanding();
    // For runs whose time is simulated faster than real time: while an answer is outstanding, waits one
    // frame's length of real time, so the game's own time limits mean for a request what they mean for a
    // player. Returns at once otherwise.
    static void KeepPace(std::chrono::microseconds frame);
    // Lets what is queued go out, waiting at most `limit`; then stops the worker (the end of a run, so a
    // last report still reaches the server).
    static void Finish(std::chrono::milliseconds limit);
};
