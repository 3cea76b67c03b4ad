#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The file the local analytics services write: one JSON object per line in `analytics.jsonl` of the data
// directory, so a player can read what was reported. Past `maxBytes` the file rolls over to one older
// file (`analytics.jsonl.1`, replacing the previous one). A write that fails throws std::runtime_error.
// The file is opened once and kept open; each line goes to the kernel in one write as it is reported, so a
// killed process keeps every line it reported whole.
class AnalyticsLog {
  public:
    static constexpr const char* FileName = "analytics.jsonl";
    static constexpr uintmax_t DefaultMaxBytes = 4u << 20;

    // A field of a line: a JSON string, or a raw JSON value (a number, an object) when `raw`.
    struct Field {
        std::string name;
        std::string value;
        bool raw = false;
    };

    explicit AnalyticsLog(std::string dir, uintmax_t maxBytes = DefaultMaxBytes);
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // Appends {"time":..., "service": service, fields...} with the device clock's local time.
    void Write(std::string_view service, const std::vector<Field>& fields);

    const std::string& path() const { return _path; }

    static std::string Quote(std::string_view text);
    static std::string Object(const std::vector<std::pair<std::string, std::string>>& stringFields);

  private:
    void OpenFile();
    void CloseFile();

    std::string _path;
    uintmax_t _maxBytes;
    int _fd = -1;        // opened at the first line, kept open
    uintmax_t _size = 0; // of the open file
};
