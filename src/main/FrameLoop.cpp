/*
 * Passes the run to the loop the options ask for and returns that loop's exit code.
 */
#include "main/FrameLoop.h"

#include "main/Options.h"
#include "main/RunLoop.h"

int FrameLoop::Run(RunLoop& loop, World& world, const Options& options, RunSummary& summary) {
    return options.headless ? loop.RunHeadless(world, options, summary)
                            : loop.RunWindow(world, options, summary);
}
