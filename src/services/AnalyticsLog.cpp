/*
 * Appends analytics records to a file, one JSON object per line. The file is opened by the first
 * Write, and OpenFile also takes its current size, which Write keeps up to date to decide when to
 * roll over. Failures to open, rename or write throw with the file closed, so the next Write opens
 * it afresh.
 */
#include "services/AnalyticsLog.h"

#include "engine/time/DeviceClock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

AnalyticsLog::AnalyticsLog(std::string dir, uintmax_t maxBytes)
    : _path((fs::path(dir) / FileName).string()), _maxBytes(maxBytes) {}

AnalyticsLog::~AnalyticsLog() { CloseFile(); }

void AnalyticsLog::CloseFile() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

void AnalyticsLog::OpenFile() {
    _fd = ::open(_path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    struct stat st {};
    if (_fd < 0 || ::fstat(_fd, &st) != 0) {
        // Saved first, since closing may change errno.
        int e = errno;
        CloseFile();
        throw std::runtime_error("cannot open " + _path + ": " + std::strerror(e));
    }
    _size = uintmax_t(st.st_size);
    // A run killed in the middle of a line left a fragment: the next line starts on a line of its own.
    char last = '\n';
    // If the byte cannot be read, the file is treated as ending in a newline and nothing is added.
    if (_size > 0 && ::pread(_fd, &last, 1, off_t(_size - 1)) != 1) last = '\n';
    if (last != '\n' && ::write(_fd, "\n", 1) == 1) ++_size;
}

std::string AnalyticsLog::Quote(std::string_view text) {
    std::string out = "\"";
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
        if (out.size() > 1) out += ",";
        out += Quote(name) + ":" + Quote(value);
    }
    return out + "}";
}

void AnalyticsLog::Write(std::string_view service, const std::vector<Field>& fields) {
    std::string line = "{\"time\":" + Quote(DeviceClock::Now().ToIsoString()) + ",\"service\":" + Quote(service);
    // A raw value goes in unquoted, so it must already be valid JSON, such as the result of
    // Object.
    for (const Field& f : fields)
        line += "," + Quote(f.name) + ":" + (f.raw ? f.value : Quote(f.value));
    line += "}\n";

    if (_fd < 0) OpenFile();
    // With a limit of 1000 and 950 bytes written, a 50-byte line still fits and a 51-byte line
    // rolls over. A line longer than the limit is still written when the file is empty.
    if (_size > 0 && _size + line.size() > _maxBytes) {
        CloseFile();
        std::error_code ec;
        // Replaces an earlier ".1" file, so one old log is kept at most.
        fs::rename(_path, _path + ".1", ec);
        if (ec) throw std::runtime_error("cannot roll over " + _path + ": " + ec.message());
        OpenFile();
    }
    // One write per line (the kernel's, not a buffer of ours), so a kill leaves no line of ours half there.
    size_t done = 0;
    while (done < line.size()) {
        ssize_t n = ::write(_fd, line.data() + done, line.size() - done);
        // An interrupted write is retried, and a short one continues from the bytes already done.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int e = n < 0 ? errno : EIO;
            CloseFile();
            throw std::runtime_error("cannot write " + _path + ": " + std::strerror(e));
        }
        done += size_t(n);
    }
    _size += line.size();
}
