/*
 * Measures how game time, real time and fixed physics steps relate as the time scale, step length
 * and frame length change. A recorder component logs its updates to a journal, and the number of
 * fixed updates in it shows how many steps ran.
 */
#include "engine/time/Time.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

class Clock : public TestWorld {
  protected:
    void SetUp() override {
        auto* r = world->CreateObject("r")->AddComponent<Recorder>("r", &journal);
        r->logUpdates = true;
    }
    int FixedStepsIn(float seconds) {
        // Clearing first makes the count cover only the seconds run here.
        journal.clear();
        RunFor(seconds);
        return int(std::count(journal.begin(), journal.end(), "r.FixedUpdate"));
    }
};

TEST_F(Clock, FixedStepsFollowTheTimeScale) {
    // Steps per second are scale / step length: 0.25 / 0.02 = 12.5, listed as 12, so two seconds
    // give about 25 against 24, within the tolerance of 1.
    struct Case {
        float scale;
        float fixedFactor;
        int stepsPerSecond;
    } cases[] = {{1, 1, 50}, {0.25f, 1, 12}, {0, 1, 0}, {0.25f, 0.25f, 50}};
    for (auto c : cases) {
        FixedStepsIn(1.0f); // settle
        Time::timeScale = c.scale;
        Time::fixedDeltaTime = 0.02f * c.fixedFactor;
        int n = FixedStepsIn(2.0f);
        EXPECT_NEAR(n, 2 * c.stepsPerSecond, 1) << "scale " << c.scale << " step x" << c.fixedFactor;
        Time::timeScale = 1;
        Time::fixedDeltaTime = 0.02f;
    }
}

TEST_F(Clock, ScaledAndUnscaledClocks) {
    Time::timeScale = 0.5f;
    RunFor(1.0f);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-3);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-3);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-3);
    EXPECT_NEAR(Time::deltaTime(), Time::unscaledDeltaTime() * 0.5f, 1e-6);
}

TEST_F(Clock, AFrameOwesAtMostTheCap) {
    journal.clear();
    world->Frame(5.0f); // a long stall: the game does not try to catch up five seconds
    int n = int(std::count(journal.begin(), journal.end(), "r.FixedUpdate"));
    // The extra step allows for time carried over from before and for rounding.
    EXPECT_LE(n, int(Time::maximumDeltaTime / 0.02f) + 1);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.0f, 1e-3);
    EXPECT_LE(Time::deltaTime(), Time::maximumDeltaTime + 1e-6);
}
