// The frame loop with 1,000 idle components, and the heap allocations one running frame makes.
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Runs whole frames over 100 objects holding ten components each, whose callbacks only count, so
// the time is nearly all the engine's own frame work. The allocation counter, raised by the
// replaced operator new, is read before and after the timed loop, which leaves the building of the
// scene out.
class Idle : public Behaviour {
    SMASHWALL_COMPONENT(Idle)
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
    void FixedUpdate() override { ++ticks; }
};

void BM_FrameWith1000IdleComponents(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    world.Build([&] {
        for (int i = 0; i < 100; ++i) {
            GameObject* o = world.CreateObject("idle");
            for (int j = 0; j < 10; ++j)
                o->AddComponent<Idle>();
        }
    });
    for (int i = 0; i < 10; ++i)
        world.Frame(1.0f / 60); // past every first frame
    long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        world.Frame(1.0f / 60);
        ++frames;
    }
    // The mean over all timed frames: 300 new allocations in 100 frames would report 3.
    state.counters["allocs_per_frame"] = double(g_allocations.load() - before) / double(frames);
}
BENCHMARK(BM_FrameWith1000IdleComponents);
} // namespace

BENCHMARK_MAIN();
