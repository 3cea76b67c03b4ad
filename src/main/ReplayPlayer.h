#pragma once
#include "main/Replay.h"

#include <functional>

class World;

// Plays a replay into the run: before each frame it feeds that frame's recorded events and gives the
// frame its recorded length, until the replay's frames are used up.
class ReplayPlayer {
  public:
    explicit ReplayPlayer(Replay replay) : _replay(std::move(replay)) {}

    // False when the replay holds no further frame.
    bool BeforeFrame(World& world, float& seconds);

    // What the recorded fullscreen switches do here (the window's own switch, the stored choice).
    std::function<void(bool fullscreen)> onFullscreen;

    const Replay& replay() const { return _replay; }
    long framesPlayed() const { return _frame; }
    bool finished() const { return _frame >= _replay.frames; }

  private:
    void Deliver(World& world, const Replay::Event& e);

    Replay _replay;
    long _frame = 0;
    size_t _step = 0;
    long _stepUsed = 0;
    size_t _event = 0;
};
