/*
 * Turns a proof into a verdict by having the game replay it in a child process. Verify waits a
 * limited time for a slot; Run then writes the proof to a temporary directory, forks, collects the
 * child's standard output until it ends or the deadline passes, and maps the way the child ended
 * to a verdict. The count of running checks is what concurrent calls share, and the mutex guards
 * it. The directory goes when Run returns, after the child has been reaped.
 */
#include "GameVerifier.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {
constexpr size_t MaxOutput = 64 * 1024; // what a check may print; the score is the last line
// The exit codes of --verify-game.
constexpr int ExitOtherVersion = 3;

// A directory of the check's own, removed when the check is over.
struct WorkDir {
    // Empty when the directory could not be made; Run checks this first.
    std::string path;
    explicit WorkDir(const std::string& root) {
        std::string t =
            (std::filesystem::path(root.empty() ? std::filesystem::temp_directory_path().string() : root) /
             "smashwall-verify-XXXXXX")
                .string();
        if (mkdtemp(t.data())) path = t;
    }
    ~WorkDir() {
        // The overload with an error code reports a failed removal without throwing from the
        // destructor.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// Reads the last line after dropping trailing newlines: a line "loading" followed by a line "1200"
// gives 1200. The whole line must be a number from 0 up, so "12x", "-5", empty output and a number
// too large for 64 bits set ok to false.
int64_t LastLineNumber(const std::string& out, bool& ok) {
    std::string s = out;
    while (!s.empty() && s.back() == '\n')
        s.pop_back();
    std::string last = s.substr(s.rfind('\n') == std::string::npos ? 0 : s.rfind('\n') + 1);
    int64_t v = 0;
    auto [p, ec] = std::from_chars(last.data(), last.data() + last.size(), v);
    ok = !last.empty() && ec == std::errc() && p == last.data() + last.size() && v >= 0;
    return v;
}
} // namespace

GameVerifier::Result GameVerifier::Verify(const std::string& proof) {
    if (!enabled()) return {Verdict::Unavailable, 0, "no game to check proofs with"};
    {
        // The lock ends with this block, so that checks can run side by side. With slots at 0 or
        // less, one check is still let in.
        std::unique_lock lock(_mutex);
        if (!_free.wait_for(lock, std::chrono::seconds(_c.queueSeconds),
                            [&] { return _running < std::max(1, _c.slots); }))
            return {Verdict::Busy, 0, "every check slot is taken"};
        ++_running;
    }
    Result r = Run(proof);
    {
        std::lock_guard lock(_mutex);
        --_running;
    }
    _free.notify_one();
    return r;
}

GameVerifier::Result GameVerifier::Run(const std::string& proof) {
    WorkDir dir(_c.workDir);
    if (dir.path.empty()) return {Verdict::Unavailable, 0, "no directory for the check"};
    std::string file = dir.path + "/proof.replay";
    {
        std::ofstream out(file, std::ios::binary);
        out << proof;
        // Flushed here so that a full disk shows before the game is started on a partial file.
        if (!out.flush()) return {Verdict::Unavailable, 0, "the proof could not be written"};
    }
    int pipeFds[2];
    // Close-on-exec keeps a child that another thread starts meanwhile from holding the write end,
    // which would delay the end of file that the read loop waits for.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {Verdict::Unavailable, 0, std::strerror(errno)};

    // Everything the child needs is made before fork: after it only async-signal-safe calls.
    std::vector<std::string> argv{_c.game, "--verify-game", file};
    std::vector<char*> args;
    // The pointers lead into argv's strings, so argv must not change before execve.
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    // Built from nothing: of the server's own environment only PATH is passed on.
    std::vector<std::string> env{"HOME=" + dir.path,          "TMPDIR=" + dir.path,
                                 "XDG_DATA_HOME=" + dir.path, "SDL_VIDEODRIVER=dummy",
                                 "SDL_AUDIODRIVER=dummy",     "LC_ALL=C"};
    if (const char* path = getenv("PATH")) env.push_back(std::string("PATH=") + path);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    rlim_t memory = rlim_t(_c.memoryMb) * 1024 * 1024;
    // One second above the wall-clock limit, 31 for 30: a game busy on one thread meets the
    // deadline first, one busy on several can meet this limit first.
    rlim_t cpu = rlim_t(_c.seconds) + 1;

    pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return {Verdict::Unavailable, 0, std::strerror(errno)};
    }
    if (pid == 0) {
        // A process group of its own lets the parent's kill reach processes that the game starts
        // too.
        setpgid(0, 0);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, STDIN_FILENO);
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        close_range(3, ~0U, 0); // none of the server's connections goes with the game
        if (memory > 0) {
            rlimit m{memory, memory};
            setrlimit(RLIMIT_AS, &m);
        }
        rlimit c{cpu, cpu};
        setrlimit(RLIMIT_CPU, &c);
        rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
        // _exit leaves the output buffers and exit handlers copied from the server alone.
        if (chdir(dir.path.c_str()) != 0) _exit(127);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    // While the parent held this end open, read would never report the end of the output.
    close(pipeFds[1]);
    std::string output;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(_c.seconds);
    bool killed = false;
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        int n = poll(&p, 1, int(std::min<long>(left.count(), 1000)));
        if (n < 0 && errno != EINTR) break;
        if (n <= 0) continue;
        char buf[4096];
        ssize_t got = read(pipeFds[0], buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        // Beyond the cap the output is still read but dropped, or the child would block on a full
        // pipe.
        if (output.size() < MaxOutput) output.append(buf, size_t(got));
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Tested before the status, since a child killed at the deadline also counts as ended by a
    // signal.
    if (killed) return {Verdict::TooLong, 0, "the check ran past its time limit"};
    if (WIFSIGNALED(status)) {
        int sig = WTERMSIG(status);
        // SIGXCPU at the processor limit; SIGKILL or SIGSEGV when the address space ran out.
        return {Verdict::TooLong, 0, "the check was stopped by signal " + std::to_string(sig)};
    }
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == ExitOtherVersion) return {Verdict::OtherVersion, 0, output};
    if (code == 127) return {Verdict::Unavailable, 0, "the game could not be started"};
    if (code != 0) return {Verdict::Malformed, 0, output};
    bool ok = false;
    int64_t score = LastLineNumber(output, ok);
    if (!ok) return {Verdict::Unavailable, 0, "the game printed no score"};
    return {Verdict::Reproduced, score, {}};
}
