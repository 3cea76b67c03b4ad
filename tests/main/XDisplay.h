#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// A real X server of its own (Xvfb on a display number it picks itself) with a window manager
// (openbox), for tests that open the game's real window. Stops both when it goes.
class XDisplay {
  public:
    // `screen` as Xvfb takes it, e.g. "1280x1024x24". Check ok() (and why() when it is not).
    explicit XDisplay(const std::string& screen);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // The server runs (else the tests that need it are skipped) ...
    bool serverUp() const { return _serverUp; }
    // ... and so does the window manager, with the tools to drive it.
    bool ok() const { return _ok; }
    const std::string& why() const { return _why; }
    std::string name() const { return ":" + std::to_string(_number); }

    // Starts a program on this display; its pid. `env` adds to the environment ("NAME=value").
    pid_t Start(const std::vector<std::string>& argv, const std::vector<std::string>& env = {}) const;
    // Runs a command line (sh -c) on this display; its standard output.
    std::string Run(const std::string& command) const;

  private:
    int _number = -1;
    pid_t _server = -1;
    pid_t _wm = -1;
    bool _serverUp = false;
    bool _ok = false;
    std::string _why;
};

// Ends a process started with XDisplay::Start (SIGTERM, then SIGKILL after a while) and reaps it.
void StopProcess(pid_t pid);
// Polls `done` every 50 ms until it holds or `limit` passes.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit);
