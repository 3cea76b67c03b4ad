// Bodies: forces, gravity, held speeds, constraints, moves by code, the time scale.
#include "PhysicsTestSupport.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

#include <cmath>

namespace {
constexpr float kStep = 0.02f; // one Frame(kStep) is exactly one physics step

class Bodies : public TestWorld {
  public:
    Rigidbody2D* Body(Vector2 at, float gravityScale = 1, const char* name = "body") {
        Rigidbody2D* rb = nullptr;
        world->Build([&] {
            GameObject* o = world->CreateObject(name);
            o->transform.SetPosition(at);
            rb = o->AddComponent<Rigidbody2D>();
            rb->SetGravityScale(gravityScale);
            o->AddComponent<CircleCollider2D>(0.25f);
        });
        return rb;
    }
};
} // namespace

TEST_F(Bodies, ForceActsOverOneStepAndImpulseAtOnce) {
    struct Case {
        const char* what;
        ForceMode2D mode;
        float mass;
        bool autoMass;
        float gravityScale;
        float expectedDv; // y velocity change over the step
    };
    const float g = 9.81f;
    // Auto mass: a 1 x 1 box of density 4 weighs 4.
    std::vector<Case> cases = {
        {"force, no gravity", ForceMode2D::Force, 2, false, 0, 100 * kStep / 2},
        {"force with gravity", ForceMode2D::Force, 2, false, 1, 100 * kStep / 2 - g * kStep},
        {"force on an auto mass", ForceMode2D::Force, 1, true, 0, 100 * kStep / 4},
        {"impulse", ForceMode2D::Impulse, 2, false, 0, 100.0f / 2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rigidbody2D* rb = nullptr;
        world->Build([&] {
            GameObject* o = world->CreateObject("thrown");
            rb = o->AddComponent<Rigidbody2D>();
            rb->SetMass(c.mass);
            rb->SetUseAutoMass(c.autoMass);
            rb->SetGravityScale(c.gravityScale);
            auto* box = o->AddComponent<BoxCollider2D>(Vector2{1, 1});
            box->SetDensity(4);
        });
        Frames(1, kStep);
        Vector2 before = rb->velocity();
        rb->AddForce({0, 100}, c.mode);
        Frames(1, kStep);
        EXPECT_NEAR(rb->velocity().y - before.y, c.expectedDv, 1e-4f);
        EXPECT_NEAR(rb->mass(), c.autoMass ? 4.0f : c.mass, 1e-4f);
        // Applied once: the next step adds only gravity.
        float after = rb->velocity().y;
        Frames(1, kStep);
        EXPECT_NEAR(rb->velocity().y - after, -g * c.gravityScale * kStep, 1e-4f);
        world->Destroy(rb->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(Bodies, ThrownBallFollowsTheArcOfItsGravityScale) {
    Rigidbody2D* rb = Body({-5, 0}, 0.25f);
    rb->SetVelocity({3, 5});
    RunFor(1.0f, kStep);
    const float g = 9.81f * 0.25f, t = 1.0f;
    // Box2D integrates semi-implicitly: within half a step's worth of gravity of the exact arc.
    EXPECT_NEAR(rb->position().x, -5 + 3 * t, 1e-3f);
    EXPECT_NEAR(rb->position().y, 5 * t - 0.5f * g * t * t, 0.03f);
    EXPECT_NEAR(rb->velocity().y, 5 - g * t, 1e-3f);
    // The transform follows the body.
    EXPECT_NEAR(rb->transform().position().x, rb->position().x, 1e-5f);
    EXPECT_NEAR(rb->transform().position().y, rb->position().y, 1e-5f);
}

TEST_F(Bodies, SpeedHeldByTheCallerEveryStepStaysHeld) {
    Rigidbody2D* rb = Body({0, 0}, 1);
    auto* hold = rb->gameObject()->AddComponent<OnFixed>();
    // Like a speed limit: the vertical speed is brought back to -2 at every step.
    hold->fn = [rb] {
        Vector2 v = rb->velocity();
        rb->SetVelocity({4, std::max(v.y, -2.0f)});
    };
    Frames(100, kStep);
    EXPECT_EQ(hold->steps, 100);
    EXPECT_NEAR(rb->position().x, 4 * 100 * kStep, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 4, 1e-6f);
    // After each step only one step of gravity is added to the held speed.
    EXPECT_NEAR(rb->velocity().y, -2 - 9.81f * kStep, 1e-4f);
}

TEST_F(Bodies, ConstraintsAndSimulatedSwitch) {
    Rigidbody2D* frozenX = Body({0, 0}, 1, "frozenX");
    frozenX->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    frozenX->SetVelocity({3, 0});
    frozenX->SetAngularVelocity(90);
    Rigidbody2D* frozenAll = Body({2, 0}, 1, "frozenAll");
    frozenAll->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    Rigidbody2D* idle = Body({4, 0}, 1, "idle");
    idle->SetSimulated(false);
    Frames(25, kStep);
    EXPECT_FLOAT_EQ(frozenX->position().x, 0);
    EXPECT_LT(frozenX->position().y, -0.5f);
    EXPECT_FLOAT_EQ(frozenX->rotation(), 0);
    EXPECT_EQ(frozenAll->position(), Vector2(2, 0));
    EXPECT_EQ(idle->position(), Vector2(4, 0));

    // Freed as at a serve: simulated, no constraints, a new gravity scale and a throw.
    idle->SetSimulated(true);
    idle->SetGravityScale(0.25f);
    frozenAll->SetConstraints(RigidbodyConstraints2D::None);
    idle->AddForce({0, 100});
    Frames(1, kStep);
    EXPECT_NEAR(idle->velocity().y, 100 * kStep - 9.81f * 0.25f * kStep, 1e-4f);
    Frames(10, kStep);
    EXPECT_LT(frozenAll->position().y, 0);
}

TEST_F(Bodies, MovesByCodeReachTheBodyAndKinematicBodiesPush) {
    Rigidbody2D* rb = Body({0, 0}, 0);
    // A transform moved by code (or by an animation) takes the body with it before the next step.
    rb->transform().SetPosition({3, 1, 0});
    Frames(1, kStep);
    EXPECT_NEAR(rb->position().x, 3, 1e-6f);
    EXPECT_NEAR(rb->position().y, 1, 1e-6f);
    // Setting the body's position moves the transform at once.
    rb->SetPosition({-1, 2});
    EXPECT_EQ(Vector2(rb->transform().position()), Vector2(-1, 2));
    rb->SetRotation(30);
    EXPECT_NEAR(rb->transform().eulerAngles().z, 30, 1e-4f);

    // A kinematic paddle moved with MovePosition reaches its target in one step and pushes the ball.
    Rigidbody2D* ball = Body({1.0f, 5}, 0, "ball");
    Rigidbody2D* paddle = nullptr;
    world->Build([&] {
        GameObject* o = world->CreateObject("paddle");
        o->transform.SetPosition({0, 5});
        paddle = o->AddComponent<Rigidbody2D>();
        paddle->SetBodyType(RigidbodyType2D::Kinematic);
        o->AddComponent<BoxCollider2D>(Vector2{1, 1});
    });
    Frames(1, kStep);
    for (int i = 1; i <= 10; ++i) {
        paddle->MovePosition({0.1f * float(i), 5});
        Frames(1, kStep);
        EXPECT_NEAR(paddle->position().x, 0.1f * float(i), 1e-4f);
    }
    EXPECT_EQ(paddle->velocity(), Vector2(0, 0));
    EXPECT_GT(ball->position().x, 1.5f);
    EXPECT_GT(ball->velocity().x, 0);
}

TEST_F(Bodies, SlowMotionWithAScaledStepKeepsTheStepsPerRealSecond) {
    Rigidbody2D* rb = Body({0, 0}, 0);
    rb->SetVelocity({4, 0});
    auto* counter = rb->gameObject()->AddComponent<OnFixed>();
    struct Case {
        float timeScale;
        float expectedMetres; // moved at 4 m/s in one real second
    };
    // Switched during play, as the slow motion of a smash does; the half second lets the old step run out.
    for (Case c : {Case{1.0f, 4.0f}, Case{0.25f, 1.0f}, Case{1.0f, 4.0f}}) {
        SCOPED_TRACE(c.timeScale);
        Time::timeScale = c.timeScale;
        Time::fixedDeltaTime = 0.02f * c.timeScale;
        RunFor(0.5f);
        int steps = counter->steps;
        long physicsSteps = world->GetSystem<PhysicsWorld>()->stepCount();
        float x = rb->position().x;
        RunFor(1.0f); // 60 frames of real time
        EXPECT_NEAR(counter->steps - steps, 50, 1);
        EXPECT_EQ(world->GetSystem<PhysicsWorld>()->stepCount() - physicsSteps, counter->steps - steps);
        EXPECT_NEAR(rb->position().x - x, c.expectedMetres, 0.03f * c.timeScale * 4);
    }
}

TEST_F(Bodies, AreaEffectorPushesBodiesInsideItsTriggerWhileEnabled) {
    AreaEffector2D* effector = nullptr;
    world->Build([&] {
        GameObject* arm = world->CreateObject("arm");
        auto* area = arm->AddComponent<BoxCollider2D>(Vector2{4, 4});
        area->SetIsTrigger(true);
        effector = arm->AddComponent<AreaEffector2D>();
        effector->forceAngle = 90;
        effector->forceMagnitude = 10;
        effector->SetEnabled(false);
    });
    Rigidbody2D* inside = Body({0, 0}, 0, "inside");
    Rigidbody2D* outside = Body({5, 0}, 0, "outside");
    Frames(10, kStep);
    EXPECT_EQ(inside->velocity(), Vector2(0, 0));

    effector->SetEnabled(true);
    Frames(10, kStep);
    // 10 N on 1 kg for the steps it was inside: 10 steps of 0.02 s.
    EXPECT_NEAR(inside->velocity().y, 10 * 10 * kStep, 1e-3f);
    EXPECT_NEAR(inside->velocity().x, 0, 1e-5f);
    EXPECT_EQ(outside->velocity(), Vector2(0, 0));
}

TEST_F(Bodies, InstantiatedBodiesMoveOnTheirOwn) {
    GameObject* original = world->CreateTemplate("ball");
    auto* rb = original->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    original->AddComponent<CircleCollider2D>(0.25f);
    GameObject* a = world->Instantiate(original, Vector3{0, 0, 0});
    GameObject* b = world->Instantiate(original, Vector3{0, 3, 0});
    b->GetComponent<Rigidbody2D>()->SetVelocity({-2, 0});
    RunFor(1.0f);
    EXPECT_NEAR(a->transform.position().x, 1, 0.05f);
    EXPECT_NEAR(b->transform.position().x, -2, 0.05f);
    EXPECT_NEAR(b->transform.position().y, 3, 1e-5f);
    EXPECT_EQ(original->transform.position(), Vector3(0, 0, 0));
}
