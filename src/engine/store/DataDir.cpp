/*
 * Chooses the data directory from the environment and, as a separate step, makes sure that it
 * exists.
 */
#include "engine/store/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

std::string DataDir::Default() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/smashwall";
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the home in the user's password database entry.
    if (!home || !home[0]) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (home && home[0]) return std::string(home) + "/.local/share/smashwall";
    return "smashwall-data";
}

bool DataDir::Ensure(const std::string& dir, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    // Looks again, because an unset error code alone does not prove that a directory stands there.
    if (!ec && fs::is_directory(dir, ec)) return true;
    if (error)
        *error = "cannot create the data directory " + dir + (ec ? ": " + ec.message() : ": not a directory");
    return false;
}
