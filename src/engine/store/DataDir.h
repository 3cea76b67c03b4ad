#pragma once
#include <string>

// Where the game keeps its data: $XDG_DATA_HOME/smashwall, or ~/.local/share/smashwall.
class DataDir {
  public:
    // The default directory (not created). Falls back to ./smashwall-data when no home is known.
    static std::string Default();
    // Creates `dir` and its parents if missing. False (with a message in `error`) when it cannot.
    static bool Ensure(const std::string& dir, std::string* error = nullptr);
};
