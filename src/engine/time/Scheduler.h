#pragma once
#include "engine/time/Coroutine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Component;

// Runs the timed sequences and named delayed calls of a world's components.
class Scheduler {
  public:
    ~Scheduler();

    CoroutineId Start(Component* owner, Coroutine routine);
    void Stop(CoroutineId id);
    void StopAll(const Component* owner);
    int RunningCount(const Component* owner) const;

    void AddInvoke(Component* owner, std::string_view name, std::function<void(Component*)> call, double at,
                   float repeatRate);
    void CancelInvokes(const Component* owner);
    void CancelInvokes(const Component* owner, std::string_view name);
    bool IsInvoking(const Component* owner) const;
    bool IsInvoking(const Component* owner, std::string_view name) const;

    // Frame phase: resume what waits for time or the next frame, then due delayed calls.
    void RunFrame(long frame);
    // After each physics step: resume what waits for it.
    void RunFixedStep();
    // Drops everything of a component that is going away.
    void Forget(const Component* owner);

  private:
    struct Task {
        CoroutineId id;
        Component* owner;
        Coroutine::Handle root;
        std::coroutine_handle<> leaf;
        CoroutineWait wait;
        long waitFrame; // the frame in which it began waiting
        bool dead = false;
        bool running = false;
    };
    struct PendingInvoke {
        Component* owner;
        std::string name;
        std::function<void(Component*)> call;
        double at;
        float repeatRate;
        bool dead = false;
    };
    void Resume(Task& t);
    void Sweep();
    bool Due(const Task& t, long frame) const;

    std::vector<Task> _tasks;
    std::vector<PendingInvoke> _invokes; // a call may add more (RunFrame calls a copy of the function)
    CoroutineId _nextId = 1;
    int _depth = 0;
    bool _anyDead = false; // something is marked dead, so Sweep has work
};
