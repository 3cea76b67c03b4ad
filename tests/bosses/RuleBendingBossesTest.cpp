// The bender, the flipper and the three-headed dog. The dog is fought on the small smash field of the
// wall's tests: a real ball smashed into a real wall with its exploder.
#include "bosses/BossLevel.h"
#include "bosses/Cerberus.h"
#include "bosses/CurveGravity.h"
#include "bosses/Flipper.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/physics/Rigidbody2D.h"
#include "rally/Ball.h"
#include "rally/BallHitWall.h"
#include "scoring/SuperlativeShower.h"
#include "support/SmashTestScene.h"
#include "support/TestWorld.h"
#include "wall/WallExploder.h"

#include <cmath>
#include <memory>

namespace {
// Checks three bosses that change how the ball, the view or the explosion behaves. The bender and
// the flipper are driven by raising the wall, bat and explosion events directly, with no contact
// played. The dog needs real smashes, so its fixture builds on the shared smash scene and counts
// the delayed and the final explosions through subscriptions of its own. In each test a boss's
// effect must build up or hold over several hits and end at the right event.
class RuleBendingBossesTest : public TestWorld {
  public:
    Ball* ball = nullptr;
    Rigidbody2D* body = nullptr;

    // Keeps the parts in body and ball for the test. The gravity of 0.3 and the cap of 20 are the
    // normal values the bender has to give back.
    GameObject* MakeBall() {
        GameObject* b = world->CreateObject("Ball");
        body = b->AddComponent<Rigidbody2D>();
        ball = b->AddComponent<Ball>();
        ball->GravityAfterServe = 0.3f;
        ball->MaxVelocityX = 20;
        return b;
    }
};
} // namespace

TEST_F(RuleBendingBossesTest, TheBenderCurvesTheReturnUntilTheNextHitWithoutCompounding) {
    CurveGravity* curve = nullptr;
    GameObject* b = nullptr;
    world->Build([&] {
        b = MakeBall();
        curve = world->CreateObject("Bender")->AddComponent<CurveGravity>();
        curve->Gravity = -0.2f;
        curve->BallSlowDownFactor = 0.5f;
    });
    Frames(1);
    // Tells the bender which ball is in play, before the first wall hit. No serve is played, so
    // the served gravity is set by hand on the next line.
    BossLevel::OnNewBall.Raise(b);
    body->SetGravityScale(0.3f);

    // The cap goes from 20 to 10 at the first bounce. A second bounce without a bat hit between
    // must leave it there; halving it again would give 5.
    for (int bounce = 0; bounce < 2; ++bounce) {
        BallHitWall::OnBallHitWall.Raise(b);
        EXPECT_FLOAT_EQ(body->gravityScale(), -0.2f);
        EXPECT_FLOAT_EQ(ball->MaxVelocityX, 10) << "bounce " << bounce << ": the cap is not halved again";
    }
    Ball::OnHitBat.Raise(1, &b->transform);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.3f);
    EXPECT_FLOAT_EQ(ball->MaxVelocityX, 20);

    // The boss goes while the ball is curved: the ball leaves with its normal values.
    BallHitWall::OnBallHitWall.Raise(b);
    Destroy(curve->gameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.3f);
    EXPECT_FLOAT_EQ(ball->MaxVelocityX, 20);
}

TEST_F(RuleBendingBossesTest, AnOddNumberOfFlipperHitsLeavesTheViewTurnedUntilTheExplosion) {
    Transform* cam = nullptr;
    world->Build([&] {
        cam = &world->CreateObject("Camera")->transform;
        world->CreateObject("Flipper")->AddComponent<Flipper>()->CameraTransform = cam;
    });
    Frames(1);
    const float turns[] = {180, 0, 180};
    for (float expected : turns) {
        // Raised without a ball, so the flipper has to turn the view on the event alone.
        BallHitWall::OnBallHitWall.Raise(nullptr);
        // Brings the angle into 0 to 360, so a half turn read as -180 counts as 180.
        EXPECT_NEAR(std::fmod(cam->eulerAngles().z + 360, 360), expected, 1e-3f);
    }
    RunFor(2);
    EXPECT_NEAR(std::fmod(cam->eulerAngles().z + 360, 360), 180, 1e-3f) << "turned until the explosion";
    WallExploder::OnExplode.Raise();
    EXPECT_FLOAT_EQ(cam->eulerAngles().z, 0);
}

namespace {
class CerberusFight : public SmashTestScene {
  public:
    Cerberus* dogs = nullptr;
    int explosions = 0;
    int delayed = 0;
    // The handlers capture this fixture, so they are removed from the static events before it goes
    // away.
    ~CerberusFight() override { _mine.Clear(); }

    void Build() {
        BuildScene({DefaultWall(), std::nullopt, true});
        world->Build([&] {
            dogs = world->CreateObject("Dogs")->AddComponent<Cerberus>();
            dogs->SuperlativeShower = texts.superlatives;
        });
        _mine.Add(WallExploder::OnExplode, [this] { ++explosions; });
        _mine.Add(WallExploder::OnDelayedExplode,
                  [this](const WallExploder::StopSlowMoAction&) { ++delayed; });
        Frames(1);
    }
    // The dogs may switch off the shower itself as well as its texts, so the tests check both this
    // and its enabled flag.
    bool PraiseShown() const {
        for (GameObject* t : texts.superlatives->Texts)
            if (t->activeSelf()) return true;
        return false;
    }
    // A smash from above into the explodable wall, followed until the ball has come back.
    void Smash() {
        ParkBall();
        Hit(HitKind::JumpFromAbove);
        // An absorbed smash sends the ball back to the left, while the last one explodes the wall;
        // either ends the wait.
        RunUntil([&] { return ballBody->velocity().x < 0 || explosions > 0; }, 4);
        RunFor(0.3f);
    }

  private:
    EventSubscriptions _mine;
};
} // namespace

TEST_F(CerberusFight, TheDogsAbsorbThreeSmashesAndExplodeAtTheFourthWithTheirPraiseOnlyThen) {
    Build();
    EXPECT_FALSE(texts.superlatives->enabled());
    MakeWallExplodable();
    // Contacts that prepare no explosion are not smashes: an ordinary hit bounces off uncounted.
    Hit(HitKind::Ground);
    RunUntil([&] { return ballBody->velocity().x < 0; }, 4);
    EXPECT_EQ(dogs->hits(), 0);

    for (int smash = 1; smash <= 3; ++smash) {
        Smash();
        EXPECT_EQ(dogs->hits(), smash);
        // The delayed explosion is announced for absorbed smashes too; what the dogs hold back is
        // the explosion after it.
        EXPECT_EQ(delayed, smash);
        EXPECT_EQ(explosions, 0) << "smash " << smash << " is absorbed";
        EXPECT_FLOAT_EQ(Time::timeScale, 1) << "its slow motion ended early";
        EXPECT_FALSE(PraiseShown());
        EXPECT_FALSE(texts.superlatives->enabled());
    }
    Smash();
    EXPECT_EQ(explosions, 1) << "the fourth smash explodes the boss";
    // The fourth smash goes through instead of being absorbed, so the count stays at 3.
    EXPECT_EQ(dogs->hits(), 3);
    EXPECT_TRUE(texts.superlatives->enabled());
    EXPECT_TRUE(PraiseShown());
}
