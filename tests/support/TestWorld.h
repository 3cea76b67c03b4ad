#pragma once
#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A fresh world per test: static state of every class reset, the log captured instead of printed.
class TestWorld : public ::testing::Test {
  protected:
    TestWorld();
    ~TestWorld() override;

  public: // public so that table-driven cases can reach the fixture from lambdas
    // Runs `n` frames of `dt` seconds of real time each.
    void Frames(int n, float dt = 1.0f / 60.0f);
    // Runs frames until `seconds` of real time have passed.
    void RunFor(float seconds, float dt = 1.0f / 60.0f);
    // Runs frames until `done` holds, at most `seconds`; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds, float dt = 1.0f / 60.0f);
    // Taps the screen at `screen` (pixels, origin bottom left) and runs the two frames of the tap.
    void Tap(Vector2 screen);
    // Replaces the world with a fresh one (static state kept); the old one dies first, as the engine has
    // one live world at a time.
    void NewWorld();

    Log::Capture log;
    // A shared record of what happened, for components under test to write into; outlives the world.
    std::vector<std::string> journal;
    std::unique_ptr<World> world;
};
