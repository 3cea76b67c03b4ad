/*
 * Starts and stops the child processes of the server tests. ChildProcess owns a pid and the read
 * end of a pipe; the Redis and scores server classes each hold one and replace it on every Start.
 * Start returns only when the process can be used: Redis has answered a PING, or the scores server
 * has printed its address. To restart, call Kill9 first: Start spawns the new process before the
 * assignment ends the old one, which would still hold the port.
 */
#include "ServerProcesses.h"

#include "RedisConnection.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

int FreeLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, and getsockname reads back which one it chose.
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        throw std::runtime_error("no free loopback port");
    close(fd);
    return ntohs(a.sin_port);
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& logFile) {
    int pipeFds[2];
    // Close-on-exec keeps both ends out of other children, where a stray write end would hold back
    // the end of file. The copy that dup2 makes as standard output does not carry the flag and
    // stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (!logFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(),
                                         O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // posix_spawn finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    int rc = posix_spawn(&_pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or ReadLine would never see the end of file when the
    // child exits.
    close(pipeFds[1]);
    _out = pipeFds[0];
    if (rc != 0) {
        _pid = -1;
        throw std::runtime_error("cannot start " + argv[0]);
    }
}

ChildProcess::~ChildProcess() {
    if (_pid > 0) {
        // Killing is not enough: Wait also reaps the child, which would otherwise stay a zombie.
        Kill(SIGKILL);
        Wait(5000);
    }
    if (_out >= 0) close(_out);
}

ChildProcess::ChildProcess(ChildProcess&& o) noexcept
    : _pid(o._pid), _out(o._out), _buffer(std::move(o._buffer)) {
    // The source gives up pid and pipe, so its destructor neither kills the child nor closes the
    // descriptor now owned here.
    o._pid = -1;
    o._out = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& o) noexcept {
    // Without this check, assigning an object to itself would kill its own child.
    if (this != &o) {
        this->~ChildProcess();
        new (this) ChildProcess(std::move(o));
    }
    return *this;
}

std::string ChildProcess::ReadLine(int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The buffer is searched before the clock, so a line that came with an earlier read is
        // returned at once. If one read brings "a\nb\n", the next call gets "b" without polling.
        if (size_t nl = _buffer.find('\n'); nl != std::string::npos) {
            std::string line = _buffer.substr(0, nl);
            _buffer.erase(0, nl + 1);
            return line;
        }
        int left =
            int(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count());
        if (left <= 0 || _out < 0) return {};
        pollfd p{_out, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, where the time left decides whether
        // to stop.
        if (poll(&p, 1, left) <= 0) continue;
        char buf[4096];
        ssize_t n = read(_out, buf, sizeof buf);
        if (n <= 0) return {};
        _buffer.append(buf, size_t(n));
    }
}

void ChildProcess::Kill(int signal) {
    if (_pid > 0) kill(_pid, signal);
}

int ChildProcess::Wait(int timeoutMs) {
    if (_pid <= 0) return -1;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(_pid, &status, WNOHANG);
        if (r == _pid) {
            // The pid may be reused once reaped, so it is forgotten: a later Kill does nothing and
            // a later Wait returns -1.
            _pid = -1;
            return status;
        }
        if (std::chrono::steady_clock::now() >= end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

RedisProcess::RedisProcess(std::string dir) : _dir(std::move(dir)), _port(FreeLoopbackPort()) { Start(); }

RedisProcess::~RedisProcess() = default;

void RedisProcess::Start() {
    _process = ChildProcess({"/usr/bin/redis-server", "--port", std::to_string(_port), "--bind", "127.0.0.1",
                             "--dir", _dir, "--appendonly", "yes", "--appendfsync", "always", "--save", "",
                             "--daemonize", "no", "--logfile", _dir + "/redis.log"});
    RedisConnection probe("127.0.0.1", _port, 500);
    // Up to 500 tries with 10 ms between them. A refused connection is expected while Redis
    // starts, so RedisUnavailable only leads to the next try.
    for (int i = 0; i < 500; ++i) {
        try {
            if (probe.Command({"PING"}).text == "PONG") return;
        } catch (const RedisUnavailable&) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("redis-server did not start on port " + std::to_string(_port));
}

void RedisProcess::Kill9() {
    _process.Kill(SIGKILL);
    _process.Wait(5000);
}

ScoresServerProcess::ScoresServerProcess(int redisPort, std::vector<std::string> extraArgs)
    : _redisPort(redisPort), _extra(std::move(extraArgs)) {
    Start();
}

void ScoresServerProcess::Start() {
    // A restart takes the port it had, as a server restarted behind the same address would.
    std::vector<std::string> argv{SMASHWALL_SCORES_BIN, "--port", std::to_string(_port), "--redis",
                                  "127.0.0.1:" + std::to_string(_redisPort)};
    argv.insert(argv.end(), _extra.begin(), _extra.end());
    _process = ChildProcess(argv, "/dev/null");
    std::string line = _process.ReadLine(10000);
    size_t colon = line.rfind(':');
    if (line.find("listening on http://") == std::string::npos || colon == std::string::npos)
        throw std::runtime_error("smashwall-scores did not start: " + line);
    _port = std::stoi(line.substr(colon + 1));
}

void ScoresServerProcess::Kill9() {
    _process.Kill(SIGKILL);
    _process.Wait(5000);
}
