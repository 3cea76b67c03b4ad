// The portals on a small field: a real ball, portal gates as trigger areas on their own layer, the
// predictor on the ball and the visual portals that follow its predictions.
#include "bosses/BallHitPredictor.h"
#include "bosses/BallPortal.h"
#include "bosses/PortalShower.h"
#include "bosses/VisualPortal.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "support/TestWorld.h"
#include "wall/WallExploder.h"

#include <functional>
#include <vector>

namespace {
constexpr int PortalLayer = 10;

// Stages a ball, two linked trigger gates and a shower with two rings, then lets tests check
// predictions, ring openings and teleports separately. A velocity given through Ball, or a serve,
// makes the predictor cast a ray; its hit x goes into predictions and moves the shower, whose
// rings open. Teleports come from the gates themselves when the ball enters them. Stage must run
// first, and it ends with the rings active and closed.
class PortalsTest : public TestWorld {
  public:
    Rigidbody2D* ballBody = nullptr;
    Ball* ball = nullptr;
    BallPortal* upper = nullptr;
    BallPortal* lower = nullptr;
    PortalShower* shower = nullptr;
    std::vector<Animator*> rings;
    std::vector<float> predictions;
    std::vector<Vector2> teleports; // where the ball was seen just after each change of height

    // Gates at x = 4: the upper from y 2 to 4, the lower from -4 to -2.
    void Stage(Vector2 ballAt) {
        world->Build([&] {
            GameObject* b = world->CreateObject("Ball");
            b->tag = "ball";
            // A layer outside the predictor's mask, so the ray cannot hit the ball it starts from.
            b->layer = 8;
            b->transform.SetPosition({ballAt.x, ballAt.y, 0});
            ballBody = b->AddComponent<Rigidbody2D>();
            ballBody->SetGravityScale(0);
            b->AddComponent<CircleCollider2D>(0.3f);
            ball = b->AddComponent<Ball>();
            // PortalLayer in the test is a layer index, while the predictor takes a bit mask:
            // index 10 becomes 1 shifted by 10, which is 1024.
            b->AddComponent<BallHitPredictor>()->PortalLayer = 1 << PortalLayer;

            auto gate = [&](const char* name, float y) {
                GameObject* g = world->CreateObject(name);
                g->layer = PortalLayer;
                g->transform.SetPosition({4, y, 0});
                // The box reaches from x 3.85 to 4.15 and one unit above and below its centre. As
                // a trigger it reports the ball without stopping it.
                g->AddComponent<BoxCollider2D>(Vector2{0.3f, 2})->SetIsTrigger(true);
                return g->AddComponent<BallPortal>();
            };
            upper = gate("Upper", 3);
            lower = gate("Lower", -3);
            // The links are set once both gates exist, since each needs the other.
            upper->OtherPortal = lower;
            lower->OtherPortal = upper;

            // The clip lasts 10 seconds, longer than the tests watch it, so a ring that has opened
            // stays in this state and its playing time can be measured.
            auto open = AnimationClip::Make("open", 10);
            auto c = AnimatorController::Make("ring");
            auto& base = c->AddLayer("Base Layer");
            base.AddState("closed");
            base.AddState("open", open);
            // The transition also leads from the open state back to its own start, so a second
            // trigger resets the playing time. That is how the tests tell a new opening from one
            // that simply continues.
            base.AddAnyStateTransition("open").OnTrigger("open");
            GameObject* s = world->CreateObject("Shower");
            for (float y : {3.0f, -3.0f}) {
                GameObject* ring = world->CreateObject("Ring", s);
                ring->transform.SetPosition({0, y, 0});
                rings.push_back(ring->AddComponent<Animator>(c));
                ring->AddComponent<VisualPortal>();
                ring->SetActive(false); // gathered even when switched off
            }
            shower = s->AddComponent<PortalShower>();
        });
        BallHitPredictor::OnPredictBallHitPortal.Subscribe([this](float x) { predictions.push_back(x); });
        Frames(1);
        // The rings are switched on only after the shower has had a frame to gather them; the next
        // frame gets their animators running.
        for (Animator* r : rings)
            r->gameObject()->SetActive(true);
        Frames(1);
    }
    // Seconds the rings have been open since they last opened; < 0 while closed.
    float RingOpenFor() const {
        // The first ring stands for both, as they share a controller. The normalized time is a
        // fraction of the 10 second clip: 0.05 means open for half a second.
        AnimatorStateInfo s = rings[0]->GetCurrentAnimatorStateInfo(0);
        return s.IsName("open") ? s.normalizedTime * 10 : -1;
    }
};
} // namespace

TEST_F(PortalsTest, ABallAtRestAtTheServePredictsStraightUp) {
    // The ball rests below the lower gate, whose bottom edge is at y = -4, so a ray going up meets
    // it at x = 4.
    Stage({4, -6});
    Player::OnServe.Raise();
    ASSERT_EQ(predictions.size(), 1u);
    EXPECT_FLOAT_EQ(predictions[0], 4) << "the ray went up into the lower gate";

    // Away from the gates' line the same serve predicts nothing.
    ballBody->SetPosition({0, -6});
    Frames(1);
    Player::OnServe.Raise();
    EXPECT_EQ(predictions.size(), 1u);
}

