#pragma once
#include "main/Options.h"

#include <iosfwd>
#include <string>
#include <vector>

// The executable's command line, parsed with CLI11.
class CommandLine {
  public:
    struct Result {
        bool exit = false; // true: stop now with exitCode (help, version, or a bad argument)
        int exitCode = 0;
    };
    static constexpr int BadArguments = 2;

    // `scenes` are the names --scene accepts. Help and version go to `out`, errors to `err`.
    static Result Parse(int argc, const char* const* argv, const std::vector<std::string>& scenes,
                        Options& options, std::ostream& out, std::ostream& err);
    static std::string Version();

    // "WIDTHxHEIGHT" within the sides the game accepts; the reason when not.
    static std::string ParseScreenSize(const std::string& text, int& width, int& height);
};
