#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Message, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The game's log: standard error, optionally a file, and a capture that tests read.
// Standard error shows warnings and errors, and messages too when verbose; the file keeps every level.
class Log {
  public:
    static void Message(std::string_view text);
    // The two parts as one line, without a string made per call.
    static void Message(std::string_view first, std::string_view second);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Appends to `path` from now on; empty closes it. False (with the reason in `error`) when it cannot be
    // opened; the log then has no file.
    static bool SetFile(const std::string& path, std::string* error = nullptr);
    static void SetQuiet(bool quiet);     // no standard error (tests)
    static void SetVerbose(bool verbose); // messages on standard error too

    // While a capture is alive every line is also kept in it.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<LogLine>& Lines() const { return _lines; }
        bool Contains(std::string_view text) const;
        bool Contains(LogLevel level, std::string_view text) const;
        int Count(std::string_view text) const;
        std::vector<std::string> Texts() const;
        void Clear() { _lines.clear(); }

      private:
        friend class Log;
        std::vector<LogLine> _lines;
        Capture* _previous;
    };
};
