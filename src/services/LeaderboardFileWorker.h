#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Runs the local leaderboard's file work on a thread of its own, one job at a time in the order given, so
// that no frame waits for the disk (a report's commit syncs the file's journal several times). The thread
// lives only while there is work, and is gone once a wait finds the work done: a process that forks then
// (tests do) has no thread of ours, nor the handle of one.
class LeaderboardFileWorker {
  public:
    LeaderboardFileWorker() = default;
    ~LeaderboardFileWorker(); // finishes what it was given
    LeaderboardFileWorker(const LeaderboardFileWorker&) = delete;
    LeaderboardFileWorker& operator=(const LeaderboardFileWorker&) = delete;

    // Queues `job` after those given before; returns its number for Wait.
    unsigned long Run(std::function<void()> job);
    // Returns once job `number` (and so every job before it) is done; what it wrote is then visible.
    // Only the thread that gives the jobs waits for them.
    void Wait(unsigned long number);
    // Returns once every job given so far is done.
    void Finish();

  private:
    void Loop();

    std::mutex _mutex;
    std::condition_variable _finished;
    std::deque<std::function<void()>> _jobs;
    unsigned long _given = 0, _done = 0;
    bool _running = false; // the thread is taking jobs
    std::thread _thread;
};
