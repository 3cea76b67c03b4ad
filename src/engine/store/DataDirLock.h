#pragma once
#include <string>

// One process per data directory: an exclusive advisory lock (flock) on DIR/smashwall.lock, held for as
// long as this object lives. The holder writes its pid into the file so that a second process can name it.
// Without it, two processes on one directory each write back what they read at start and the last one wins.
class DataDirLock {
  public:
    static constexpr const char* FileName = "smashwall.lock";

    enum class Result {
        Locked, // this process holds the directory
        InUse,  // another process holds it
        Failed  // the lock file cannot be used (missing or read-only directory, ...)
    };

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Takes the lock on `dir`, which must exist; never waits. On InUse and Failed `message` says why,
    // naming the directory (and the other process's pid when it is known).
    Result Acquire(const std::string& dir, std::string& message);
    void Release();
    bool Held() const { return _fd >= 0; }

  private:
    int _fd = -1;
};
