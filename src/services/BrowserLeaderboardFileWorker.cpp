#include "services/LeaderboardFileWorker.h"

// The browser build has no threads, and its store lives in memory until it is mirrored: each job runs at
// once, on the caller's thread.
LeaderboardFileWorker::~LeaderboardFileWorker() = default;

unsigned long LeaderboardFileWorker::Run(std::function<void()> job) {
    job();
    ++_done;
    return ++_given;
}

void LeaderboardFileWorker::Wait(unsigned long) {}
void LeaderboardFileWorker::Finish() {}