TEST_F(PortalsTest, TheRingsOpenWhereTheFlightLineMeetsAGateAndOnlyOnceForTheSameX) {
    Stage({-10, 3});
    EXPECT_EQ(shower->children().size(), 2u);
    ball->SetVelocity({10, 0});
    // No frame has run since the velocity was set, so the prediction must be raised within that
    // call.
    ASSERT_EQ(predictions.size(), 1u);
    EXPECT_NEAR(predictions[0], 3.85f, 1e-3f) << "the gate's near face";
    EXPECT_NEAR(shower->transform().position().x, 3.85f, 1e-3f);
    Frames(1);
    EXPECT_GE(RingOpenFor(), 0);
    RunFor(0.5f);
    const float openFor = RingOpenFor();

    ball->SetVelocity({12, 0}); // a new velocity on the same line
    Frames(1);
    // The ball does predict again, with the same x; it is the shower that must leave the open
    // rings alone.
    EXPECT_EQ(predictions.size(), 2u);
    EXPECT_GT(RingOpenFor(), openFor) << "not opened again";

    // Setting the velocity on the body goes around Ball and raises no prediction, so the count
    // below rises only by the real throw.
    ballBody->SetVelocity({0, 0});
    ballBody->SetPosition({4, 6}); // another line: down onto the upper gate's top
    Frames(1);
    ball->SetVelocity({0.5f, -10});
    Frames(1);
    ASSERT_EQ(predictions.size(), 3u);
    // The gate's top is at y = 4, 2 units below the ball. At 10 units per second down that takes
    // 0.2 seconds, in which the ball drifts 0.1 sideways, from 4 to 4.1.
    EXPECT_NEAR(predictions[2], 4.1f, 1e-2f);
    EXPECT_LT(RingOpenFor(), 0.1f) << "opened again at the new place";
}

TEST_F(PortalsTest, ATeleportChangesOnlyTheHeightAndTheExitLetsTheBallThroughUntilItHasLeft) {
    Stage({0, 3.2f});
    ball->SetVelocity({10, 0.5f});
    float lastY = 3.2f;
    Vector2 before, after;
    for (int i = 0; i < 120 && teleports.empty(); ++i) {
        before = ballBody->position();
        Frames(1);
        after = ballBody->position();
        // The ball climbs by less than 0.01 per frame on its own, so a change above 1 can only be
        // a teleport.
        if (std::abs(after.y - lastY) > 1) teleports.push_back(after);
        lastY = after.y;
    }
    ASSERT_EQ(teleports.size(), 1u);
    // The exit height is the partner's centre, not the entry offset carried over: the ball had
    // risen to almost 3.4 by the time it reached the upper gate.
    EXPECT_FLOAT_EQ(after.y, -3) << "at the partner's height";
    EXPECT_GT(after.x, before.x) << "along the field as it flew";
    EXPECT_EQ(ballBody->velocity(), (Vector2{10, 0.5f})) << "the velocity is kept";
    EXPECT_FALSE(lower->isArmed()) << "the exit lets the arriving ball through";

    RunFor(0.3f);
    // The ball has left the gate once its centre is past 4.15 plus its radius of 0.3, or 4.45. In
    // 0.3 seconds it covers 3 units, enough to get clear.
    EXPECT_GT(ballBody->position().x, 4.5f) << "it passed the lower gate without being sent back";
    EXPECT_LT(ballBody->position().y, -2) << "no second teleport";
    EXPECT_TRUE(lower->isArmed()) << "leaving re-arms it";
}

TEST_F(PortalsTest, ADisarmedGatePassesTheBallAndIsReArmedWhenItLeaves) {
    Stage({0, 3});
    // The partner of the lower gate was just used: the lower gate is disarmed.
    ballBody->SetPosition({3, -3.2f});
    Frames(1);
    // The handler is called by hand to disarm the partner without a flight through the upper gate.
    // It also sets the ball's height, so the ball is placed again afterwards, to the left of the
    // gates.
    upper->OnTriggerEnter2D(ball->GetComponent<CircleCollider2D>());
    EXPECT_FALSE(lower->isArmed());
    ballBody->SetPosition({0, -3.2f});
    Frames(1);
    ball->SetVelocity({10, 0});
    RunFor(0.8f);
    EXPECT_GT(ballBody->position().x, 5);
    EXPECT_FLOAT_EQ(ballBody->position().y, -3.2f) << "through without a teleport";
    EXPECT_TRUE(lower->isArmed());
}

TEST_F(PortalsTest, TheGatesGoWithTheBossExplosion) {
    Stage({0, 0});
    // Raised directly, as the scene has no wall to explode. The following frame lets the removal
    // take effect, and the search must then find neither gate.
    WallExploder::OnExplode.Raise();
    Frames(1);
    EXPECT_EQ(world->FindObjectOfType<BallPortal>(true), nullptr);
}
