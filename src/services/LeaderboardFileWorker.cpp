#include "services/LeaderboardFileWorker.h"

LeaderboardFileWorker::~LeaderboardFileWorker() { Wait(_given); }

unsigned long LeaderboardFileWorker::Run(std::function<void()> job) {
    std::unique_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    unsigned long number = ++_given;
    if (!_running) {
        _running = true;
        lock.unlock();
        if (_thread.joinable()) _thread.join(); // the last one ran out of work and is ending
        _thread = std::thread([this] { Loop(); });
    }
    return number;
}

void LeaderboardFileWorker::Wait(unsigned long number) {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [&] { return _done >= number; });
    // Out of work, the thread is on its way out: it goes now, so no thread of ours outlives the work.
    if (!_running && _thread.joinable()) {
        lock.unlock();
        _thread.join();
    }
}

void LeaderboardFileWorker::Finish() { Wait(_given); }

void LeaderboardFileWorker::Loop() {
    std::unique_lock lock(_mutex);
    while (!_jobs.empty()) {
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        job = nullptr; // what it held goes before the job counts as done
        lock.lock();
        ++_done;
        _finished.notify_all();
    }
    _running = false;
}
