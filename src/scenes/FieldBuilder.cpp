#include "scenes/FieldBuilder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "rally/BallShadow.h"
#include "rally/BatLiftTrigger.h"
#include "rally/BooHandler.h"
#include "rally/Ceiling.h"
#include "rally/ForceField.h"
#include "rally/Hand.h"
#include "rally/PlaySoundOnBallHit.h"
#include "scenes/ObjectNames.h"
#include "scenes/art/RallyArt.h"
#include "scenes/art/RallySounds.h"

namespace {

using L = FieldLayout;

AudioSource* AddSound(GameObject* obj, const AudioClip* clip, float volume = 1) {
    auto* s = obj->AddComponent<AudioSource>();
    s->clip = clip;
    s->volume = volume;
    return s;
}

// A box of the given world rectangle on its own object.
GameObject* Box(World& world, const std::string& name, float x0, float y0, float x1, float y1, bool trigger) {
    GameObject* obj = world.CreateObject(name);
    obj->transform.SetPosition({(x0 + x1) / 2, (y0 + y1) / 2, 0});
    auto* box = obj->AddComponent<BoxCollider2D>(Vector2{x1 - x0, y1 - y0});
    box->SetIsTrigger(trigger);
    return obj;
}

std::shared_ptr<const AnimatorController> HandController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        // The throw: the hand pushes up and back down, then goes away so that it does not hang in the air
        // while the player hits from the ground (a jump takes it away at once).
        const std::vector<AnimationClip::BoolKey> shownThenGone = {{0, true}, {0.5f, false}};
        auto up = AnimationClip::Make("hand_throw_up", 0.55f);
        up->Position("", {{0, {0, -0.345f}}, {0.1f, {0, -0.05f}}, {0.35f, {0, -0.3f}}})
            .Active("", shownThenGone);
        auto up2 = AnimationClip::Make("hand_throw_up_2_players", 0.55f);
        up2->Position("", {{0, {0, -0.345f}}, {0.1f, {0, -0.05f}}, {0.35f, {0, -0.3f}}})
            .Active("", shownThenGone);
        auto down = AnimationClip::Make("hand_throw_down", 0.55f);
        down->Position("", {{0, {0, 0.345f}}, {0.1f, {0, 0.05f}}, {0.35f, {0, 0.3f}}})
            .Active("", shownThenGone);
        auto c = AnimatorController::Make("hand");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("hold");
        base.AddState("throw_up", up);
        base.AddState("throw_up_2_players", up2);
        base.AddState("throw_down", down);
        base.AddTransition("hold", "throw_up").OnTrigger("throw_ball_up");
        base.AddTransition("hold", "throw_up_2_players").OnTrigger("throw_ball_up_2_players");
        base.AddTransition("hold", "throw_down").OnTrigger("throw_ball_down");
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> ForceFieldController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto flash = AnimationClip::Make("force_field_flash", 0.45f);
        flash->Alpha("Glow", {{0, 1}, {0.45f, 0}})
            .Scale("Glow", {{0, {0.6f, 0.6f}}, {0.15f, {1.1f, 1.1f}}, {0.45f, {1.3f, 0.8f}}})
            .Event(0.45f, "TurnOff");
        auto c = AnimatorController::Make("force_field");
        c->AddLayer("Base Layer").AddState("flash", flash);
        return c;
    }();
    return controller;
}

} // namespace

void RallyLayers::Name() {
    LayerMask::SetLayerName(Ball, "Ball");
    LayerMask::SetLayerName(Player, "Player");
}

