#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

// Plays a record's proof again with the game itself: `GAME --verify-game FILE` in a child process (an
// argument vector, no shell), the proof written by the server into a directory of its own, under a time
// limit and a memory limit, the child killed at the time limit. At most `slots` checks run at once;
// a request that finds none free within `queueWait` is told to come back.
class GameVerifier {
  public:
    struct Configuration {
        std::string game;      // the game's executable; empty: no proof is checked
        std::string workDir;   // where each check gets its directory; empty: the system's temporary one
        int seconds = 30;      // a check's time limit
        int memoryMb = 2048;   // a check's address space; 0: not limited
        int slots = 2;         // checks at once
        int queueSeconds = 10; // how long a report waits for a free slot
    };
    enum class Verdict {
        Reproduced,   // the proof played to `score`
        Malformed,    // the game refused the proof: malformed, cut short, no game over
        OtherVersion, // another version recorded it: this game cannot tell
        TooLong,      // killed at the time limit or the memory limit
        Busy,         // no slot was free in time
        Unavailable,  // no game to play it, or the check itself failed (the server's trouble)
    };
    struct Result {
        Verdict verdict = Verdict::Unavailable;
        int64_t score = 0;
        std::string detail; // the game's own message, for the server's log
    };

    explicit GameVerifier(Configuration c) : _c(std::move(c)) {}
    bool enabled() const { return !_c.game.empty(); }
    Result Verify(const std::string& proof);

  private:
    Result Run(const std::string& proof);

    Configuration _c;
    std::mutex _mutex;
    std::condition_variable _free;
    int _running = 0;
};
