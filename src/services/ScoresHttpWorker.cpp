/*
 * Sends HTTP requests from a background thread and brings the answers back to the world that
 * asked. Submit puts a job on the Worker's queue; Loop takes one at a time, Send performs it with
 * libcurl, and the answer goes into that world's Inbox. ScoresAnswers empties the inbox at the
 * input phase and passes the callbacks on, so `done` does not run on the worker thread. The queue,
 * each inbox and the worker pointer have a mutex of their own.
 */
#include "services/ScoresHttpWorker.h"

#include "engine/core/EngineSystem.h"
#include "engine/core/World.h"
#include "services/GamesServiceCallbacks.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {
// Goes down once the answer lies in the inbox or its world is gone, so zero does not mean that the
// callbacks have run.
std::atomic<int> g_outstanding{0}; // submitted, not yet answered

// A world's answers that have come back from the worker, waiting for its main thread.
struct Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> ready;
};

// The world owns the inbox through this system and jobs hold only a weak pointer. When the world
// goes, the pointer expires and the late answer is dropped.
class ScoresAnswers : public EngineSystem {
  public:
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    void OnInput() override {
        std::vector<std::function<void()>> ready;
        {
            std::lock_guard lock(inbox->mutex);
            if (inbox->ready.empty()) return;
            // Swapped out under the lock and posted after it, so the worker is not held up
            // meanwhile.
            ready.swap(inbox->ready);
        }
        for (auto& f : ready)
            GamesServiceCallbacks::Post(std::move(f));
    }
};

size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    size_t n = size * count;
    // Returning less than it was given makes libcurl abort with a write error. With 65,000 bytes
    // held, 536 more still fit the 65,536 allowed; 537 fail the request.
    if (body->size() + n > ScoresHttpWorker::MaxAnswerBytes) return 0; // fails the transfer
    body->append(data, n);
    return n;
}

class Worker {
  public:
    struct Job {
        ScoresHttpWorker::Request request;
        ScoresHttpWorker::Done done;
        std::weak_ptr<Inbox> inbox;
    };

    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // Started last, when the mutex, queue and flags that Loop uses exist and libcurl is
        // initialised.
        _thread = std::thread([this] { Loop(); });
    }
    ~Worker() { Stop(); }

    void Push(Job job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_one();
    }

    void Drain(std::chrono::milliseconds limit) {
        std::unique_lock lock(_mutex);
        // Both conditions are needed: the job being sent has already left the queue. When the
        // limit passes first, it simply returns.
        _idle.wait_for(lock, limit, [this] { return _jobs.empty() && !_busy; });
    }

    // The request under way is finished, but jobs still queued are not sent, as Loop checks _stop
    // first. Calling it again is harmless, which the destructor relies on after Finish.
    void Stop() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_one();
        if (_thread.joinable()) _thread.join();
    }

  private:
    void Loop() {
        CURL* curl = curl_easy_init();
        for (;;) {
            Job job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
                if (_stop) break;
                job = std::move(_jobs.front());
                _jobs.pop_front();
                // Set under the same lock that takes the job out, or Drain could see an empty
                // queue and an idle worker with a request still to send.
                _busy = true;
            }
            ScoresHttpWorker::Response response = Send(curl, job.request);
            if (auto inbox = job.inbox.lock()) {
                std::lock_guard lock(inbox->mutex);
                inbox->ready.push_back(
                    [done = std::move(job.done), response = std::move(response)] { done(response); });
            }
            --g_outstanding;
            {
                std::lock_guard lock(_mutex);
                _busy = false;
            }
            _idle.notify_all();
        }
        if (curl) curl_easy_cleanup(curl);
    }

    static ScoresHttpWorker::Response Send(CURL* curl, const ScoresHttpWorker::Request& r) {
        ScoresHttpWorker::Response out;
        if (!curl) {
            out.error = "no HTTP client";
            return out;
        }
        // Clears the previous request's options, its token header included, but keeps the open
        // connection for reuse.
        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect is not followed; its 3xx status goes back to the caller as the answer.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Connecting never gets longer than the whole request: a limit of 2000 ms gives 2000, the
        // usual 8000 gives 3000.
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                         std::min(ScoresHttpWorker::ConnectTimeoutMs, r.timeoutMs));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, r.timeoutMs);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out.body);
        curl_slist* headers = nullptr;
        headers = curl_slist_append(headers, "Accept: application/json");
        std::string auth;
        if (!r.token.empty()) {
            auth = "Authorization: Bearer " + r.token;
            headers = curl_slist_append(headers, auth.c_str());
        }
        if (r.method == "POST") {
            headers = curl_slist_append(headers, "Content-Type: application/json");
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            // libcurl does not copy this body; it stays valid because the job outlives the
            // transfer.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, r.body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(r.body.size()));
        }
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        CURLcode rc = curl_easy_perform(curl);
        if (rc == CURLE_OK) {
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
        } else {
            out.error = curl_easy_strerror(rc);
            // A transfer that broke off may have left part of a body. Status stays 0, which marks
            // that there was no answer.
            out.body.clear();
        }
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
        curl_slist_free_all(headers);
        return out;
    }

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::deque<Job> _jobs;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread;
};

std::mutex g_workerMutex;
std::unique_ptr<Worker> g_worker; // started by the first request
} // namespace

bool ScoresHttpWorker::Submit(Request request, Done done) {
    World* world = World::Current();
    if (!world || !done) return false;
    std::weak_ptr<Inbox> inbox = world->GetOrAddSystem<ScoresAnswers>()->inbox;
    std::lock_guard lock(g_workerMutex);
    if (!g_worker) g_worker = std::make_unique<Worker>();
    // Counted before the push, or a quick worker could count it down first.
    ++g_outstanding;
    g_worker->Push({std::move(request), std::move(done), inbox});
    return true;
}

int ScoresHttpWorker::Outstanding() { return g_outstanding; }

void ScoresHttpWorker::KeepPace(std::chrono::microseconds frame) {
    if (g_outstanding > 0) std::this_thread::sleep_for(frame);
}

void ScoresHttpWorker::Finish(std::chrono::milliseconds limit) {
    std::unique_ptr<Worker> worker;
    {
        std::lock_guard lock(g_workerMutex);
        // Taken out under the lock but waited for outside it, so a Submit meanwhile is not
        // blocked; it starts a new worker.
        worker = std::move(g_worker);
    }
    if (!worker) return;
    worker->Drain(limit);
    worker->Stop(); // a request still under way ends within its own time limit
}
