/*
 * Drives coroutines and delayed calls for components. Starting a sequence, a frame and a fixed
 * step all go through Resume, which points CurrentWait and CurrentLeaf at its own locals; the
 * awaitables write there what the sequence waits for and which nested sequence is innermost, and
 * Resume copies both into the task for the next check. Stopping and cancelling only mark entries
 * dead, and Sweep destroys and erases them once no sequence or call is on the stack.
 */
#include "engine/time/Scheduler.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <new>

namespace coroutine_detail {
CoroutineWait*& CurrentWait() {
    static CoroutineWait* current = nullptr;
    return current;
}
// Awaiting a sequence, or ending an awaited one, writes through this pointer without a null check,
// so nested sequences must be resumed by Scheduler::Resume.
std::coroutine_handle<>*& CurrentLeaf() {
    static std::coroutine_handle<>* current = nullptr;
    return current;
}

namespace {
constexpr std::size_t kFrameClass = 64;   // bytes per size class
constexpr std::size_t kFrameClasses = 32; // frames of up to 2 KiB are kept for reuse
struct Spare {
    Spare* next;
};
// Entry c - 1 chains free blocks of c * 64 bytes, the link lying in the block itself. A 200-byte
// frame is class 4 and gets 256 bytes from entry 3. No lock guards the lists, so frames must be
// made and freed on one thread.
Spare* g_spareFrames[kFrameClasses] = {};
std::size_t ClassOf(std::size_t size) { return (size + kFrameClass - 1) / kFrameClass; }
} // namespace

void* AllocateFrame(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (c == 0 || c > kFrameClasses) return ::operator new(size);
    Spare*& head = g_spareFrames[c - 1];
    if (Spare* f = head) {
        head = f->next;
        return f;
    }
    return ::operator new(c* kFrameClass);
}

// The size must be the one given to AllocateFrame, since it alone picks the list. Kept blocks do
// not return to the heap.
void FreeFrame(void* frame, std::size_t size) noexcept {
    std::size_t c = ClassOf(size);
    if (c == 0 || c > kFrameClasses) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<Spare*>(frame);
    f->next = g_spareFrames[c - 1];
    g_spareFrames[c - 1] = f;
}
} // namespace coroutine_detail

using coroutine_detail::CurrentWait;
using Kind = CoroutineWait::Kind;

void WaitForSeconds::await_suspend(std::coroutine_handle<>) const noexcept {
    if (auto* w = CurrentWait()) *w = {Kind::Seconds, Time::time() + double(seconds)};
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<>) const noexcept {
    if (auto* w = CurrentWait())
        *w = {Kind::RealSeconds, Time::realtimeSinceStartupAsDouble() + double(seconds)};
}
void NextFrame::await_suspend(std::coroutine_handle<>) const noexcept {
    if (auto* w = CurrentWait()) *w = {Kind::NextFrame, 0};
}
void WaitForFixedUpdate::await_suspend(std::coroutine_handle<>) const noexcept {
    if (auto* w = CurrentWait()) *w = {Kind::FixedStep, 0};
}

Scheduler::~Scheduler() {
    for (auto& t : _tasks)
        if (t.root) t.root.destroy();
}

// Runs the sequence up to its first wait before returning, so the id may belong to one that has
// already ended. 0 means an empty routine; real ids start at 1.
CoroutineId Scheduler::Start(Component* owner, Coroutine routine) {
    Coroutine::Handle h = routine.Release();
    if (!h) return 0;
    CoroutineId id = _nextId++;
    _tasks.push_back(Task{id, owner, h, h, {}, Time::frameCount()});
    Resume(_tasks.back());
    Sweep();
    return id;
}

void Scheduler::Resume(Task& task) {
    // Nested starts may move the task vector: keep copies and look the task up again after.
    CoroutineId id = task.id;
    CoroutineWait wait{};
    std::coroutine_handle<> leaf = task.leaf;
    // Saved and put back because a sequence may start another, which nests a second Resume inside
    // this one.
    CoroutineWait* prevWait = CurrentWait();
    auto* prevLeaf = coroutine_detail::CurrentLeaf();
    CurrentWait() = &wait;
    coroutine_detail::CurrentLeaf() = &leaf;
    task.running = true;
    ++_depth;
    leaf.resume();
    --_depth;
    CurrentWait() = prevWait;
    coroutine_detail::CurrentLeaf() = prevLeaf;
    for (auto& t : _tasks) {
        if (t.id != id) continue;
        t.running = false;
        t.wait = wait;
        t.leaf = leaf;
        t.waitFrame = Time::frameCount();
        // The root decides: a nested sequence that ends hands control back to its parent and the
        // task lives on.
        if (t.root.done()) t.dead = _anyDead = true;
        break;
    }
}

