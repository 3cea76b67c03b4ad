#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Puts the settings store's commits on the disk from a thread of its own, so that no frame waits for it.
// A commit in WAL mode with synchronous=NORMAL is in the kernel when Save returns (a killed process loses
// nothing); this thread syncs the journal right after, so a power cut loses at most the saves of the last
// moment, and it folds the journal back into the database once it has grown, which the store's own
// connection leaves to it.
class WalSyncer {
  public:
    // Commits after which the thread checkpoints the journal into the database (a few pages each).
    static constexpr unsigned long CheckpointCommits = 1000;

    explicit WalSyncer(std::string databasePath);
    ~WalSyncer(); // syncs what was committed, then stops
    WalSyncer(const WalSyncer&) = delete;
    WalSyncer& operator=(const WalSyncer&) = delete;

    // A commit went into the journal.
    void Committed();
    // Waits until every commit so far is on the disk.
    void Flush();

  private:
    void Run();
    void SyncOnce(bool checkpoint);

    // Made before the thread starts: the thread allocates nothing but for a checkpoint, so a process that
    // forks (tests do) never finds the allocator's lock held by it.
    std::string _db, _wal, _dir;
    std::mutex _mutex;
    std::condition_variable _wake, _done;
    unsigned long _committed = 0, _synced = 0, _checkpointed = 0;
    bool _stop = false;
    std::thread _thread; // last: starts once the rest is set
};
