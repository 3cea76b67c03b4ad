/*
 * Syncs a SQLite write-ahead log from a background thread, so that committing need not wait for
 * the disk. Committed counts a commit and wakes Run, which gathers briefly, calls SyncOnce without
 * the mutex and then publishes the count it covered; Flush waits for that count. The mutex guards
 * the commit and sync counts and both flags.
 */
#include "engine/store/WalSyncer.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {
std::string DirOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}
} // namespace

// Members initialize in declaration order, so _thread must be declared after everything Run uses.
WalSyncer::WalSyncer(std::string databasePath, std::chrono::milliseconds gatherTime)
    : _db(std::move(databasePath)), _wal(_db + "-wal"), _dir(DirOf(_db)), _gatherTime(gatherTime),
      _thread([this] { Run(); }) {}

// Run returns only once no commit is pending, so join waits for a last round if one is due.
WalSyncer::~WalSyncer() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_one();
    _thread.join();
}

void WalSyncer::Committed() {
    {
        std::lock_guard lock(_mutex);
        ++_committed;
    }
    _wake.notify_one();
}

void WalSyncer::Flush() {
    std::unique_lock lock(_mutex);
    // Fixed on entry: at 5 commits Flush waits for 5, even if a sixth arrives meanwhile.
    unsigned long target = _committed;
    if (_synced >= target) return;
    _flushing = true;
    _wake.notify_one();
    _done.wait(lock, [&] { return _synced >= target; });
}

unsigned long WalSyncer::Syncs() {
    std::lock_guard lock(_mutex);
    return _syncs;
}

void WalSyncer::Run() {
    // The journal's directory entry is made durable once; SQLite leaves that to us in this mode.
    if (int fd = ::open(_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _stop || _committed > _synced; });
        if (_committed == _synced && _stop) return;
        // Commits within the gather time share one sync; a Flush or a stop cuts it short.
        _wake.wait_for(lock, _gatherTime, [&] { return _stop || _flushing; });
        _flushing = false;
        unsigned long target = _committed;
        lock.unlock();
        bool checkpoint = target - _checkpointed >= CheckpointCommits;
        SyncOnce(checkpoint); // commits that come meanwhile wait for the next round
        lock.lock();
        if (checkpoint) _checkpointed = target;
        // Not _committed, which may have grown while unlocked; the difference starts another
        // round.
        _synced = target;
        ++_syncs;
        _done.notify_all();
    }
}

void WalSyncer::SyncOnce(bool checkpoint) {
    int fd = ::open(_wal.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return; // folded in and removed already
    ::fdatasync(fd);
    ::close(fd);
    if (!checkpoint) return;
    // A connection of this thread's own: a passive checkpoint never blocks the store's commits.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(_db.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 100);
        sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    // Otherwise closing the last connection would checkpoint and delete the log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db);
}
