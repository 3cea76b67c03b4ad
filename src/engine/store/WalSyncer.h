#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Puts the settings store's commits on the disk from a thread of its own, so that no frame waits for it.
// A commit in WAL mode with synchronous=NORMAL is in the kernel when Save returns (a killed process loses
// nothing); this thread syncs the journal soon after, gathering the commits of a short while into one sync
// (a flush costs the disk as much for one commit as for many), so a power cut loses at most the saves of
// the last moment, and it folds the journal back into the database once it has grown, which the store's
// own connection leaves to it.
class WalSyncer {
  public:
    // Commits after which the thread checkpoints the journal into the database (a few pages each).
    static constexpr unsigned long CheckpointCommits = 1000;
    // How long a commit may wait for the commits after it to share its sync.
    static constexpr std::chrono::milliseconds GatherTime{200};

    explicit WalSyncer(std::string databasePath, std::chrono::milliseconds gatherTime = GatherTime);
    ~WalSyncer(); // syncs what was committed, then stops
    WalSyncer(const WalSyncer&) = delete;
    WalSyncer& operator=(const WalSyncer&) = delete;

    // A commit went into the journal.
    void Committed();
    // Waits until every commit so far is on the disk (at once, not after the gathering time).
    void Flush();
    // Syncs done so far (tests).
    unsigned long Syncs();

  private:
    void Run();
    void SyncOnce(bool checkpoint);

    // Made before the thread starts: the thread allocates nothing but for a checkpoint, so a process that
    // forks (tests do) never finds the allocator's lock held by it.
    std::string _db, _wal, _dir;
    std::chrono::milliseconds _gatherTime;
    std::mutex _mutex;
    std::condition_variable _wake, _done;
    unsigned long _committed = 0, _synced = 0, _checkpointed = 0, _syncs = 0;
    bool _stop = false, _flushing = false;
    std::thread _thread; // last: starts once the rest is set
};
