#include "RallyRig.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/time/Time.h"
#include "rally/BallCollideBox.h"
#include "rally/BatLiftTrigger.h"
#include "rally/WhackTrigger.h"
#include "support/TestWorld.h"

namespace {
constexpr float Step = 0.02f;

class HitTriggerTest : public TestWorld {
  public:
    template <class C> C* Area(const char* name, Vector2 at, Vector2 size, bool active = true) {
        C* c = nullptr;
        world->Build([&] {
            GameObject* o = world->CreateObject(name);
            o->transform.SetPosition(at);
            o->AddComponent<BoxCollider2D>(size)->SetIsTrigger(true);
            c = o->AddComponent<C>();
            o->SetActive(active);
        });
        return c;
    }
};
} // namespace

TEST_F(HitTriggerTest, OneHitPerBlockTimeAcrossHitBoxes) {
    BallRig rig = MakeBall(*world);
    // A ball that stays where it is after every hit, inside two hit boxes.
    rig.ball->BumpVelocityX = 0;
    rig.ball->WhackForce = 0;
    auto* a = Area<BallCollideBox>("boxA", {0.2f, 0}, {1, 1});
    auto* b = Area<BallCollideBox>("boxB", {-0.2f, 0}, {1, 1});
    a->Ball = b->Ball = rig.ball->BallCollider;
    std::vector<float> hits;
    std::vector<long> frames;
    EventSubscriptions subs;
    subs.Add(Ball::OnHitBat, [&](int, Transform*) {
        hits.push_back(Time::time());
        frames.push_back(world->frameCount());
    });
    RunFor(1.0f, Step);
    ASSERT_GE(hits.size(), 4u);
    EXPECT_LE(hits.size(), 5u);
    for (size_t i = 1; i < hits.size(); ++i) {
        EXPECT_NE(frames[i], frames[i - 1]);
        EXPECT_GE(hits[i] - hits[i - 1], BallCollideBox::BlockTime - 1e-4f);
        EXPECT_LE(hits[i] - hits[i - 1], BallCollideBox::BlockTime + 2 * Step + 1e-4f);
    }
}

TEST_F(HitTriggerTest, AHitBoxSwitchedOnByAHitJoinsItsBlock) {
    BallRig rig = MakeBall(*world);
    rig.ball->BumpVelocityX = 0;
    rig.ball->WhackForce = 0;
    auto* bat = Area<BallCollideBox>("bat", {0.2f, 0}, {1, 1});
    auto* body = Area<BallCollideBox>("body", {-0.2f, 0}, {1, 1}, false);
    bat->Ball = body->Ball = rig.ball->BallCollider;
    std::vector<float> hits;
    EventSubscriptions subs;
    subs.Add(Ball::OnHitBat, [&](int, Transform*) {
        hits.push_back(Time::time());
        body->gameObject()->SetActive(true); // as the first hit switches on the body's boxes
    });
    RunFor(0.5f, Step);
    ASSERT_GE(hits.size(), 2u);
    EXPECT_GE(hits[1] - hits[0], BallCollideBox::BlockTime - 1e-4f);
}

TEST_F(HitTriggerTest, SwingStartsAtMostOncePerBlockTimeAndOnlyWhenEnabled) {
    BallRig rig = MakeBall(*world);
    rig.obj->transform.SetPosition({-3, 0});
    auto* first = Area<WhackTrigger>("whack1", {0, 0}, {1, 4});
    Area<WhackTrigger>("whack2", {0.5f, 0}, {1, 4});
    int swings = 0;
    EventSubscriptions subs;
    subs.Add(WhackTrigger::OnBallCollision, [&] { ++swings; });
    Frames(1, Step);
    rig.body->SetVelocity({20, 0}); // through both areas within a few steps
    RunFor(0.3f, Step);
    EXPECT_EQ(swings, 1);

    // Disabled, an area does not report.
    RunFor(0.5f, Step);
    first->SetEnabled(false);
    rig.obj->transform.SetPosition({-3, 0});
    rig.body->SetVelocity({20, 0});
    RunFor(0.12f, Step); // into the first area only
    EXPECT_EQ(swings, 1);
}

TEST_F(HitTriggerTest, LiftTriggerOnlyForABallOnItsWayBack) {
    BallRig rig = MakeBall(*world);
    Area<BatLiftTrigger>("lift", {0, 0}, {2, 4});
    int near = 0;
    EventSubscriptions subs;
    subs.Add(BatLiftTrigger::OnBallNear, [&] { ++near; });
    rig.obj->transform.SetPosition({-3, 0});
    Frames(1, Step);
    rig.body->SetVelocity({15, 0}); // towards the wall: nothing
    RunFor(0.5f, Step);
    EXPECT_EQ(near, 0);
    rig.body->SetVelocity({-15, 0}); // coming back
    RunFor(0.5f, Step);
    EXPECT_EQ(near, 1);
}

TEST_F(HitTriggerTest, ALiftBlocksEveryLiftTriggerForFourTenthsOfASecond) {
    BallRig rig = MakeBall(*world);
    Area<BatLiftTrigger>("liftA", {0, 0}, {1, 1});
    Area<BatLiftTrigger>("liftB", {0, 5}, {1, 1});
    std::vector<float> lifts; // game time of each OnBallNear
    EventSubscriptions subs;
    subs.Add(BatLiftTrigger::OnBallNear, [&] { lifts.push_back(Time::time()); });
    const Vector2 outside{-5, 2.5f}, inA{0, 0}, inB{0, 5};
    rig.obj->transform.SetPosition(outside);
    Frames(1, Step);
    // The ball, at rest and so not on its way to the wall, is put into an area and taken out again.
    struct Entry {
        float at; // seconds after the first lift, give or take a step
        Vector2 where;
        bool lifts;
    };
    const Entry entries[] = {
        {0, inA, true},      {0.1f, inB, false}, // the other area is blocked too
        {0.34f, inA, false}, {0.46f, inB, true}, // open again after 0.4 s
        {0.6f, inA, false},                      // blocked again by that lift
    };
    float first = -1;
    for (const Entry& e : entries) {
        SCOPED_TRACE(testing::Message() << "at " << e.at);
        if (first >= 0) RunFor(first + e.at - Time::time(), Step);
        size_t before = lifts.size();
        rig.body->SetPosition(e.where);
        Frames(1, Step);
        EXPECT_EQ(lifts.size() > before, e.lifts);
        if (first < 0) {
            ASSERT_EQ(lifts.size(), 1u);
            first = lifts[0];
        }
        rig.body->SetPosition(outside);
        Frames(1, Step);
    }
}
