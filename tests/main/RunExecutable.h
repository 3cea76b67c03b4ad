#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The smashwall executable built next to this test program.
std::filesystem::path SmashwallExecutable();

struct RunResult {
    int code = -1;
    std::string out;
    std::string err; // only from the runs that capture it
    // What the run played: its output without the summary's frame times, which differ from run to run.
    std::string Played() const { return out.substr(0, out.find(" frame_ms_p50=")); }
};

// Runs the executable with arguments (already shell-quoted where needed) on SDL's dummy drivers;
// standard output captured, standard error dropped.
RunResult Smashwall(const std::string& args);

// Starts one run per entry at the same moment and waits for them all; standard output and standard
// error captured.
std::vector<RunResult> SmashwallTogether(const std::vector<std::string>& args);
