#pragma once
#include "engine/core/EngineSystem.h"

#include <functional>
#include <vector>

// Where the games service's answers wait for the main thread: each is delivered once, at the input phase
// of a frame after the one it was posted in, in the world that was current then. A world that goes away
// drops what it still holds, so nothing is called into a world that no longer exists.
class GamesServiceCallbacks : public EngineSystem {
  public:
    // False (and nothing will run) when there is no current world.
    static bool Post(std::function<void()> callback);

    void OnInput() override;

  private:
    struct Pending {
        long frame; // posted during this frame
        std::function<void()> callback;
    };
    std::vector<Pending> _pending;
    std::vector<Pending> _due;
};
