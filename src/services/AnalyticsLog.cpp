/*
 * Builds JSON text by hand and appends it to the log, opening and closing the file on each call.
 * Write assembles the whole line first, because its exact size decides whether the file rolls over
 * before the append. Quote and Object supply the escaped pieces.
 */
#include "services/AnalyticsLog.h"

#include "engine/time/DeviceClock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

AnalyticsLog::AnalyticsLog(std::string dir, uintmax_t maxBytes)
    : _path((fs::path(dir) / FileName).string()), _maxBytes(maxBytes) {}

std::string AnalyticsLog::Quote(std::string_view text) {
    std::string out = "\"";
    // Unsigned, so that the bytes of UTF-8 text stay above 0x20 and pass through unchanged instead
    // of looking like control characters.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

std::string AnalyticsLog::Object(const std::vector<std::pair<std::string, std::string>>& stringFields) {
    std::string out = "{";
    for (const auto& [name, value] : stringFields) {
        // Only the opening brace is there before the first field, so no comma leads the list.
        if (out.size() > 1) out += ",";
        out += Quote(name) + ":" + Quote(value);
    }
    return out + "}";
}

void AnalyticsLog::Write(std::string_view service, const std::vector<Field>& fields) {
    std::string line = "{\"time\":" + Quote(DeviceClock::Now().ToIsoString()) + ",\"service\":" + Quote(service);
    for (const Field& f : fields)
        line += "," + Quote(f.name) + ":" + (f.raw ? f.value : Quote(f.value));
    line += "}\n";

    std::error_code ec;
    uintmax_t size = fs::file_size(_path, ec);
    // A file that does not exist yet sets ec and skips the roll-over.
    if (!ec && size + line.size() > _maxBytes) {
        fs::rename(_path, _path + ".1", ec);
        if (ec) throw std::runtime_error("cannot roll over " + _path + ": " + ec.message());
    }
    std::FILE* f = std::fopen(_path.c_str(), "ab");
    if (!f) throw std::runtime_error("cannot open " + _path + ": " + std::strerror(errno));
    bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    int writeErrno = errno;
    // fclose stands first so that the file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) throw std::runtime_error("cannot write " + _path + ": " + std::strerror(writeErrno));
}
