/*
 * Every line goes through Write, which sends it to up to three places: standard error, the open
 * log file and the innermost live capture. Those targets and the two display flags are shared by
 * the whole process. The quiet and verbose flags affect standard error alone, so the file and the
 * capture get all levels.
 */
#include "engine/system/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
FILE* g_file = nullptr;
bool g_quiet = false;
bool g_verbose = false;
Log::Capture* g_capture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}
} // namespace

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }

void Log::Message(std::string_view first, std::string_view second) {
    // Static so that its buffer keeps its capacity and later calls can reuse it.
    static std::string line;
    line.assign(first);
    line += second;
    Write(LogLevel::Message, line);
}
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    // Quiet wins over verbose. The precision in the format is needed because a string_view need
    // not end in a zero byte.
    if (!g_quiet && (g_verbose || level != LogLevel::Message))
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
    if (g_file) {
        std::fprintf(g_file, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
        // Flushed per line so that the file is up to date even if the process dies right after.
        std::fflush(g_file);
    }
    if (g_capture) g_capture->_lines.push_back({level, std::string(text)});
}

bool Log::SetFile(const std::string& path, std::string* error) {
    // The old file is closed before the new one is tried, so a failed open leaves no file at all.
    if (g_file) std::fclose(g_file);
    g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    if (path.empty() || g_file) return true;
    if (error) *error = "cannot open the log file " + path + ": " + std::strerror(errno);
    return false;
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }
void Log::SetVerbose(bool verbose) { g_verbose = verbose; }

// Captures nest like a stack: the newest takes the lines and its destructor hands back to the
// previous one, so they must be destroyed in reverse order of creation.
Log::Capture::Capture() : _previous(g_capture) { g_capture = this; }
Log::Capture::~Capture() { g_capture = _previous; }

bool Log::Capture::Contains(std::string_view text) const { return Count(text) > 0; }

bool Log::Capture::Contains(LogLevel level, std::string_view text) const {
    for (auto& l : _lines)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

int Log::Capture::Count(std::string_view text) const {
    int n = 0;
    for (auto& l : _lines)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> Log::Capture::Texts() const {
    std::vector<std::string> out;
    for (auto& l : _lines)
        out.push_back(l.text);
    return out;
}
