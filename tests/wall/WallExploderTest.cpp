/*
 * A ball is sent at the wall with different kinds of hit to see which ones prepare an explosion,
 * how time slows meanwhile and what ends the slow motion. A hit on an explodable wall first raises
 * the prepare event and turns the wall's collider into a trigger; the explosion itself follows
 * when the ball arrives. The fixture logs the exploder's events by name, so tests can check both
 * presence and order. Time scale and physics step are global, so tests check that they return to
 * normal.
 */
#include "bosses/Cerberus.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "support/SmashTestScene.h"
#include "wall/TopWhackNow.h"
#include "wall/WallBoomEffect.h"
#include "wall/WallDebugExplode.h"

#include <string>

namespace {

class WallExplosion : public SmashTestScene {
  protected:
    std::vector<std::string> events;

    void Build(std::optional<PowerUps::Type> powerUp = std::nullopt) {
        Options o;
        o.wall = DefaultWall();
        // The wait is raised by half on arrival, 0.2 x 1.5 = 0.3. At 0.2 per physics step the 2
        // units from x 6 to x 4 take about ten steps, which keeps these tests short.
        o.wall.timeInMin = 0.2f; // explodable 0.3 s after arriving
        o.wall.forwardSpeed = 0.2f;
        o.powerUp = powerUp;
        BuildScene(o);
        _subs.Add(WallExploder::OnCanExplode, [this] { events.push_back("can"); });
        _subs.Add(WallExploder::OnPrepareToExplode, [this] { events.push_back("prepare"); });
        _subs.Add(WallExploder::OnExplode, [this] { events.push_back("explode"); });
        _subs.Add(WallExploder::OnNotCanExplode, [this] { events.push_back("notcan"); });
    }
    bool Has(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
    int Booms() const {
        int n = 0;
        for (auto& o : world->objects())
            if (!o->isDestroyed() && o->GetComponent<WallBoomEffect>()) ++n;
        return n;
    }
    // Declared after events, so it is destroyed before the vector its handlers write to.
    EventSubscriptions _subs;
};

TEST_F(WallExplosion, ABottomSmashBeforeTheWallHasWaitedBouncesOff) {
    Build();
    Hit(HitKind::Unclassified); // the wall starts advancing
    Frames(2);
    ParkBall();
    // After two frames of advance the wall is not yet explodable, so the same smash that would
    // prepare an explosion leaves time at full speed and the collider solid.
    Hit(HitKind::JumpFromAbove);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(wall.exploder->wallCollider()->isTrigger());
    EXPECT_GT(ballBody->velocity().x, 0);
    ASSERT_TRUE(RunUntil([&] { return ballBody->velocity().x < 0; }, 3))
        << "the ball comes back off the wall";
    EXPECT_FALSE(Has("prepare"));
    EXPECT_FALSE(Has("explode"));
    EXPECT_EQ(Booms(), 0);
}

TEST_F(WallExplosion, ASmashOnTheExplodableWallSlowsTimeTheLandingEndsItTheBallStillExplodesTheWall) {
    Build();
    // Read before the hit, because slow motion changes the global value.
    const float step = Time::fixedDeltaTime;
    MakeWallExplodable();
    ASSERT_TRUE(Has("can"));
    float minX = WallX();

    Hit(HitKind::JumpFromAbove);
    EXPECT_EQ(events.back(), "prepare");
    EXPECT_FLOAT_EQ(Time::timeScale, 0.25f);
    // Scaling the step with time keeps the number of physics steps per real second: a 0.02 s step
    // would become 0.005 s.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, step * 0.25f) << "as fine a simulation in real time";
    EXPECT_TRUE(wall.exploder->isSlowMo());
    EXPECT_TRUE(wall.exploder->wallCollider()->isTrigger()) << "the ball flies into the wall";

    Frames(3);
    ASSERT_FALSE(Has("explode")) << "the ball is still on its way";
    IsLanding::OnPlayerLanded.Raise(); // the character lands first
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, step);
    EXPECT_FALSE(wall.exploder->isSlowMo());
    // Landing ends just the slow motion. The collider must stay a trigger, or the ball still in
    // flight would bounce instead of exploding the wall.
    EXPECT_TRUE(wall.exploder->wallCollider()->isTrigger());

