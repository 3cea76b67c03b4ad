/*
 * Runs child processes on an X server of their own for window tests. The constructor goes in order
 * through server, tool check and window manager, and returns at the first step that fails with the
 * reason kept; whatever it had started by then is still ended by the destructor. Long-running
 * programs are forked and left to run, while short shell commands run to their end and hand back
 * their output. Both get the display's number through the environment, so they need a server that
 * is up.
 */
#include "main/XDisplay.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {
bool OnPath(const char* program) {
    std::string cmd = std::string("command -v ") + program + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int keepFd = -1) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    // putenv keeps the pointer, so the strings must live until execvp; a later entry replaces an
    // earlier one of the same name.
    for (const std::string& e : env)
        putenv(const_cast<char*>(e.c_str()));
    int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, 0);
    dup2(devnull, 1);
    dup2(devnull, 2);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) close(fd);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails; _exit skips the exit handlers and the buffered output
    // inherited from the parent.
    _exit(127);
}

bool Exited(pid_t pid) {
    int status = 0;
    // waitpid gives 0 while the child runs and its pid once it has ended, which also reaps it, so
    // this holds just once per child.
    return waitpid(pid, &status, WNOHANG) == pid;
}
} // namespace

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

void StopProcess(pid_t pid) {
    // To kill, 0 and -1 mean many processes at once, and -1 is the value of a pid that was never
    // set.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (!WaitFor([pid] { return Exited(pid); }, std::chrono::seconds(5))) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

XDisplay::XDisplay(const std::string& screen) {
    if (!OnPath("Xvfb")) {
        _why = "Xvfb is not installed (scripts/install-deps.sh installs it)";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        _why = "no pipe";
        return;
    }
    // Xvfb picks a free display itself and writes its number to the descriptor.
    _server = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp",
                     "-noreset"},
                    {}, fds[1]);
    // With the parent's write end closed, an Xvfb that dies ends the read at once instead of using
    // up the 20 seconds.
    close(fds[1]);
    std::string number;
    pollfd pfd{fds[0], POLLIN, 0};
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        if (poll(&pfd, 1, 200) <= 0) continue;
        std::array<char, 32> buf;
        ssize_t n = read(fds[0], buf.data(), buf.size());
        if (n <= 0) break;
        number.append(buf.data(), size_t(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        _why = "Xvfb did not start";
        return;
    }
    _number = std::atoi(number.c_str());
    // Set before the tools are checked, so that a test can skip when there is no server but fail
    // when only a tool is missing.
    _serverUp = true;
    for (const char* p : {"openbox", "xdotool", "xprop"})
        if (!OnPath(p)) {
            _why = std::string(p) + " is not installed (scripts/install-deps.sh installs it)";
            return;
        }
    _wm = Start({"openbox", "--sm-disable"});
    // The window manager is up once it owns the root window's manager selection.
    bool managed = WaitFor(
        [this] {
            return Run("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") !=
                   std::string::npos;
        },
        std::chrono::seconds(10));
    if (!managed) {
        _why = "openbox did not start";
        return;
    }
    _ok = true;
}

XDisplay::~XDisplay() {
    StopProcess(_wm);
    StopProcess(_server);
}

pid_t XDisplay::Start(const std::vector<std::string>& argv, const std::vector<std::string>& env) const {
    std::vector<std::string> all = env;
    all.push_back("DISPLAY=" + name());
    return Spawn(argv, all);
}

std::string XDisplay::Run(const std::string& command) const {
    std::string out;
    FILE* p = popen(("DISPLAY=" + name() + " " + command).c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        out.append(buf.data(), n);
    pclose(p);
    return out;
}
