#include "engine/system/Log.h"

#include <cstdio>

namespace {
FILE* g_file = nullptr;
bool g_quiet = false;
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
    static std::string line;
    line.assign(first);
    line += second;
    Write(LogLevel::Message, line);
}
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    if (!g_quiet) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
    if (g_file) {
        std::fprintf(g_file, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
        std::fflush(g_file);
    }
    if (g_capture) g_capture->_lines.push_back({level, std::string(text)});
}

void Log::SetFile(const std::string& path) {
    if (g_file) std::fclose(g_file);
    g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    if (!path.empty() && !g_file) Error("cannot open log file " + path);
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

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