    ASSERT_TRUE(RunUntil([&] { return Has("explode"); }, 2)) << "the ball reaches the wall and it explodes";
    EXPECT_EQ(events, (std::vector<std::string>{"can", "prepare", "explode", "notcan"}));
    EXPECT_FLOAT_EQ(WallX(), 6) << "back at the start line";
    // Taken before the hit, this proves the wall had left its start line; otherwise being at 6
    // afterwards would show nothing.
    EXPECT_LT(minX, 6);
    EXPECT_FALSE(wall.exploder->wallCollider()->isTrigger());
    EXPECT_FALSE(wall.exploder->allowExplode());
    EXPECT_EQ(Booms(), 1);
    EXPECT_TRUE(wall.exploder->BoomSound->isPlaying());
    RunFor(2);
    EXPECT_EQ(Booms(), 0) << "the effect removes itself";
}

TEST_F(WallExplosion, WithoutALandingTheExplosionEndsTheSlowMotion) {
    Build();
    MakeWallExplodable();
    // No landing is raised while the ball flies, so the explosion is what restores the time scale.
    Hit(HitKind::AirWhackFromAbove);
    ASSERT_TRUE(Has("prepare"));
    ASSERT_TRUE(RunUntil([&] { return Has("explode"); }, 4));
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(wall.exploder->isSlowMo());
    IsLanding::OnPlayerLanded.Raise(); // a landing afterwards changes nothing
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

// A smash from above prepares without help. Super ball and all power-ups extend that to ground
// hits and hits from below, while doubled score does not, and an unclassified hit fails even with
// super ball.
TEST_F(WallExplosion, WhichHitsPrepareTheExplosion) {
    struct Case {
        const char* name;
        std::optional<PowerUps::Type> powerUp;
        HitKind hit;
        bool prepares;
    } cases[] = {
        {"bottom smash", std::nullopt, HitKind::JumpFromAbove, true},
        {"in-air hit from below", std::nullopt, HitKind::JumpFromBelow, false},
        {"ground hit", std::nullopt, HitKind::Ground, false},
        {"ground hit, super ball", PowerUps::Type::SuperBall, HitKind::Ground, true},
        {"in-air hit from below, super ball", PowerUps::Type::SuperBall, HitKind::JumpFromBelow, true},
        {"ground hit, all power-ups", PowerUps::Type::AllPowerUps, HitKind::Ground, true},
        {"ground hit, doubled score", PowerUps::Type::ScoreX2, HitKind::Ground, false},
        {"hit classified neither way, super ball", PowerUps::Type::SuperBall, HitKind::Unclassified, false},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh world and fresh statics, and an empty log: a "prepare" left from
        // an earlier case would make Has true for a hit that prepares nothing.
        world.reset();
        StaticReset::ResetAll();
        NewWorld();
        events.clear();
        awards.clear();
        Build(c.powerUp);
        MakeWallExplodable();
        Hit(c.hit);
        EXPECT_EQ(Has("prepare"), c.prepares) << c.name;
        EXPECT_EQ(Time::timeScale, c.prepares ? 0.25f : 1.0f) << c.name;
        // For hits that prepare nothing, RunUntil has to run out its 3 seconds and return false.
        EXPECT_EQ(RunUntil([&] { return Has("explode"); }, 3), c.prepares) << c.name;
    }
}

TEST_F(WallExplosion, AHeldBackExplosionBouncesTheBallAndLeavesTheSlowMotionToTheBoss) {
    Build();
    // Empty until the exploder hands over its action, so testing it for a value also tells when
    // the ball has reached the wall.
    std::function<void()> stopSlowMo;
    _subs.Add(WallExploder::OnDelayedExplode, [&](WallExploder::StopSlowMoAction a) { stopSlowMo = a; });
    // Raised from inside the prepare event, so the delay is already set when Hit returns, before
    // the ball arrives.
    _subs.Add(WallExploder::OnPrepareToExplode, [] { Cerberus::OnDelayExplode.Raise(); });
    MakeWallExplodable();
    Hit(HitKind::JumpFromAbove);
    ASSERT_TRUE(wall.exploder->delayExplode());
    IsLanding::OnPlayerLanded.Raise();
    EXPECT_FLOAT_EQ(Time::timeScale, 0.25f) << "the landing does not end this slow motion";

    ASSERT_TRUE(RunUntil([&] { return bool(stopSlowMo); }, 3)) << "the ball reached the wall";
    EXPECT_FALSE(Has("explode"));
    EXPECT_FALSE(wall.exploder->wallCollider()->isTrigger()) << "solid again: the ball bounces off";
    EXPECT_TRUE(wall.exploder->allowExplode()) << "the next smash can explode it";
    EXPECT_FLOAT_EQ(Time::timeScale, 0.25f);
    // Neither the landing nor the ball's arrival restored time; calling the handed-over action
    // does.
    stopSlowMo();
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    ASSERT_TRUE(RunUntil([&] { return ballBody->velocity().x < 0; }, 2));

    // The next prepared hit explodes it (the boss no longer holds it back).
    _subs.Clear();
    // Clearing removed the handler that asked for the delay, but also the fixture's own recorders,
    // so the one for explosions is added again.
    _subs.Add(WallExploder::OnExplode, [this] { events.push_back("explode"); });
    ParkBall();
    Hit(HitKind::JumpFromAbove);
    EXPECT_TRUE(RunUntil([&] { return Has("explode"); }, 3));
}

TEST_F(WallExplosion, ThePromptShowsWhileExplodableAndTheSuperBallTextWithTheSingularityTrail) {
    // With super ball a plain ground hit is enough to prepare the explosion.
    Build(PowerUps::Type::SuperBall);
    GameObject* topWhack = texts.topWhackNow->topWhackText();
    GameObject* singularity = texts.topWhackNow->singularityBallText();
    ASSERT_TRUE(topWhack && singularity);
    EXPECT_FALSE(topWhack->activeSelf());
    MakeWallExplodable();
    EXPECT_TRUE(topWhack->activeSelf());
    EXPECT_FALSE(singularity->activeSelf());
    // A ball without a singularity trail object still reports the trail.
    Hit(HitKind::Ground);
    // The hit swaps the two texts at once, while the ball is still flying; the explosion then
    // hides the second one too.
    EXPECT_FALSE(topWhack->activeSelf());
    EXPECT_TRUE(singularity->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return Has("explode"); }, 3));
    EXPECT_FALSE(topWhack->activeSelf());
    EXPECT_FALSE(singularity->activeSelf());
}

TEST_F(WallExplosion, DebugSettingRushesTheWallAndSaysSo) {
    Options o;
    o.wall = DefaultWall();
    o.wall.debugExplode = true;
    o.withBonusTexts = false;
    BuildScene(o);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "WallDebugExplode is enabled! Turn off before building!!!"));
    wall.debugExplode->SingleExplodeOnly = true;
    Hit(HitKind::Unclassified);
    // At the normal 0.05 per step the way to x 4 takes about 40 steps and the wait there 3 s, so
    // 0.3 s is reachable just with the debug values.
    EXPECT_TRUE(RunUntil([&] { return wall.exploder->allowExplode(); }, 0.3f)) << "explodable almost at once";
    wall.exploder->Explode(ballCollider);
    // An ordinary arrival would have raised these to 0.06 and 3; after the debug explosion they
    // are back at the starting values.
    EXPECT_FLOAT_EQ(wall.wall->ForwardSpeed, 0.05f) << "own speed back after one explosion";
    EXPECT_FLOAT_EQ(wall.wall->TimeInMin, 2);
}

} // namespace
