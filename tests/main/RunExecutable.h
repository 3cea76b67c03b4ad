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
};

// Runs the executable with arguments (already shell-quoted where needed) on SDL's dummy drivers;
// standard output captured, standard error dropped.
RunResult Smashwall(const std::string& args);

// Starts one run per entry at the same moment and waits for them all; standard output and standard
// error captured.
std::vector<RunResult> SmashwallTogether(const std::vector<std::string>& args);
