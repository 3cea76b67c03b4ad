#include "engine/system/Random.h"

#include "engine/system/StaticReset.h"

#include <algorithm>
#include <random>

namespace {
// mt19937's output sequence is fixed by the C++ standard, so a seed replays the same everywhere.
std::mt19937 g_engine{Random::DefaultSeed};
uint32_t g_seed = Random::DefaultSeed;

StaticReset::Entry g_reset([] { Random::InitState(Random::DefaultSeed); });

// Uniform in 0..span-1, without modulo bias.
uint32_t Below(uint64_t span) {
    const uint64_t range = uint64_t(1) << 32;
    const uint64_t limit = range - range % span;
    uint64_t r;
    do
        r = g_engine();
    while (r >= limit);
    return uint32_t(r % span);
}
} // namespace

int Random::Range(int min, int max) {
    if (max == min) return min;
    if (max > min) return int(int64_t(min) + Below(uint64_t(int64_t(max) - min)));
    return int(int64_t(max) + 1 + Below(uint64_t(int64_t(min) - max)));
}

float Random::Range(float min, float max) {
    float r = min + (max - min) * value();
    // rounding must not carry the result past either end
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

// 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
float Random::value() { return float(g_engine() >> 8) / 16777215.0f; }

void Random::InitState(uint32_t seed) {
    g_seed = seed;
    g_engine.seed(seed);
}

uint32_t Random::seed() { return g_seed; }

uint32_t Random::InitFromEntropy() {
    std::random_device rd;
    uint32_t s = rd();
    InitState(s);
    return s;
}
