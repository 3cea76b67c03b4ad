// The cannon and the hungry boss on a small field: a real ball made sticky flies into a real boss wall,
// which holds it and throws it back.
#include "bosses/Canon.h"
#include "bosses/CanonArrow.h"
#include "bosses/CanonHolder.h"
#include "bosses/Hungry.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "rally/Ball.h"
#include "rally/BallHitWall.h"
#include "support/TestWorld.h"
#include "wall/WallFreeze.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {
// Throws a sticky ball at a kinematic wall that carries either the cannon or the hungry boss and
// follows the hold up to the shot. Stage builds the ball, the wall and the chosen boss, then
// writes the static freeze, hold and shoot events into one list in the order they come. Throw
// sends the ball off, and the tests combine that list with the game clock and the ball's state to
// judge the hold. Tests that go through several stages first drop the old world, reset the static
// state, empty the list and seed Random, so that a pass depends on its seed alone.
class CatchingBossesTest : public TestWorld {
  public:
    Ball* ball = nullptr;
    Rigidbody2D* ballBody = nullptr;
    GameObject* wall = nullptr;
    Canon* canon = nullptr;
    CanonArrow* arrow = nullptr;
    GameObject* holder = nullptr;
    Hungry* hungry = nullptr;
    std::vector<std::string> events;

    enum class Kind { Cannon, Hungry };

    // Must run inside a world Build, as its callers do. Without gravity the ball keeps the height
    // y on its way to the wall, so the caller picks where it strikes.
    Ball* MakeBall(float y) {
        GameObject* b = world->CreateObject("Ball");
        b->tag = "ball";
        b->transform.SetPosition({0, y, 0});
        auto* body = b->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        // The wall is one unit thick and the ball moves at 12 units a second; continuous detection
        // sweeps its path, so a long step can't carry it past the contact.
        body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
        b->AddComponent<CircleCollider2D>(0.3f)->SetSharedMaterial(PhysicsMaterial2D{0, 1});
        b->AddComponent<SpriteRenderer>();
        auto* made = b->AddComponent<Ball>();
        made->IsSticky = true;
        return made;
    }

    // Fills the members for the chosen kind only. The pointers of the other kind keep their old
    // value, so a test must not use them.
    void Stage(Kind kind, float ballY = 0.5f) {
        world->Build([&] {
            ball = MakeBall(ballY);
            ballBody = ball->GetComponent<Rigidbody2D>();

            wall = world->CreateObject("Wall");
            wall->tag = "wall";
            wall->transform.SetPosition({6, 0, 0});
            auto* body = wall->AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            // The near face is at x = 5.5, and a ball of radius 0.3 touches it with its centre
            // near 5.2. Thrown from x = 0 at speed 12 it needs about 0.43 seconds, well inside the
            // 2 seconds the tests allow for the catch.
            wall->AddComponent<BoxCollider2D>(Vector2{1, 10});
            wall->AddComponent<BallHitWall>();
            if (kind == Kind::Cannon) {
                GameObject* a = world->CreateObject("Arrow", wall);
                // The arrow starts at y = -2, away from the ball's height of 0.5, so finding it
                // level with the ball proves that the boss moved it.
                a->transform.SetPosition({5, -2, 0});
                auto swing = AnimationClip::Make("swing", 1, true);
                // One swing lasts a second and stays between 30 and -30 degrees, so the direction
                // of the shot depends on when the swing is stopped.
                swing->RotationZ("", {{0, 0}, {0.25f, 30}, {0.75f, -30}, {1, 0}});
                auto c = AnimatorController::Make("arrow");
                c->AddLayer("Base Layer").AddState("swing", swing).Loop(true);
                a->AddComponent<Animator>(c);
                arrow = a->AddComponent<CanonArrow>();
                arrow->ArrowSprite = world->CreateObject("Beam", a)->AddComponent<SpriteRenderer>();
                GameObject* h = world->CreateObject("Holder", wall);
                h->transform.SetPosition({5, -3, 0});
                auto* canonHolder = h->AddComponent<CanonHolder>();
                holder = world->CreateObject("Grip", h);
                // Hidden at the start, so an active grip during the hold was switched on by the
                // boss.
                holder->SetActive(false);
                canonHolder->Holder = holder;
                canon = wall->AddComponent<Canon>();
                canon->CanonArrow = arrow;
                canon->CanonHolder = canonHolder;
                canon->Force = 10;
            } else {
                hungry = wall->AddComponent<Hungry>();
                hungry->SpitDelay = 1;
                hungry->SpitForce = 12;
            }
        });
        // Every call subscribes again. A test that stages more than once resets the static state
        // first, or a listener left from an earlier pass would enter each event twice and spoil
        // the counts.
        WallFreeze::OnFreezeWall.Subscribe([this] { events.push_back("freeze"); });
        WallFreeze::OnUnfreezeWall.Subscribe([this] { events.push_back("unfreeze"); });
        Canon::OnHoldBall.Subscribe([this] { events.push_back("hold"); });
        // Both bosses report their shot through this event, while "hold" comes from the cannon
        // alone.
        Canon::OnShootBall.Subscribe([this] { events.push_back("shoot"); });
        Frames(1);
    }
    bool Has(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
    long Count(const std::string& e) const { return std::count(events.begin(), events.end(), e); }
    // Ask for the kind staged last. The other pointer is null or still points into an earlier
    // world.
    bool Holding(Kind kind) const { return kind == Kind::Cannon ? canon->ball() != nullptr : hungry->ball() != nullptr; }
    void Throw() { ball->SetVelocity({12, 0}); }
};
} // namespace

