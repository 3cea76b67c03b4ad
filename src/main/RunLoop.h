#pragma once
#include "engine/core/EventSubscriptions.h"
#include "main/FrameTimes.h"
#include "main/Options.h"
#include "main/RunSummary.h"

#include <chrono>
#include <functional>

class Window;
class World;

// The frame loops of the executable. Both run until Application::Quit, the frame limit (--frames) or
// the game limit (--games, counted in the summary); then they take the screenshot if one was asked for.
// While a loop runs it counts the game's events into the summary: hits, bottom smashes, explosions, the
// single-player games that ended and the matches that reached their winner screen; --games counts both.
// Each frame's wall time goes into the summary's frame-time figures (and --frame-times' file).
class RunLoop {
  public:
    static constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;

    RunLoop() = default;
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;
    ~RunLoop();

    // Called before each frame's World::Frame (a bot feeds its input here).
    std::function<void(World&, RunSummary&)> beforeFrame;
    // Called after each frame.
    std::function<void(World&, RunSummary&)> afterFrame;
    // Called just before each World::Frame, after beforeFrame, with the frame's length, which it may
    // change (a replay does); false ends the run before that frame. Recordings and replays hook in here.
    std::function<bool(World&, float& seconds)> frameStep;
    // Called once the window is open, before the first frame.
    std::function<void(Window&)> onWindow;

    // No window, no sound device: frames of 1/60 s of simulated time as fast as the CPU allows;
    // nothing is drawn except the last frame when a screenshot is asked for. Returns the exit code.
    int RunHeadless(World& world, const Options& options, RunSummary& summary);
    // A window at the frame-rate target (60 unless Application::targetFrameRate says otherwise).
    int RunWindow(World& world, const Options& options, RunSummary& summary);

    // One frame of a window run: the hooks around World::Frame, then the window shows it (none: nothing
    // shown). False when frameStep ended the run before the frame. The browser's frame loop runs this too.
    bool Step(World& world, Window* window, RunSummary& summary, float dt);

    // Whether the limits of the options are reached.
    static bool Done(const Options& options, const RunSummary& summary);

    // Counts the game's events into `summary` until StopCounting (the loops do this themselves; tests
    // that drive frames on their own call it). Listening again after the game's static events were reset.
    void StartCounting(RunSummary& summary);
    void StopCounting();
    // Subscribes again if a reset of the game's static state dropped the listeners; called every frame.
    void KeepCounting();

    // The summary's frame figures: StartTiming before the first frame (false: the --frame-times file
    // cannot be written), each frame's work between BeginFrame and EndFrame, EndTiming fills them in.
    // `afterTheLast`: the frame starts where the last one ended (nothing waits between them), so its
    // start is that end's clock reading.
    bool StartTiming(const Options& options);
    void BeginFrame(bool afterTheLast = false);
    void EndFrame(World& world);
    void EndTiming(RunSummary& summary);

  private:
    void Subscribe();

    FrameTimes _frameTimes;
    std::chrono::steady_clock::time_point _frameStart, _frameEnd;
    bool _ended = false; // _frameEnd holds the last frame's end
    long _frameLoads = 0;
    long _loads = 0; // scenes loaded while counting
    RunSummary* _counting = nullptr;
    int _generation = -1; // of the static reset the subscriptions were made after
    EventSubscriptions _subs;
};
