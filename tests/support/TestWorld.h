#pragma once
#include "engine/core/World.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh world per test: static state of every class reset, the log captured instead of printed.
class TestWorld : public ::testing::Test {
  protected:
    TestWorld();
    ~TestWorld() override;

    // Runs `n` frames of `dt` seconds of real time each.
    void Frames(int n, float dt = 1.0f / 60.0f);
    // Runs frames until `seconds` of real time have passed.
    void RunFor(float seconds, float dt = 1.0f / 60.0f);

    Log::Capture log;
    std::unique_ptr<World> world;
};