TEST_F(CatchingBossesTest, TheCannonHoldsTheBallOneAndAHalfToTwoAndAHalfSecondsAndFiresItAlongTheArrow) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // The old world goes first, while the static events its objects may use are still in
        // place; the statics are reset after it and the new world starts from them.
        world.reset();
        StaticReset::ResetAll();
        NewWorld();
        events.clear();
        Random::InitState(seed);
        Stage(Kind::Cannon);
        Throw();
        ASSERT_TRUE(RunUntil([&] { return Has("hold"); }, 2)) << seed;
        const float caughtAt = Time::time();
        const Vector2 heldAt = ballBody->position();
        EXPECT_EQ(ballBody->velocity(), (Vector2{0, 0})) << "the sticky ball stops dead on the boss";
        EXPECT_TRUE(holder->activeSelf());
        EXPECT_TRUE(arrow->ArrowSprite->enabled()) << "the arrow shows and swings";
        EXPECT_FLOAT_EQ(arrow->transform().position().y, heldAt.y) << "the arrow is raised to the ball";
        // The whole list is compared: the wall freezes before the hold is announced, and nothing
        // has been fired yet.
        EXPECT_EQ(events, (std::vector<std::string>{"freeze", "hold"}));

        // The arrow stops at a random moment; the ball leaves half a second later in the stopped direction.
        Animator* swing = arrow->GetComponent<Animator>();
        // A speed of 0 marks the moment the swing stops. The whole hold lasts 1.5 to 2.5 seconds
        // and its last half second follows the stop, so the stop comes 1 to 2 seconds after the
        // catch.
        ASSERT_TRUE(RunUntil([&] { return swing->speed() == 0; }, 3)) << seed;
        // The angle may be read as 330 instead of -30; sine and cosine are the same for both, so
        // it needs no adjusting.
        const float stoppedAngle = arrow->transform().eulerAngles().z * 3.14159265f / 180;
        ASSERT_TRUE(RunUntil([&] { return Has("shoot"); }, 1)) << seed;
        const float held = Time::time() - caughtAt;
        // The 0.05 on either side allows for events that are noticed at the next frame.
        EXPECT_GE(held, 1.5f - 0.05f) << seed;
        EXPECT_LE(held, 2.5f + 0.05f) << seed;
        // The shot goes left, towards the side the ball came from, so both parts are negated. With
        // Force 10, a stop at 30 degrees gives about (-8.66, -5), and one at -30 gives (-8.66, 5).
        EXPECT_NEAR(ballBody->velocity().x, -10 * std::cos(stoppedAngle), 1e-3f) << seed;
        EXPECT_NEAR(ballBody->velocity().y, -10 * std::sin(stoppedAngle), 1e-3f) << seed;
        EXPECT_NEAR(ball->transform().position().x, heldAt.x - 0.1f, 1e-4f) << "clear of the boss";
        EXPECT_FALSE(holder->activeSelf());
        EXPECT_FALSE(arrow->ArrowSprite->enabled());
        // The last entry is the shot, so the unfreeze checked below must have come before it.
        EXPECT_EQ(events.back(), "shoot");
        EXPECT_TRUE(Has("unfreeze"));
    }
}

