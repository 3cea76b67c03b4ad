/*
 * Checks how a ball answers bats, walls, miss zones and serves, using a small rig instead of the
 * full game scene. A hit sets the new velocity, raises Ball::OnHitBat, then OnAfterHitBatEvents,
 * then changes the trail and raises OnVelocityChange; the tests hook into these steps to see the
 * state at each. Most set a velocity directly and either call HitBat or let physics steps carry
 * the ball into a collider. The events, the store and the single-player flag are shared statics,
 * so tests that loop over whole worlds destroy the old world and reset the statics before building
 * the next.
 */
#include "RallyRig.h"

#include "bosses/BossLevel.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "revive/PowerUps.h"
#include "revive/Reviver.h"
#include "scoring/BottomSmashCombo.h"
#include "scoring/TotalScoreCounter.h"
#include "support/TestWorld.h"
#include "wall/WallExploder.h"

#include <set>

namespace {
constexpr float Step = 0.02f; // one frame of this length is one physics step

class BallTest : public TestWorld {
  public:
    // The stored total score picks the ball's top speed, so a value left by another test would
    // change the bounds.
    BallTest() { SettingsStore::DeleteAll(); }
};
} // namespace

TEST_F(BallTest, ReboundRuleAndItsBounds) {
    struct Case {
        const char* what;
        float vx;
        float bump, whackForce, maxVx;
        int totalScore; // picks the level; -1: the ball has no BallTopSpeed
        bool bossLevel;
        float expected;
    };
    // The rebound is the arriving speed times WhackForce, held by the lower of the two bounds: -20
    // gives 24, which level 1 cuts to 20 and level 2 to 22. A ball slower than BumpVelocityX
    // counts as that speed, so 0 with a bump of 19 gives 22.8, cut to 20. A ball already flying
    // towards the wall is turned back unbounded: 15 gives -18 although MaxVelocityX is 5.
    const Case cases[] = {
        {"slow ball counts as arriving at BumpVelocityX", -2, 10, 1.2f, 28, -1, false, 12},
        {"slow ball, capped by MaxVelocityX", 3, 10, 1.2f, 11, -1, false, 11},
        {"slow ball, capped by the level-1 top speed", 0, 19, 1.2f, 28, 0, false, 20},
        {"-20 with 1.2: 24", -20, 10, 1.2f, 28, -1, false, 24},
        {"-20 at level 1: 20", -20, 10, 1.2f, 28, 100, false, 20},
        {"-20 at level 2: 22", -20, 10, 1.2f, 28, 150, false, 22},
        {"-20 at level 3: 24", -20, 10, 1.2f, 28, 400, false, 24},
        {"-20 at level 4: 24 (top speed 30)", -20, 10, 1.2f, 28, 800, false, 24},
        {"-20 with MaxVelocityX 21", -20, 10, 1.2f, 21, 800, false, 21},
        {"-20 in a boss level", -20, 10, 1.2f, 28, 800, true, 18},
        {"towards the wall: back at 1.2 times, no bound", 15, 10, 1.2f, 5, 0, false, -18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old world goes before the reset, and the new one comes after it, so that its
        // components subscribe to clean events.
        world.reset();
        StaticReset::ResetAll();
        SettingsStore::DeleteAll();
        NewWorld();
        if (c.totalScore >= 0) SettingsStore::SetInt(TotalScoreCounter::Key, c.totalScore);
        // The second argument adds the BallTopSpeed component; without it only MaxVelocityX bounds
        // the hit.
        BallRig rig = MakeBall(*world, c.totalScore >= 0);
        rig.ball->BumpVelocityX = c.bump;
        rig.ball->WhackForce = c.whackForce;
        rig.ball->MaxVelocityX = c.maxVx;
        // Differs from the level speeds 20, 22, 24 and 30, so a result of 18 can come only from
        // the boss rule.
        if (rig.topSpeed) rig.topSpeed->BossLevelTopSpeed = 18;
        if (c.bossLevel) BossLevel::OnIsBossLevel.Raise(); // before the ball's first frame: still wins
        Frames(1, Step);
        // Set after the first frame, so the hit sees exactly this speed with no physics step in
        // between.
        rig.body->SetVelocity({c.vx, 0});
        rig.ball->HitBat(nullptr);
        EXPECT_FLOAT_EQ(rig.body->velocity().x, c.expected);
        EXPECT_FLOAT_EQ(rig.body->velocity().y, 0); // no player, no lift
    }
}

TEST_F(BallTest, LiftRuleFromTheHittingPlayer) {
    BallRig rig = MakeBall(*world);
    // The two players differ in height only, -3 and 1, because a standing player's height decides
    // whether the ball is lifted or pushed down.
    Player* low = MakePlayer(*world, {0, -3});
    Player* high = MakePlayer(*world, {0, 1}, "high");
    Frames(1, Step);
    struct Case {
        const char* what;
        Player* player;
        float playerVy;
        std::set<int> allowed;
    } cases[] = {
        {"standing low: 2, 4, 6 or 8", low, 0, {2, 4, 6, 8}},
        {"standing high: 0 half of the time, else 0 to -4", high, 0, {0, -1, -2, -3, -4}},
        {"rising: 0 to 4", low, 3, {0, 1, 2, 3, 4}},
        {"falling: 0 to -4", high, -3, {0, -1, -2, -3, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> seen;
        // The lift is random, and the sets must match exactly, so every allowed value has to turn
        // up. If 0 to -4 are equally likely in the other half of the draws, -1 has a chance of one
        // in ten, and 200 draws miss it less than once in a billion runs.
        for (int i = 0; i < 200; ++i) {
            // Set again for each draw, and HitBat is called directly: CollideWithBat would stop
            // the player first and the rising and falling rules could not be seen.
            c.player->body()->SetVelocity({0, c.playerVy});
            rig.ball->HitBat(c.player);
            seen.insert(int(rig.body->velocity().y));
        }
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(BallTest, CollideWithBatStopsThePlayerFirstSoAJumpingPlayerLiftsAsAStandingOne) {
    BallRig rig = MakeBall(*world);
    Player* player = MakePlayer(*world, {0, -3});
    Frames(1, Step);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        // A player rising at hit time would lift by 0 to 4, odd values included. Getting only 2,
        // 4, 6 and 8 proves that the stop comes before the lift is worked out.
        player->body()->SetVelocity({0, 8});
        rig.ball->CollideWithBat(player);
        EXPECT_EQ(player->body()->velocity(), Vector2(0, 0));
        seen.insert(int(rig.body->velocity().y));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 4, 6, 8}));
}

TEST_F(BallTest, VerticalSpeedIsHeldAt25) {
    BallRig rig = MakeBall(*world);
    Frames(1, Step);
    struct Case {
        Vector2 v;
        float expectedVy;
    } cases[] = {{{3, -40}, -25}, {{3, 31}, 25}, {{3, 25}, 25}, {{3, -24.5f}, -24.5f}};
    for (const Case& c : cases) {
        rig.body->SetVelocity(c.v);
        // The bound is applied as the frame runs, not by SetVelocity, so one frame has to pass.
        // Values at or inside the limit, such as 25 and -24.5, come out unchanged.
        Frames(1, Step);
        EXPECT_NEAR(rig.body->velocity().y, c.expectedVy, 1e-4f);
        EXPECT_NEAR(rig.body->velocity().x, 3, 1e-4f); // x is only bounded at hits
    }
}

TEST_F(BallTest, HitPipelineOrder) {
    BallRig rig = MakeBall(*world);
    Player* player = MakePlayer(*world, {0, -3});
    Frames(1, Step);
    std::vector<std::string> order;
    // Declared after the things its handlers refer to, so it is destroyed before them.
    EventSubscriptions subs;
    subs.Add(Ball::OnHitBat, [&](int count, Transform* t) {
        EXPECT_EQ(t, &rig.obj->transform);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(player->body()->velocity(), Vector2(0, 0)); // the character stopped first
        EXPECT_GT(rig.body->velocity().x, 0);                 // the new velocity is set
        EXPECT_TRUE(ShownTrails(*rig.ball).empty());          // the trail changes later
        order.push_back("OnHitBat");
    });
    // A second listener of the same event: both must have run before OnAfterHitBatEvents, which
    // can then rely on what they worked out.
    subs.Add(Ball::OnHitBat, [&](int, Transform*) { order.push_back("classify"); });
    subs.Add(Ball::OnAfterHitBatEvents, [&](int count, Transform*) {
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(ShownTrails(*rig.ball).empty());
        order.push_back("OnAfterHitBatEvents");
    });
    // The trail for the first hit, Trail0, is already on when this event is raised, unlike in the
    // two events before it.
    subs.Add(Ball::OnVelocityChange, [&] {
        EXPECT_EQ(ShownTrails(*rig.ball), std::vector<std::string>{"Trail0"});
        order.push_back("OnVelocityChange");
    });
    player->body()->SetVelocity({0, 5});
    rig.ball->CollideWithBat(player);
    EXPECT_EQ(order,
              (std::vector<std::string>{"OnHitBat", "classify", "OnAfterHitBatEvents", "OnVelocityChange"}));
    EXPECT_EQ(rig.ball->whackComboCounter(), 1);
}

TEST_F(BallTest, NoAfterHitEventWithoutHitListeners) {
    BallRig rig = MakeBall(*world);
    Frames(1, Step);
    int after = 0;
    EventSubscriptions subs;
    // Only the later event has a listener here. It follows OnHitBat only if that one has a
    // listener itself, so code that needs it cannot count on it alone.
    subs.Add(Ball::OnAfterHitBatEvents, [&](int, Transform*) { ++after; });
    rig.ball->HitBat(nullptr);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(rig.ball->whackComboCounter(), 1); // still a hit
}

TEST_F(BallTest, TrailsFollowTheHitCount) {
    BallRig rig = MakeBall(*world);
    Frames(1, Step);
    EventSubscriptions subs;
    // An empty listener is enough for the hit to run its full course, including
    // OnAfterHitBatEvents.
    subs.Add(Ball::OnHitBat, [](int, Transform*) {});
    // The first five hits go through the trails in order, so hit 3 shows Trail2.
    for (int hit = 1; hit <= 5; ++hit) {
        rig.ball->HitBat(nullptr);
        EXPECT_EQ(ShownTrails(*rig.ball), std::vector<std::string>{"Trail" + std::to_string(hit - 1)});
        EXPECT_TRUE(log.Contains("NextTrail: " + std::to_string(hit - 1)));
    }
    std::set<std::string> later;
    // From the sixth hit on the number no longer gives the trail. These 55 hits must show all
    // three of the last trails and no other, one at a time.
    for (int hit = 6; hit <= 60; ++hit) {
        rig.ball->HitBat(nullptr);
        auto shown = ShownTrails(*rig.ball);
        ASSERT_EQ(shown.size(), 1u);
        later.insert(shown[0]);
    }
    EXPECT_EQ(later, (std::set<std::string>{"Trail5", "Trail6", "Trail7"}));
}

TEST_F(BallTest, RedTrailAfterACombothenBackToNormal) {
    BallRig rig = MakeBall(*world);
    Frames(1, Step);
    // The combo arrives during the hit (from the bottom-smash counter), before the trail changes.
    EventSubscriptions subs;
    // Zero stands for a hit without a combo, where the event is not raised at all.
    int combo = 0;
    subs.Add(Ball::OnHitBat, [&](int, Transform*) {
        if (combo) BottomSmashCombo::OnBottomSmashCombo.Raise(combo);
    });
    // A combo of n shows red trail n - 1, and above 4 the last one stays: 5 gives RedTrail3. The
    // fifth hit has no combo and shows Trail4, so the red hits before it were counted too.
    struct Case {
        int combo;
        std::string shown;
    } cases[] = {{1, "RedTrail0"}, {2, "RedTrail1"}, {3, "RedTrail2"},
                 {5, "RedTrail3"}, {0, "Trail4"},    {4, "RedTrail3"}};
    for (const Case& c : cases) {
        combo = c.combo;
        rig.ball->HitBat(nullptr);
        EXPECT_EQ(ShownTrails(*rig.ball), std::vector<std::string>{c.shown}) << "combo " << c.combo;
    }
}

TEST_F(BallTest, SingularityTrailOnlyWithTheSuperBallAndOnlyForItsOwnFlight) {
    BallRig rig = MakeBall(*world);
    PowerUps* powerUps = nullptr;
    // The ball needs a PowerUps object to ask about the super ball; its active power-up is set by
    // hand further down.
    world->Build([&] { powerUps = world->CreateObject("PowerUps")->AddComponent<PowerUps>(); });
    Frames(1, Step);
    int singularity = 0;
    EventSubscriptions subs;
    subs.Add(Ball::OnSingularityTrail, [&] { ++singularity; });
    bool prepare = false;
    // The prepare event has to come during the hit, while the trail is still to be chosen. It
    // takes both this event and the super ball to get the special trail.
    subs.Add(Ball::OnHitBat, [&](int, Transform*) {
        if (prepare) WallExploder::OnPrepareToExplode.Raise();
    });

    rig.ball->HitBat(nullptr); // Trail0
    prepare = true;
    rig.ball->HitBat(nullptr); // no super ball: a normal trail
    EXPECT_EQ(ShownTrails(*rig.ball), std::vector<std::string>{"Trail1"});
    EXPECT_EQ(singularity, 0);

    powerUps->_activePowerUp = PowerUps::Type::SuperBall;
    rig.ball->HitBat(nullptr);
    EXPECT_EQ(ShownTrails(*rig.ball), std::vector<std::string>{"SingularityTrail"});
    EXPECT_EQ(singularity, 1);
    // The super ball stays active, so it is the missing prepare event that brings the normal trail
    // back. This is the fourth hit and shows Trail3: the special one used up the number of Trail2.
    prepare = false;
    rig.ball->HitBat(nullptr); // the next hit replaces it
    EXPECT_EQ(ShownTrails(*rig.ball), std::vector<std::string>{"Trail3"});
    EXPECT_FALSE(rig.ball->isSingularityTrail());
}

TEST_F(BallTest, TestTrailReplacesAllTrails) {
    BallRig rig = MakeBall(*world);
    GameObject* test = nullptr;
    world->Build([&] {
        test = world->CreateObject("TestTrail", rig.obj);
        test->SetActive(false);
    });
    // Must be filled before the ball's first frame, which switches the test trail on and logs the
    // error.
    rig.ball->TestTrail = {test};
    Frames(1, Step);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TestTrail activated! Delete array before build!"));
    EXPECT_TRUE(test->activeSelf());
    rig.ball->HitBat(nullptr);
    // Still on after a hit, while no ordinary trail appears: the hit must not move on to the next
    // one.
    EXPECT_TRUE(test->activeSelf());
    EXPECT_TRUE(ShownTrails(*rig.ball).empty());
}

class BallMissTest : public BallTest {
  public:
    // A 2 x 2 trigger box, so the ball flies into it instead of bouncing off. At x = 3 it covers 2
    // to 4. The ball knows it by its tag.
    GameObject* MissZone(Vector2 at) {
        GameObject* zone = nullptr;
        world->Build([&] {
            zone = world->CreateObject("miss");
            zone->tag = "miss_zone";
            zone->transform.SetPosition(at);
            zone->AddComponent<BoxCollider2D>(Vector2{2, 2})->SetIsTrigger(true);
        });
        return zone;
    }
};

TEST_F(BallMissTest, MissedAtOnceWithoutReviverThenDeactivated) {
    BallRig rig = MakeBall(*world);
    MissZone({3, 0});
    int misses = 0;
    EventSubscriptions subs;
    subs.Add(Ball::OnMiss, [&] { ++misses; });
    Frames(1, Step);
    rig.body->SetVelocity({10, 0});
    // At 10 units a second the ball covers about 3 units, enough to enter the zone. The collider
    // is off at once, but the object has to stay active a while longer.
    RunFor(0.3f, Step);
    EXPECT_EQ(misses, 1);
    EXPECT_FALSE(rig.ball->BallCollider->enabled());
    EXPECT_TRUE(log.Contains("ball/miss"));
    EXPECT_TRUE(rig.obj->activeSelf());
    RunFor(0.55f, Step);
    EXPECT_FALSE(rig.obj->activeSelf());
}

TEST_F(BallMissTest, WithoutMissListenersOnlyTheColliderGoes) {
    BallRig rig = MakeBall(*world);
    MissZone({3, 0});
    Frames(1, Step);
    rig.body->SetVelocity({10, 0});
    // Well past the 0.85 s after which the ball was gone in the test above, so its staying active
    // is not just a matter of waiting.
    RunFor(1.5f, Step);
    EXPECT_FALSE(rig.ball->BallCollider->enabled());
    EXPECT_FALSE(log.Contains("ball/miss"));
    EXPECT_TRUE(rig.obj->activeSelf());
}

TEST_F(BallMissTest, ReviverTakesTheSinglePlayerMissButNotATwoPlayerOne) {
    for (bool single : {true, false}) {
        SCOPED_TRACE(single);
        world.reset();
        StaticReset::ResetAll();
        NewWorld();
        // A static that the reset may change, so it is set after it and before the ball can miss.
        Player::IsSinglePlayer = single;
        int asked = 0, misses = 0;
        BallRig rig = MakeBall(*world);
        MissZone({3, 0});
        world->Build([&] {
            // Only the reviver differs from the plain miss tests, and it is present in both
            // passes, so the number of players alone decides who gets the miss.
            rig.ball->Reviver = world->CreateObject("Reviver")->AddComponent<Reviver>();
            rig.ball->Reviver->ShowForTest = true; // offers whatever the game
        });
        EventSubscriptions subs;
        subs.Add(Reviver::OnBeforeShowRevivePopup, [&] { ++asked; });
        subs.Add(Ball::OnMiss, [&] { ++misses; });
        Frames(1, Step);
        rig.body->SetVelocity({10, 0});
        RunFor(0.3f, Step);
        // Exactly one of the two happens: with a revive offer OnMiss is held back, and with two
        // players nothing is offered.
        EXPECT_EQ(asked, single ? 1 : 0);
        EXPECT_EQ(misses, single ? 0 : 1);
        if (single) {
            EXPECT_NE(rig.body->velocity(), Vector2(0, 0));
            RunFor(0.5f, Step); // frozen 0.5 s after entering, waiting for the revive offer
            EXPECT_EQ(rig.body->velocity(), Vector2(0, 0));
            EXPECT_EQ(rig.body->gravityScale(), 0);
            // The revive puts the ball at a fixed place and plays a hit with no player. The ball
            // is at rest, so it counts as arriving at BumpVelocityX: 10 x 1.2 = 12, and the combo
            // counter goes to 1.
            rig.ball->BallRevive();
            EXPECT_EQ(rig.obj->transform.localPosition().x, -5.5f);
            EXPECT_EQ(rig.obj->transform.localPosition().y, 3);
            EXPECT_FLOAT_EQ(rig.body->velocity().x, 12); // BumpVelocityX x WhackForce, no lift
            EXPECT_EQ(rig.body->velocity().y, 0);
            EXPECT_EQ(rig.ball->whackComboCounter(), 1);
        }
        // The handlers refer to counters of this pass, so they go before the next pass tears the
        // world down.
        subs.Clear();
    }
}

TEST_F(BallTest, StickyBallStopsOnTheWallOtherCollisionsBumpAndReport) {
    BallRig rig = MakeBall(*world);
    GameObject* wall = nullptr;
    world->Build([&] {
        wall = world->CreateObject("wall");
        wall->tag = "wall";
        // The wall's near face is at x = 1.75. At speed 8 the ball could travel 4 units in the
        // half second, so it surely gets there.
        wall->transform.SetPosition({2, 0});
        wall->AddComponent<BoxCollider2D>(Vector2{0.5f, 4});
    });
    int changes = 0;
    EventSubscriptions subs;
    subs.Add(Ball::OnVelocityChange, [&] { ++changes; });
    Frames(1, Step);
    rig.body->SetVelocity({8, 0});
    RunFor(0.5f, Step);
    EXPECT_EQ(changes, 1); // an ordinary collision
    EXPECT_LT(rig.body->velocity().x, 0);

    // Back to the start with the same speed, so that only IsSticky differs from the first flight.
    rig.obj->transform.SetPosition({0, 0});
    rig.body->SetVelocity({8, 0});
    rig.ball->IsSticky = true;
    RunFor(0.5f, Step);
    // Still one: stopping on the wall does not raise OnVelocityChange.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rig.body->velocity(), Vector2(0, 0));
}

TEST_F(BallTest, PlayerTwoServeSetUpMovesTheBallUpAndTurnsItsGravity) {
    BallRig rig = MakeBall(*world);
    rig.obj->transform.SetPosition({-4, -2});
    Frames(1, Step);
    rig.body->SetGravityScale(0.25f);
    // True means player one serves, and the ball stays where it was put. False lifts it from -2 to
    // 0.5, keeps x and turns gravity from 0.25 to -0.25.
    Player::OnPlayerServing.Raise(true, nullptr);
    EXPECT_EQ(rig.obj->transform.position().y, -2);
    Player::OnPlayerServing.Raise(false, nullptr);
    EXPECT_EQ(rig.obj->transform.position().x, -4);
    EXPECT_EQ(rig.obj->transform.position().y, 0.5f);
    EXPECT_EQ(rig.body->gravityScale(), -0.25f);
}
