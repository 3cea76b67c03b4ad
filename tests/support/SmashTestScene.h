#pragma once
// A small field for the wall and the hit bonuses: a real ball (Box2D body, the hit pipeline of Ball), the
// wall and the bonus texts as the game's builders make them, a point standing for the character's feet,
// and, when asked, the power-up manager. Hits go through Ball::HitBat; while its OnHitBat is raised the
// fixture reports the hit as the character's animation states would (in the air, on the ground, or not
// at all), so everything after it (bottom-smash test, combo, award, wall) is the game's own code.

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "rally/Ball.h"
#include "rally/IsJumping.h"
#include "rally/IsLanding.h"
#include "rally/IsWhackingInAir.h"
#include "rally/IsWhackingOnGround.h"
#include "revive/PowerUps.h"
#include "scenes/BonusTextBuilder.h"
#include "scenes/WallBuilder.h"
#include "scoring/ScoreBonus.h"
#include "support/TestWorld.h"
#include "wall/Wall.h"
#include "wall/WallExploder.h"

#include <functional>
#include <optional>
#include <vector>

enum class HitKind {
    Unclassified, // no classifying state active: neither in the air nor on the ground
    JumpFromAbove,
    JumpFromBelow,
    JumpLevel, // ball centre exactly level with the feet
    AirWhackFromAbove,
    Ground,
};

class SmashTestScene : public TestWorld {
  public:
    struct Options {
        WallSceneRefs wall;
        std::optional<PowerUps::Type> powerUp; // a power-up manager with this grant active
        bool withBonusTexts = true;
    };

    static WallSceneRefs DefaultWall() {
        WallSceneRefs w;
        w.startX = 6;
        w.minX = 4;
        w.forwardSpeed = 0.05f;
        w.timeInMin = 2;
        return w;
    }

    Ball* ball = nullptr;
    Rigidbody2D* ballBody = nullptr;
    CircleCollider2D* ballCollider = nullptr;
    GameObject* feet = nullptr;
    WallSceneParts wall;
    BonusTextParts texts;
    PowerUps* powerUps = nullptr;
    std::vector<int> awards;      // every award, in order (normal and bonus)
    std::vector<int> bonusAwards; // bonus awards only
    HitKind nextHit = HitKind::Unclassified;

    void BuildScene(const Options& o) {
        if (o.powerUp) PowerUps::ActivatePowerUp(*o.powerUp);
        world->Build([&] {
            if (o.powerUp) powerUps = world->CreateObject("PowerUps")->AddComponent<PowerUps>();
            GameObject* b = world->CreateObject("Ball");
            b->tag = "ball";
            b->transform.SetPosition({0, 0, 0});
            ballBody = b->AddComponent<Rigidbody2D>();
            ballBody->SetGravityScale(0);
            ballBody->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
            ballCollider = b->AddComponent<CircleCollider2D>(0.25f);
            ballCollider->SetSharedMaterial(PhysicsMaterial2D{0, 1});
            ball = b->AddComponent<Ball>();
            ball->WhackForce = 1.2f;
            ball->BumpVelocityX = 8;
            ball->MaxVelocityX = 20;
            ball->GravityAfterServe = 0;
            ball->BallCollider = ballCollider;
            feet = world->CreateObject("PlayerBottom");
            wall = BuildWall(o.wall);
            if (o.withBonusTexts) {
                BonusTextRefs r;
                r.playerBottom = &feet->transform;
                texts = BuildBonusTexts(r);
            }
        });
        // Stands in for the character's animation states, which classify a hit while it is reported.
        _subs.Add(Ball::OnHitBat, [this](int, Transform* b) { Classify(b); });
        _subs.Add(ScoreBonus::OnNormalScore, [this](int a) { awards.push_back(a); });
        _subs.Add(ScoreBonus::OnBonusScore, [this](int a) {
            awards.push_back(a);
            bonusAwards.push_back(a);
        });
        Frames(1);
    }

    // One hit of the ball, classified as `kind`.
    void Hit(HitKind kind) {
        nextHit = kind;
        ball->HitBat(nullptr);
        nextHit = HitKind::Unclassified;
    }

    // Puts the ball back at the player's end, at rest.
    void ParkBall(Vector2 at = {0, 0}) {
        ballBody->SetPosition(at);
        ballBody->SetVelocity({0, 0});
    }

    // Runs frames until `done` holds or `seconds` of real time have passed; true when it held.

    // Starts the wall with a first hit and waits until it is explodable; the ball is parked again.
    void MakeWallExplodable() {
        Hit(HitKind::Unclassified);
        ASSERT_TRUE(RunUntil([&] { return wall.exploder->allowExplode(); }, 30))
            << "the wall never became explodable";
        ParkBall();
    }

    float WallX() const { return wall.wall->x(); }

  private:
    void Classify(Transform* b) {
        Vector3 p = b->position();
        switch (nextHit) {
        case HitKind::Unclassified:
            break;
        case HitKind::JumpFromAbove:
            feet->transform.SetPosition({p.x, p.y + 0.5f, 0});
            IsJumping::OnHitBallInAir.Raise(b);
            break;
        case HitKind::JumpFromBelow:
            feet->transform.SetPosition({p.x, p.y - 0.5f, 0});
            IsJumping::OnHitBallInAir.Raise(b);
            break;
        case HitKind::JumpLevel:
            feet->transform.SetPosition({p.x, p.y, 0});
            IsJumping::OnHitBallInAir.Raise(b);
            break;
        case HitKind::AirWhackFromAbove:
            feet->transform.SetPosition({p.x, p.y + 0.5f, 0});
            IsWhackingInAir::OnHitBallInAir.Raise(b);
            break;
        case HitKind::Ground:
            IsWhackingOnGround::OnHitBallOnGround.Raise();
            break;
        }
    }
    EventSubscriptions _subs;
};