bool Scheduler::Due(const Task& t, long frame) const {
    // The frame check keeps a sequence to one resume per frame here: even a wait of 0 seconds
    // begun in frame 10 ends in frame 11 at the earliest.
    if (t.dead || t.running || frame <= t.waitFrame) return false;
    switch (t.wait.kind) {
    case Kind::Seconds:
        return Time::time() >= t.wait.until;
    case Kind::RealSeconds:
        return Time::realtimeSinceStartupAsDouble() >= t.wait.until;
    case Kind::NextFrame:
    case Kind::None:
        return true;
    case Kind::FixedStep:
        return false;
    }
    return false;
}

void Scheduler::RunFrame(long frame) {
    if (_tasks.empty() && _invokes.empty()) return;
    // Tasks added during the loop lie past n and have already run to their first wait.
    size_t n = _tasks.size();
    for (size_t i = 0; i < n && i < _tasks.size(); ++i)
        if (Due(_tasks[i], frame)) Resume(_tasks[i]);

    double now = Time::time();
    size_t m = _invokes.size();
    for (size_t i = 0; i < m; ++i) {
        // A repeating call owed several times in one long frame catches up, within reason.
        for (int guard = 0; guard < 1000; ++guard) {
            // Looked up anew on each pass, since the last call may have moved the list. With at =
            // 1, a rate of 0.5 and now = 2.2, it runs for 1, 1.5 and 2, then stays due at 2.5.
            PendingInvoke& inv = _invokes[i];
            if (inv.dead || now < inv.at) break;
            if (inv.repeatRate > 0)
                inv.at += inv.repeatRate;
            else
                inv.dead = _anyDead = true;
            // A copy (the registered calls are small, so no allocation): the call may add invokes and so
            // move the list.
            std::function<void(Component*)> call = inv.call;
            Component* owner = inv.owner;
            ++_depth;
            call(owner);
            --_depth;
        }
    }
    Sweep();
}

void Scheduler::RunFixedStep() {
    if (_tasks.empty()) return;
    size_t n = _tasks.size();
    for (size_t i = 0; i < n && i < _tasks.size(); ++i) {
        Task& t = _tasks[i];
        // No frame check here, so a sequence can be resumed by several steps within one frame.
        if (!t.dead && !t.running && t.wait.kind == Kind::FixedStep) Resume(t);
    }
    Sweep();
}

void Scheduler::Sweep() {
    // A sequence may stop itself or its owner, and destroying a frame still on the stack would be
    // undefined behaviour; erasing would also shift the entries RunFrame is indexing.
    if (_depth > 0 || !_anyDead) return;
    _anyDead = false;
    for (auto& t : _tasks)
        if (t.dead && t.root) {
            t.root.destroy();
            t.root = {};
        }
    std::erase_if(_tasks, [](const Task& t) { return !t.root; });
    std::erase_if(_invokes, [](const PendingInvoke& i) { return i.dead; });
}

void Scheduler::Stop(CoroutineId id) {
    for (auto& t : _tasks)
        if (t.id == id) t.dead = _anyDead = true;
    Sweep();
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& t : _tasks)
        if (t.owner == owner) t.dead = _anyDead = true;
    Sweep();
}

int Scheduler::RunningCount(const Component* owner) const {
    return int(std::count_if(_tasks.begin(), _tasks.end(),
                             [&](const Task& t) { return t.owner == owner && !t.dead; }));
}

void Scheduler::AddInvoke(Component* owner, std::string_view name, std::function<void(Component*)> call,
                          double at, float repeatRate) {
    _invokes.push_back({owner, std::string(name), std::move(call), at, repeatRate});
}

// Marks without sweeping: the entries no longer run or count as invoking, and go at the next
// Sweep.
void Scheduler::CancelInvokes(const Component* owner) {
    for (auto& i : _invokes)
        if (i.owner == owner) i.dead = _anyDead = true;
}

void Scheduler::CancelInvokes(const Component* owner, std::string_view name) {
    for (auto& i : _invokes)
        if (i.owner == owner && i.name == name) i.dead = _anyDead = true;
}

bool Scheduler::IsInvoking(const Component* owner) const {
    return std::any_of(_invokes.begin(), _invokes.end(),
                       [&](auto& i) { return i.owner == owner && !i.dead; });
}

bool Scheduler::IsInvoking(const Component* owner, std::string_view name) const {
    return std::any_of(_invokes.begin(), _invokes.end(),
                       [&](auto& i) { return i.owner == owner && !i.dead && i.name == name; });
}

void Scheduler::Forget(const Component* owner) {
    StopAll(owner);
    CancelInvokes(owner);
    Sweep();
}
