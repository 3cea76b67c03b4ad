#pragma once

class RunLoop;
class World;
struct Options;
struct RunSummary;

// Runs the executable's frames where it runs: on the desktop the run loop's own loops, which return the
// exit code when the run ends; in a browser the page's animation frames, which this hands the run to
// without returning (main's locals stay alive while the page runs; the run ends on its own).
class FrameLoop {
  public:
    static int Run(RunLoop& loop, World& world, const Options& options, RunSummary& summary);
};