TEST_F(CatchingBossesTest, TheHungryBossSwallowsTheBallAndSpitsItStraightBackFromARandomHeight) {
    // Both start outside the range of spit heights, on the wrong side, so the first spit replaces
    // both.
    float lowest = 10, highest = -10;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        world.reset();
        StaticReset::ResetAll();
        NewWorld();
        events.clear();
        Random::InitState(seed);
        Stage(Kind::Hungry);
        Throw();
        ASSERT_TRUE(RunUntil([&] { return hungry->ball() != nullptr; }, 2)) << seed;
        const Vector2 heldAt = ballBody->position();
        auto* picture = ball->GetComponent<SpriteRenderer>();
        EXPECT_FALSE(picture->enabled()) << "swallowed";
        // The hungry boss freezes the wall but announces no hold, which is why this test waits on
        // the boss's ball and not on an event.
        EXPECT_EQ(events, std::vector<std::string>{"freeze"});
        // With a SpitDelay of 1 the shot must fall between 0.9 and about 1.2 seconds after the
        // catch; the two waits close in on it from both sides.
        RunFor(0.9f);
        EXPECT_FALSE(Has("shoot")) << "still in the mouth";
        ASSERT_TRUE(RunUntil([&] { return Has("shoot"); }, 0.3f)) << seed;
        EXPECT_TRUE(picture->enabled());
        EXPECT_EQ(ballBody->velocity(), (Vector2{-12, 0})) << "straight back, no vertical speed";
        const Vector3 p = ball->transform().position();
        EXPECT_NEAR(p.x, heldAt.x - 0.1f, 1e-4f);
        EXPECT_GE(p.y, Hungry::SpitLowestY);
        EXPECT_LE(p.y, Hungry::SpitHighestY);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
        EXPECT_TRUE(Has("unfreeze"));
    }
    // Heights run from -4 to 3.5, so 7.5 is the widest spread there can be.
    EXPECT_LT(highest - lowest, 7.5f);
    EXPECT_GT(highest - lowest, 2.0f) << "the heights vary";
}

// A second ball that strikes the boss while it holds one is not caught: the held ball leaves on its own
// schedule and the other stays where it stuck.
TEST_F(CatchingBossesTest, EachBossHoldsOneBallAtATime) {
    for (Kind kind : {Kind::Cannon, Kind::Hungry}) {
        world.reset();
        StaticReset::ResetAll();
        world = std::make_unique<World>();
        events.clear();
        Random::InitState(7);
        Stage(kind);
        Ball* second = nullptr;
        // The second ball waits at y = -2, well clear of the first at 0.5 and still within the
        // wall's height, so the two balls don't touch.
        world->Build([&] { second = MakeBall(-2); });
        Frames(1);
        Throw();
        ASSERT_TRUE(RunUntil([&] { return Holding(kind); }, 2));
        const float caughtAt = Time::time();
        second->SetVelocity({12, 0});
        // The flight takes about 0.43 seconds, so half a second is just enough for the second ball
        // to arrive, and it arrives while the first is still held.
        RunFor(0.5f);
        EXPECT_TRUE(second->frozen()) << "the second ball stuck to the boss";
        ASSERT_TRUE(RunUntil([&] { return Has("shoot"); }, 3));
        // Counted from the first catch. If the second ball restarted the hold, the hungry boss
        // would fire after about 1.43 seconds instead of 1, far outside the tolerance.
        const float held = Time::time() - caughtAt;
        if (kind == Kind::Cannon) {
            EXPECT_GE(held, 1.5f - 0.05f);
            EXPECT_LE(held, 2.5f + 0.05f);
        } else {
            EXPECT_NEAR(held, hungry->SpitDelay, 0.05f);
        }
        EXPECT_FALSE(ball->frozen()) << "the first ball is the one fired";
        EXPECT_TRUE(second->frozen());
        EXPECT_EQ(Count("freeze"), 1) << "one hold, one freeze";
        EXPECT_EQ(Count("hold"), kind == Kind::Cannon ? 1 : 0);
        // Longer than the longest hold of 2.5 seconds, so a shot meant for the second ball would
        // have come by then.
        RunFor(3);
        EXPECT_EQ(Count("shoot"), 1) << "nothing else is fired";
    }
}

