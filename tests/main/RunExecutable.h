#pragma once
#include <filesystem>
#include <string>

// The smashwall executable built next to this test program.
std::filesystem::path SmashwallExecutable();

struct RunResult {
    int code = -1;
    std::string out;
};

// Runs the executable with arguments (already shell-quoted where needed) on SDL's dummy drivers;
// standard output captured, standard error dropped.
RunResult Smashwall(const std::string& args);
