/*
 * Checks the interpolation helpers: linear and smooth blends with a clamped t, their inverse, and
 * a damped follow that is called once per step. SmoothDamp keeps its state in a velocity that the
 * caller owns and passes by reference, so the tests carry it from call to call and reset it for a
 * new motion. The last test ties its default time step to the world's frame.
 */
#include "game/Interpolation.h"
#include "support/TestWorld.h"

#include <cmath>

// SmoothStep weighs t as t * t * (3 - 2t): at 0.25 that is 0.15625, giving 1.5625 from 0 to 10 and
// 8.4375 from 10 to 0.
TEST(InterpolationTest, LerpInverseLerpAndSmoothStepClampT) {
    struct Case {
        float a, b, t, lerp, smooth;
    } cases[] = {
        {0, 10, 0.5f, 5, 5}, {0, 10, 0.25f, 2.5f, 1.5625f}, {0, 10, -1, 0, 0},
        {0, 10, 2, 10, 10},  {10, 0, 0.25f, 7.5f, 8.4375f}, {-4, 4, 1, 4, 4},
    };
    for (auto c : cases) {
        EXPECT_FLOAT_EQ(Interpolation::Lerp(c.a, c.b, c.t), c.lerp) << c.a << " " << c.b << " " << c.t;
        EXPECT_FLOAT_EQ(Interpolation::SmoothStep(c.a, c.b, c.t), c.smooth)
            << c.a << " " << c.b << " " << c.t;
    }
    EXPECT_FLOAT_EQ(Interpolation::InverseLerp(0, 10, 2.5f), 0.25f);
    EXPECT_FLOAT_EQ(Interpolation::InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_FLOAT_EQ(Interpolation::InverseLerp(0, 10, 20), 1);
    EXPECT_FLOAT_EQ(Interpolation::InverseLerp(0, 10, -5), 0);
    // Equal ends give 0 for any value, where a plain division would divide by zero.
    EXPECT_EQ(Interpolation::InverseLerp(3, 3, 3), 0.0f);
    EXPECT_EQ(Interpolation::InverseLerp(3, 3, 7), 0.0f);
    Vector2 v = Interpolation::Lerp(Vector2(0, 0), Vector2(2, 4), 0.5f);
    EXPECT_EQ(v, Vector2(1, 2));
    EXPECT_EQ(Interpolation::Lerp(Vector3(0, 0, 0), Vector3(2, 4, 6), 3), Vector3(2, 4, 6));
}

TEST(InterpolationTest, SmoothDampFollowsWithoutOvershootAndKeepsItsVelocity) {
    // Both directions run, and comparing absolute values lets the same two checks serve for each.
    for (float target : {10.0f, -10.0f}) {
        float x = 0, velocity = 0, previous = 0;
        for (int i = 0; i < 200; ++i) {
            // The limit of 1e30 is in effect no speed limit.
            x = Interpolation::SmoothDamp(x, target, velocity, 0.3f, 1e30f, 1.0f / 60.0f);
            EXPECT_LE(std::fabs(x), std::fabs(target) + 1e-4f) << "overshoot at step " << i;
            EXPECT_GE(std::fabs(x), std::fabs(previous) - 1e-4f) << "moved back at step " << i;
            previous = x;
        }
        EXPECT_NEAR(x, target, 1e-3f);
        EXPECT_NEAR(velocity, 0, 1e-2f);
    }
    // about smoothTime to get most of the way, and the velocity carries between calls
    float x = 0, velocity = 0;
    // 18 steps of 1/60 s are 0.3 s, exactly one smoothTime.
    for (int i = 0; i < 18; ++i)
        x = Interpolation::SmoothDamp(x, 1, velocity, 0.3f, 1e30f, 1.0f / 60.0f);
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(x, 0.95f);
    EXPECT_GT(velocity, 0);
    // a speed limit holds
    x = 0;
    velocity = 0;
    // 60 steps make one second, so at a top speed of 5 the value can cover at most 5 of the 100
    // units.
    for (int i = 0; i < 60; ++i)
        x = Interpolation::SmoothDamp(x, 100, velocity, 0.1f, 5, 1.0f / 60.0f);
    EXPECT_LE(x, 5.0f + 1e-3f);
    // no time: nothing moves, nothing breaks
    velocity = 3;
    // A zero step must return the current value and leave the velocity alone; dividing by the step
    // would spoil both.
    EXPECT_EQ(Interpolation::SmoothDamp(2.0f, 5.0f, velocity, 0.3f, 1e30f, 0.0f), 2.0f);
    EXPECT_EQ(velocity, 3);
}

TEST(InterpolationTest, VectorSmoothDampReachesTheTarget) {
    Vector2 p(0, 0), velocity;
    // The step of 0.02 is twice the smoothTime, so this also checks that large steps settle.
    for (int i = 0; i < 300; ++i)
        p = Interpolation::SmoothDamp(p, Vector2(3, -4), velocity, 0.01f, 1e30f, 0.02f);
    EXPECT_NEAR(p.x, 3, 1e-4f);
    EXPECT_NEAR(p.y, -4, 1e-4f);
    Vector3 q(0, 0, 0), v3;
    for (int i = 0; i < 300; ++i)
        q = Interpolation::SmoothDamp(q, Vector3(1, 2, 3), v3, 0.2f, 1e30f, 0.02f);
    EXPECT_NEAR(q.z, 3, 1e-3f);
}

class InterpolationInWorld : public TestWorld {};

TEST_F(InterpolationInWorld, SmoothDampTakesTheFramesTimeStepByDefault) {
    world->Frame(0.1f);
    // Each call writes its velocity, so the two calls need separate ones that start equal.
    float v1 = 0, v2 = 0;
    EXPECT_FLOAT_EQ(Interpolation::SmoothDamp(0, 1, v1, 0.3f),
                    Interpolation::SmoothDamp(0, 1, v2, 0.3f, 1e30f, 0.1f));
    EXPECT_FLOAT_EQ(v1, v2);
}
