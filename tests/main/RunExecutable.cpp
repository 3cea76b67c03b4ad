#include "main/RunExecutable.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

std::filesystem::path SmashwallExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "smashwall";
}

RunResult Smashwall(const std::string& args) {
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + SmashwallExecutable().string() +
                      "' " + args + " 2>/dev/null";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}