// The held ball goes away (the boss's intro serves a new ball and destroys the old one): the hold ends
// without a shot, the wall moves again, and the next ball caught is held for the whole time. Run under
// the sanitizers, a shot at the freed ball is reported as a use after free.
TEST_F(CatchingBossesTest, AHoldWhoseBallGoesAwayEndsWithoutAShot) {
    struct Case {
        Kind kind;
        float nextBallAfter; // seconds after the first ball is gone
    };
    // The two gaps look for a leftover timer in different places. After 3 seconds it would have
    // run out with no ball there, and a shot would show; with no gap it would still be running
    // when the next ball is caught and would cut that hold short.
    for (const Case c : {Case{Kind::Cannon, 3.0f}, Case{Kind::Cannon, 0.0f}, Case{Kind::Hungry, 3.0f},
                         Case{Kind::Hungry, 0.0f}}) {
        const bool cannon = c.kind == Kind::Cannon;
        SCOPED_TRACE(std::string(cannon ? "cannon" : "hungry") + ", next ball after " +
                     std::to_string(c.nextBallAfter));
        world.reset();
        StaticReset::ResetAll();
        world = std::make_unique<World>();
        events.clear();
        Random::InitState(3);
        Stage(c.kind);
        // With a longer delay the old hold would still have more than a second left when the next
        // ball is caught, so a leftover timer would show as a clearly short hold.
        if (!cannon) hungry->SpitDelay = 2;
        Throw();
        ASSERT_TRUE(RunUntil([&] { return Holding(c.kind); }, 2));
        // Shorter than any hold here, so the boss still has the ball when it is destroyed.
        RunFor(0.3f);
        world->Destroy(ball->gameObject());
        Frames(1);
        EXPECT_FALSE(Holding(c.kind));
        EXPECT_EQ(events.back(), "unfreeze") << "the wall moves again";
        if (cannon) {
            EXPECT_FALSE(holder->activeSelf());
            EXPECT_FALSE(arrow->ArrowSprite->enabled());
        }
        RunFor(c.nextBallAfter);
        EXPECT_FALSE(Has("shoot")) << "nothing is fired for the ball that went away";

        Ball* next = nullptr;
        world->Build([&] { next = MakeBall(1); });
        Frames(1);
        // Throw would use the destroyed ball, so the new one is set moving directly.
        next->SetVelocity({12, 0});
        ASSERT_TRUE(RunUntil([&] { return Holding(c.kind); }, 2));
        const float caughtAt = Time::time();
        ASSERT_TRUE(RunUntil([&] { return Has("shoot"); }, 3));
        const float held = Time::time() - caughtAt;
        EXPECT_GE(held, (cannon ? 1.5f : 2.0f) - 0.05f);
        EXPECT_LE(held, (cannon ? 2.5f : 2.0f) + 0.05f);
        EXPECT_FALSE(next->frozen());
        EXPECT_LT(next->body()->velocity().x, 0);
    }
}

// The spit height is drawn over the whole of -4 to 3.5 and never outside it.
TEST_F(CatchingBossesTest, TheSpitHeightCoversItsWholeRange) {
    Random::InitState(11);
    Stage(Kind::Hungry);
    float lowest = 10, highest = -10;
    for (int i = 0; i < 400; ++i) {
        // Swallow and Spit are called straight after each other, with no flight and no delay, so
        // 400 heights can be drawn without running the game.
        hungry->Swallow(ball->gameObject());
        hungry->Spit();
        const float y = ball->transform().position().y;
        ASSERT_GE(y, -4.0f);
        ASSERT_LE(y, 3.5f);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    // The bounds lie 0.2 inside the ends of the range. If heights are drawn evenly, about 1 in 37
    // lands in each of these strips, so 400 draws reach both, and the fixed seed makes the outcome
    // repeatable.
    EXPECT_LT(lowest, -3.8f);
    EXPECT_GT(highest, 3.3f);
}
