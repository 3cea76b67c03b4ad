/*
 * Fetches the fallback font into Emscripten's virtual file system the first time it is asked for,
 * and answers false until the file can be found there. A state shared by the query and the fetch's
 * two callbacks keeps a second request from starting meanwhile.
 */
#include "engine/render/FallbackFontFile.h"

#include "engine/system/Log.h"

#include <emscripten.h>

#include <sys/stat.h>

namespace {
enum class State { NotAsked, Fetching, Failed };
State g_state = State::NotAsked;

void Landed(const char*) {
    g_state = State::NotAsked; // the file is there now
}

void Failed(const char* path) {
    g_state = State::Failed;
    Log::Warning(std::string("No fallback font: could not fetch ") + path);
}
} // namespace

// The page serves the font as fonts/<file name>, next to the game.
bool FallbackFontFile::Ready(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) return true;
    // A failed fetch also ends here, so it is not tried again.
    if (g_state != State::NotAsked) return false;
    g_state = State::Fetching;
    std::string url = "fonts/" + path.substr(path.find_last_of('/') + 1);
    std::string dir = path.substr(0, path.find_last_of('/'));
    EM_ASM({ FS.mkdirTree(UTF8ToString($0)); }, dir.c_str());
    emscripten_async_wget(url.c_str(), path.c_str(), Landed, Failed);
    return false;
}
