#include "engine/store/DataDirLock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {
// The pid the holder wrote, or "" when there is none yet.
std::string ReadPid(int fd) {
    char buf[32] = {};
    ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
    std::string text(buf, n > 0 ? size_t(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return {};
    return text;
}
} // namespace

DataDirLock::~DataDirLock() { Release(); }

DataDirLock::Result DataDirLock::Acquire(const std::string& dir, std::string& message) {
    Release();
    const std::string path = (std::filesystem::path(dir) / FileName).string();
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        message = "cannot lock the data directory " + dir + " (" + path + ": " + std::strerror(errno) + ")";
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        if (err != EWOULDBLOCK) {
            close(fd);
            message = "cannot lock the data directory " + dir + " (" + path + ": " + std::strerror(err) + ")";
            return Result::Failed;
        }
        // The holder writes its pid just after it takes the lock: give it a moment.
        std::string pid = ReadPid(fd);
        for (int i = 0; i < 50 && pid.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            pid = ReadPid(fd);
        }
        close(fd);
        message = "the data directory " + dir + " is in use by another smashwall process" +
                  (pid.empty() ? std::string() : " (pid " + pid + ")");
        return Result::InUse;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    // Should this fail, the lock holds all the same; only the other process's message lacks the pid.
    [[maybe_unused]] bool written =
        ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) == ssize_t(pid.size());
    _fd = fd;
    return Result::Locked;
}

void DataDirLock::Release() {
    if (_fd < 0) return;
    close(_fd); // drops the lock
    _fd = -1;
}
