#pragma once
#include <cstdint>

// The game's one random generator. Seedable so that a run can be replayed; the sequence for a seed
// is the same on every platform (no standard-library distributions involved).
class Random {
  public:
    // min inclusive, max exclusive; min when max == min; when max < min, a value in max+1..min.
    static int Range(int min, int max);
    // min and max both inclusive (either order).
    static float Range(float min, float max);
    // 0..1, both inclusive.
    static float value();

    static void InitState(uint32_t seed);
    static uint32_t seed(); // the seed last given to InitState

    // The seed the generator starts with after a static reset, so tests draw a known sequence.
    static constexpr uint32_t DefaultSeed = 0;
    // Seeds from the system's entropy source (play without --seed); returns the seed used.
    static uint32_t InitFromEntropy();
};
