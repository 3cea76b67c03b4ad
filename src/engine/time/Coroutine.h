#pragma once
#include "engine/system/Portability.h"
#include <cstddef>
#include <utility>

using CoroutineId = long;

// What a running sequence waits for; filled in by the awaitables below.
struct CoroutineWait {
    enum class Kind { None, Seconds, RealSeconds, NextFrame, FixedStep } kind = Kind::None;
    double until = 0;
};

namespace coroutine_detail {
// The wait of the sequence being resumed right now (set by the scheduler).
CoroutineWait*& CurrentWait();
std::coroutine_handle<>*& CurrentLeaf();
// Coroutine frames come from lists of freed ones of their size class, so that starting a sequence in play
// does not go to the heap once the game has run a while.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;
} // namespace coroutine_detail

// A timed sequence: a C++20 coroutine started with Behaviour::StartCoroutine. Inside it:
//   co_await WaitForSeconds(0.2f);  co_await WaitForSecondsRealtime(1);  co_await NextFrame();
//   co_await WaitForFixedUpdate();  co_await OtherSequence();
class Coroutine {
  public:
    struct promise_type {
        static void* operator new(std::size_t size) { return coroutine_detail::AllocateFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            coroutine_detail::FreeFrame(frame, size);
        }
        std::coroutine_handle<> continuation;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                if (c) {
                    *coroutine_detail::CurrentLeaf() = c;
                    return c;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : _h(h) {}
    Coroutine(Coroutine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Coroutine() {
        if (_h) _h.destroy();
    }
    Handle Release() { return std::exchange(_h, {}); }

    // Awaiting a sequence inside another runs it to its end first.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        _h.promise().continuation = parent;
        *coroutine_detail::CurrentLeaf() = _h;
        return _h;
    }
    void await_resume() const noexcept {}

  private:
    Handle _h;
};

// The constructors let WaitForSeconds(x) compile where aggregates take only braces.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}
};
