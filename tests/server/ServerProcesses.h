#pragma once
#include "support/TempDataDir.h"

#include <string>
#include <vector>

#include <sys/types.h>

// Real processes for the scores server's tests, on loopback ports that were free when asked for, each
// stopped when its owner goes away.

int FreeLoopbackPort();

// A child process started from an argument vector (no shell), its standard output in a pipe.
class ChildProcess {
  public:
    ChildProcess() = default;
    ChildProcess(const std::vector<std::string>& argv, const std::string& logFile = "");
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;

    bool running() const { return _pid > 0; }
    // A line of standard output, waiting at most `timeoutMs`; empty at the end or the time limit.
    std::string ReadLine(int timeoutMs);
    void Kill(int signal);
    // The exit status (as waitpid gives it), waiting at most `timeoutMs`; -1 when it is still running.
    int Wait(int timeoutMs);

  private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _buffer;
};

// A redis-server of its own: a data directory, a loopback port, the append-only file written and synced
// at every command, so that a kill -9 loses nothing it acknowledged.
class RedisProcess {
  public:
    explicit RedisProcess(std::string dir);
    ~RedisProcess();
    void Start(); // on the same port and directory as before, if it ran before
    void Kill9();
    int port() const { return _port; }

  private:
    std::string _dir;
    int _port;
    ChildProcess _process;
};

// A smashwall-scores process on a free port, serving `redisPort`.
class ScoresServerProcess {
  public:
    explicit ScoresServerProcess(int redisPort, std::vector<std::string> extraArgs = {});
    void Start(); // again: on the same port
    void Kill9();
    int port() const { return _port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }

  private:
    int _redisPort;
    std::vector<std::string> _extra;
    int _port = 0;
    ChildProcess _process;
};

// A Redis of its own in a fresh directory and one scores server on it: the rate limits off unless
// `serverArgs` says otherwise.
struct ScoresStack {
    explicit ScoresStack(std::vector<std::string> serverArgs = {"--player-rate", "0", "--address-rate", "0"})
        : redis(dir.path), server(redis.port(), std::move(serverArgs)) {}
    TempDataDir dir{false};
    RedisProcess redis;
    ScoresServerProcess server;
};
