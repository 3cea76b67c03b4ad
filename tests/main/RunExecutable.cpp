/*
 * Runs the built game through a shell and hands back its exit code and output. Both entry points
 * build the command line the same way and drain the pipe before collecting the exit status. The
 * grouped form sends each run's standard error to its own temporary file, read once that run has
 * ended.
 */
#include "main/RunExecutable.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {
std::string Command(const std::string& args, const std::string& errTo) {
    return "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + SmashwallExecutable().string() + "' " + args +
           " 2>'" + errTo + "'";
}

// Reads what the run writes to standard output until it ends; its exit code into `r`.
void Finish(FILE* p, RunResult& r) {
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    int status = pclose(p);
    // A run ended by a signal has no exit code and is reported as -1, the same as one that never
    // started.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

std::filesystem::path SmashwallExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "smashwall";
}

RunResult Smashwall(const std::string& args) {
    RunResult r;
    FILE* p = popen(Command(args, "/dev/null").c_str(), "r");
    if (!p) return r;
    Finish(p, r);
    return r;
}

std::vector<RunResult> SmashwallTogether(const std::vector<std::string>& args) {
    std::vector<RunResult> results(args.size());
    std::vector<std::string> errFiles;
    std::vector<FILE*> runs;
    for (const std::string& a : args) {
        std::string name = (std::filesystem::temp_directory_path() / "smashwall-stderr-XXXXXX").string();
        // mkstemp fills in the X's within name and creates the file, so runs started together
        // never share one.
        int fd = mkstemp(name.data());
        if (fd >= 0) close(fd);
        errFiles.push_back(name);
        runs.push_back(popen(Command(a, name).c_str(), "r"));
    }
    // Every run was started before this loop, so they overlap; results keep the order of args.
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i]) Finish(runs[i], results[i]);
        std::ifstream in(errFiles[i]);
        std::stringstream s;
        s << in.rdbuf();
        results[i].err = s.str();
        std::filesystem::remove(errFiles[i]);
    }
    return results;
}