FieldParts BuildField(World& world) {
    RallyLayers::Name();
    FieldParts parts;

    // Background: sky and hills, drawn behind everything and big enough for the widest view.
    GameObject* bg = world.CreateObject("Background");
    bg->transform.SetPosition({6, 8, 10});
    bg->AddComponent<SpriteRenderer>(RallyArt::Sky())->sortingLayer = SortingLayer::Background;
    GameObject* hills = world.CreateObject("Hills", bg);
    hills->transform.SetPosition({6, L::GroundTop - 0.5f, 9});
    auto* hillsRenderer = hills->AddComponent<SpriteRenderer>(RallyArt::Hills());
    hillsRenderer->sortingLayer = SortingLayer::Background;
    hillsRenderer->sortingOrder = 1;
    parts.background = bg;

    // Ground: solid from the left edge past the wall.
    parts.ground =
        Box(world, ObjectNames::Ground, L::LeftEdge, L::GroundTop - 3, L::RightEdge, L::GroundTop, false);
    parts.groundCollider = parts.ground->GetComponent<BoxCollider2D>();
    parts.groundCollider->SetSharedMaterial(PhysicsMaterial2D{0.4f, 0});
    GameObject* groundArt = world.CreateObject("GroundArt", parts.ground);
    groundArt->transform.SetPosition({(L::LeftEdge + L::RightEdge) / 2, L::GroundTop - 1.5f, 0});
    groundArt->transform.SetLocalScale({(L::RightEdge - L::LeftEdge) / 34.0f, 1, 1});
    groundArt->AddComponent<SpriteRenderer>(RallyArt::Ground())->sortingOrder = -5;
    // Earth down to the bottom of the widest view.
    GameObject* earth = world.CreateObject("Earth", parts.ground);
    earth->transform.SetPosition({(L::LeftEdge + L::RightEdge) / 2, L::GroundTop - 2.9f - 15, 0});
    earth->transform.SetLocalScale({(L::RightEdge - L::LeftEdge + 40) / 4.0f, 30 / 4.0f, 1});
    earth->AddComponent<SpriteRenderer>(RallyArt::Earth())->sortingOrder = -6;

    // Ceiling: a solid bar that flashes a force field where the ball strikes it.
    parts.ceiling = Box(world, ObjectNames::Ceiling, L::LeftEdge - 6, L::CeilingBottom, L::RightEdge,
                        L::CeilingBottom + 1, false);
    GameObject* ceilingArt = world.CreateObject("CeilingArt", parts.ceiling);
    ceilingArt->transform.SetPosition({(L::LeftEdge - 6 + L::RightEdge) / 2, L::CeilingBottom + 0.5f, 0});
    ceilingArt->transform.SetLocalScale({(L::RightEdge - L::LeftEdge + 6) / 34.0f, 1, 1});
    ceilingArt->AddComponent<SpriteRenderer>(RallyArt::Ceiling())->sortingOrder = -5;
    GameObject* flash = world.CreateTemplate(ObjectNames::ForceField);
    flash->transform.SetPosition({0, L::CeilingBottom, 0});
    flash->AddComponent<ForceField>();
    flash->AddComponent<Animator>(ForceFieldController());
    GameObject* glow = world.CreateObject("Glow", flash);
    // The flash's picture sits where Ceiling puts it: at the ball's x.
    glow->transform.SetLocalPosition({Ceiling::ForceFieldOffsetX, 0, 0});
    glow->AddComponent<SpriteRenderer>(RallyArt::ForceFieldGlow())->sortingOrder = 2;
    parts.ceiling->AddComponent<Ceiling>()->ForceFieldObj = flash;
    parts.forceFieldFlash = flash;

    // The force field under the ceiling pushes the ball back down, within the reach of a jump.
    parts.forceField = Box(world, ObjectNames::ForceField, L::ForceFieldLeft, L::ForceFieldBottom,
                           L::RightEdge, L::CeilingBottom, true);
    auto* effector = parts.forceField->AddComponent<AreaEffector2D>();
    effector->forceAngle = -90;
    effector->useGlobalAngle = true;
    effector->forceMagnitude = L::ForceFieldPush;
    effector->useColliderMask = true;
    effector->colliderMask = 1 << RallyLayers::Ball;

    // Behind the player: the ball that gets past falls off the ground's end into the miss zone.
    parts.missZone = Box(world, "MissZone", L::LeftEdge - 20, L::GroundTop - 30, L::LeftEdge - 0.5f,
                         L::CeilingBottom + 10, true);
    parts.missZone->tag = "miss_zone";
    auto* missSound = parts.missZone->AddComponent<PlaySoundOnBallHit>();
    missSound->MissSound = AddSound(parts.missZone, RallySounds::Miss(), 0.8f);
    auto* boo = parts.missZone->AddComponent<BooHandler>();
    boo->Boo = AddSound(parts.missZone, RallySounds::Boo(), 0.6f);

    // The ball coming back through this area lifts the bat.
    parts.liftTrigger = Box(world, "BatLiftTrigger", L::PlayerX + 2.5f, L::GroundTop, L::PlayerX + 6.5f,
                            L::CeilingBottom, true);
    parts.liftTrigger->AddComponent<BatLiftTrigger>();

    // The ball's start points and the hand that holds it up for the serve.
    GameObject* start1 = world.CreateObject("BallStartPlayerOne");
    start1->transform.SetPosition({L::BallStartX, L::BallStartY, 0});
    GameObject* start2 = world.CreateObject("BallStartPlayerTwo");
    start2->transform.SetPosition({L::BallStartX, 0.5f, 0});
    parts.playerOneStart = &start1->transform;
    parts.playerTwoStart = &start2->transform;
    GameObject* hand = world.CreateObject("Hand", start1);
    hand->transform.SetLocalPosition({0, -0.345f, 0});
    auto* handRenderer = hand->AddComponent<SpriteRenderer>(RallyArt::ServeHand());
    handRenderer->sortingOrder = 6;
    hand->AddComponent<Hand>()->Player2Y = 0.345f;
    auto* handAnimator = hand->AddComponent<Animator>(HandController());
    // Shown from the start: it hears the serve set-up, which stops its animation until the throw.
    handAnimator->SetEnabled(false);
    parts.hand = hand;

    // The ball's shadow on the ground.
    GameObject* shadow = world.CreateObject("BallShadow");
    shadow->transform.SetPosition({L::BallStartX, L::GroundTop + 0.04f, 0});
    shadow->AddComponent<SpriteRenderer>(RallyArt::BallShadow())->sortingOrder = -1;
    auto* ballShadow = shadow->AddComponent<BallShadow>();
    ballShadow->ShadowSizeBottom = 0.9f;
    ballShadow->ShadowSizeTop = 0.35f;
    parts.shadow = shadow;
    return parts;
}
