/*
 * Resets static state around a test and drives its world frame by frame with a fixed time step.
 */
#include "support/TestWorld.h"

#include "engine/input/Input.h"
#include "engine/system/StaticReset.h"

#include <cmath>

TestWorld::TestWorld() {
    Log::SetQuiet(true);
    StaticReset::ResetAll();
    world = std::make_unique<World>();
}

TestWorld::~TestWorld() {
    // The world goes first, so its objects still find static state during their destruction.
    world.reset();
    StaticReset::ResetAll();
}

void TestWorld::NewWorld() {
    world.reset();
    world = std::make_unique<World>();
}

void TestWorld::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
        world->Frame(dt);
}

// The small subtraction absorbs rounding: 30.00001 frames stay 30 instead of becoming 31.
void TestWorld::RunFor(float seconds, float dt) { Frames(int(std::ceil(seconds / dt - 1e-4f)), dt); }

bool TestWorld::RunUntil(const std::function<bool()>& done, float seconds, float dt) {
    for (float t = 0; t < seconds; t += dt) {
        if (done()) return true;
        world->Frame(dt);
    }
    return done();
}

void TestWorld::Tap(Vector2 screen) {
    Input::Tap(screen);
    Frames(2);
}
