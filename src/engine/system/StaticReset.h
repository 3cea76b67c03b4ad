#pragma once
#include <functional>

// Classes with static state (events, singletons, flags) join this registry so that one
// process can build many worlds: ResetAll() puts every such class back to its start state.
class StaticReset {
  public:
    static void Register(std::function<void()> reset);
    static void ResetAll();

    // Declare one at namespace scope in the class's .cpp file.
    struct Entry {
        explicit Entry(std::function<void()> reset) { Register(std::move(reset)); }
    };
};
