/*
 * Assembles the ball once per world as a template, with everything a clone needs already attached.
 * BuildBallTemplate sets up the physics body, the stacked pictures and the game components, then
 * hands the Ball component its collider, sound and trails. The trails come from the two tables of
 * looks through MakeTrail, which leaves each one switched off. All balls share one animator
 * controller.
 */
#include "scenes/BallTemplate.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTrail.h"
#include "rally/Ball.h"
#include "rally/BallStart.h"
#include "rally/BallTopSpeed.h"
#include "scenes/FieldBuilder.h"
#include "scenes/art/RallyArt.h"
#include "scenes/art/RallySounds.h"

#include <string>

namespace {

struct TrailLook {
    Color tint;
    int ghosts;
    int framesPerGhost;
    float startScale;
};

// The normal trails grow with the hit count (0 to 4 for the first five hits); the last three are the
// long ones picked at random after that.
constexpr TrailLook NormalTrails[] = {
    {Color::Rgb(0xFFFFFF, 0.5f), 3, 2, 0.8f},  {Color::Rgb(0xBFE9FF, 0.6f), 4, 2, 0.85f},
    {Color::Rgb(0x8FD3FF, 0.7f), 5, 2, 0.9f},  {Color::Rgb(0xFFE066, 0.75f), 6, 2, 0.95f},
    {Color::Rgb(0xFFB347, 0.8f), 7, 2, 1.0f},  {Color::Rgb(0x7CFFB2, 0.85f), 9, 2, 1.0f},
    {Color::Rgb(0x66E0FF, 0.85f), 9, 2, 1.0f}, {Color::Rgb(0xFF8AE2, 0.85f), 9, 2, 1.0f},
};
// Red trails after one, two, three and more top smashes in a row.
constexpr TrailLook RedTrails[] = {
    {Color::Rgb(0xFF6B6B, 0.8f), 7, 2, 1.0f},
    {Color::Rgb(0xFF4040, 0.85f), 9, 2, 1.1f},
    {Color::Rgb(0xFF2020, 0.9f), 11, 2, 1.2f},
    {Color::Rgb(0xFF0000, 0.95f), 13, 2, 1.3f},
};

// Builds one trail as a child of the ball: a SpriteTrail with its ghost sprites as children,
// listed in Ghosts in the order they are made. It starts inactive, so no trail shows until
// something switches it on.
GameObject* MakeTrail(World& world, GameObject* ball, const std::string& name, const TrailLook& look,
                      const Sprite* ghost) {
    GameObject* trail = world.CreateObject(name, ball);
    auto* t = trail->AddComponent<SpriteTrail>();
    t->Tint = look.tint;
    t->FramesPerGhost = look.framesPerGhost;
    t->StartScale = look.startScale;
    for (int i = 0; i < look.ghosts; ++i) {
        GameObject* g = world.CreateObject(name + "_ghost" + std::to_string(i), trail);
        auto* r = g->AddComponent<SpriteRenderer>(ghost, look.tint);
        // Ghosts sink one sorting step for every four: ghosts 0 to 3 get 3, ghosts 4 to 7 get 2,
        // and the fourteenth of the longest trail gets 0. The highest value stays below the ring
        // at 4 and the ball at 5.
        r->sortingOrder = 3 - i / 4;
        t->Ghosts.push_back(r);
    }
    trail->SetActive(false);
    return trail;
}

std::shared_ptr<const AnimatorController> BallController() {
    // Built on the first call and kept for the rest of the run, so later worlds reuse it.
    static std::shared_ptr<const AnimatorController> controller = [] {
        // Waiting in the hand, the ball's highlight glints.
        auto idle = AnimationClip::Make("ball_idle", 1.4f, true);
        // The first and last keys are equal, so the loop closes without a jump. "shine" is the
        // name of the child made in BuildBallTemplate and must match it.
        idle->Alpha("shine", {{0, 0.6f}, {0.7f, 1}, {1.4f, 0.6f}}, KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("ball");
        c->AddLayer("Base Layer").AddState("idle", idle).Loop(true);
        return c;
    }();
    return controller;
}

} // namespace

GameObject* BuildBallTemplate(World& world, const BallTuning& tuning) {
    // The tuning counts only on the first call in a world; later calls get the existing template
    // with the values it was built with.
    if (GameObject* existing = world.FindTemplate("Ball")) return existing;
    RallyLayers::Name();
    GameObject* ball = world.CreateTemplate("Ball");
    ball->tag = "ball";
    ball->layer = RallyLayers::Ball;
    ball->transform.SetPosition({FieldLayout::BallStartX, FieldLayout::BallStartY, 0});

    auto* body = ball->AddComponent<Rigidbody2D>();
    // Held in the hand until the serve frees it.
    body->SetSimulated(false);
    body->SetConstraints(RigidbodyConstraints2D::FreezeAll);
    body->SetGravityScale(0.25f);
    body->SetMass(tuning.mass);
    body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    auto* collider = ball->AddComponent<CircleCollider2D>(FieldLayout::BallRadius);
    collider->SetSharedMaterial(PhysicsMaterial2D{0, 1});

    auto* picture = ball->AddComponent<SpriteRenderer>(RallyArt::Ball());
    // From back to front the ball is stacked as ring 4, picture 5 and shine 6, with the trails
    // below all three.
    picture->sortingOrder = 5;
    GameObject* shine = world.CreateObject("shine", ball);
    shine->AddComponent<SpriteRenderer>(RallyArt::BallShine())->sortingOrder = 6;
GameObject* ring = world.CreateObject("ring", ball);
ring->AddComponent<SpriteRenderer>(RallyArt::BallRing())->sortingOrder = 4;
    ball->AddComponent<Animator>(BallController());

    auto* topSpeed = ball->AddComponent<BallTopSpeed>();
    topSpeed->BossLevelTopSpeed = tuning.bossLevelTopSpeed;
    ball->AddComponent<BallStart>();

    auto* b = ball->AddComponent<Ball>();
    b->WhackForce = tuning.whackForce;
    b->BumpVelocityX = tuning.bumpVelocityX;
    b->MaxVelocityX = tuning.maxVelocityX;
    b->GravityAfterServe = tuning.gravityAfterServe;
    b->BallCollider = collider;
    GameObject* bump = world.CreateObject("BumpSound", ball);
    b->BallBumpSound = bump->AddComponent<AudioSource>();
    b->BallBumpSound->clip = RallySounds::Bump();
    b->BallBumpSound->volume = 0.7f;

    const Sprite* ghost = RallyArt::TrailGhost();
    int i = 0;
    // The position in the table becomes the index in Trails, and also the number in the object's
    // name, so reordering the table changes which hit count gets which look.
    for (const TrailLook& look : NormalTrails)
        b->Trails.push_back(MakeTrail(world, ball, "Trail" + std::to_string(i++), look, ghost));
    i = 0;
    for (const TrailLook& look : RedTrails)
        b->RedTrails.push_back(MakeTrail(world, ball, "RedTrail" + std::to_string(i++), look, ghost));
    // The longest trail, with a ghost picture of its own instead of the shared one; it is kept
    // apart from both lists.
    b->SingularityTrail = MakeTrail(world, ball, "SingularityTrail", {Color::Rgb(0xFFFFFF, 1), 14, 2, 1.3f},
                                    RallyArt::SingularityGhost());
    return ball;
}
