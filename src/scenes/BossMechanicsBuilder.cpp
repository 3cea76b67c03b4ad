/*
 * Builds what sets one boss fight apart from another: the components, props, sounds and extra
 * animation layer of each boss. BuildBossMechanicsShared runs first and prepares the camera, the
 * character and the ball; BuildBossMechanics then runs for each boss and hangs its pieces on the
 * boss object, its wall or its face. AddBossMechanicsLayer adds to the boss's animator controller
 * clips that reach those props by path, so the names given to the props and the names in the paths
 * have to stay the same. Controllers and sound clips are shared, while objects and components are
 * made anew for each level.
 */
#include "scenes/BossMechanicsBuilder.h"

#include "bosses/BallHitPredictor.h"
#include "bosses/BallPortal.h"
#include "bosses/Blackout.h"
#include "bosses/BlackoutCamera.h"
#include "bosses/Canon.h"
#include "bosses/CanonArrow.h"
#include "bosses/CanonHolder.h"
#include "bosses/Cerberus.h"
#include "bosses/CurveGravity.h"
#include "bosses/Flipper.h"
#include "bosses/Hungry.h"
#include "bosses/PortalShower.h"
#include "bosses/VisualPortal.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "rally/MakeSticky.h"
#include "scenes/FieldBuilder.h"
#include "scenes/ObjectNames.h"
#include "scenes/art/BossArt.h"

#include <memory>
#include <string>

namespace {

// Drawn in front of a boss's body (-7) and behind the ground (-5).
constexpr int BossPropOrder = -6;

// The tuning of each fight, found by playing it.
constexpr float VoidFadeTime = 0.9f;
constexpr float CannonForce = 13;
constexpr float CannonSwingDegrees = 28; // either side of straight back at the player
constexpr float CannonSwingPeriod = 1.3f;
constexpr float HungrySpitDelay = 1.1f;
constexpr float HungrySpitForce = 12;
constexpr float BenderGravity = -0.12f; // the ball's gravity scale on its way back: it drifts up
constexpr float BenderSlowDown = 0.75f;
// The portals: an upright pair in the field's middle, an upper and a lower gate at one x, with a gap
// between them at the height of most returns. Nearer the player it would take the ball too late to see.
constexpr float PortalXs[] = {1.2f};
constexpr float PortalUpperBottom = 1.8f;
constexpr float PortalUpperTop = 3.4f;
constexpr float PortalLowerTop = -3.3f;
constexpr float PortalThickness = 0.3f;

// Clips are looked up by name, so one is created only the first time and reused by later levels. A
// new recipe under a name already taken is ignored and the earlier clip comes back, so each sound
// needs a name of its own.
const AudioClip* Sound(const char* name, const SoundRecipe& recipe) {
    if (const AudioClip* c = AudioClip::Find(name)) return c;
    return AudioClip::Create(name, recipe);
}

// Each sound gets a child object with its own source, so a boss with two sounds can hold a
// separate clip and volume for each. The returned source is what the boss's component keeps.
AudioSource* AddSound(World& world, GameObject* parent, const char* name, const AudioClip* clip,
                      float volume = 0.7f) {
    auto* source = world.CreateObject(name, parent)->AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    return source;
}

const AudioClip* LaserSound() {
    SoundRecipe r;
    r.Tone(1400, 0.25f, 0.45f, Wave::Square, 180, {0.002f, 0.05f, 0.5f, 0.1f});
    return Sound("boss_laser_shot", r);
}
const AudioClip* ClampSound() {
    SoundRecipe r;
    r.Noise(0.08f, 0.5f, {0.001f, 0.03f, 0.2f, 0.04f}, 0.5f);
    r.At(0).Tone(160, 0.15f, 0.5f, Wave::Square, 90);
    return Sound("boss_clamp", r);
}
const AudioClip* GulpSound() {
    SoundRecipe r;
    r.Tone(320, 0.12f, 0.5f, Wave::Sine, 90).Tone(140, 0.14f, 0.5f, Wave::Sine, 60);
    return Sound("boss_gulp", r);
}
const AudioClip* SpitSound() {
    SoundRecipe r;
    r.Noise(0.12f, 0.5f, {0.001f, 0.04f, 0.3f, 0.05f}, 0.2f);
    r.At(0).Tone(200, 0.18f, 0.4f, Wave::Triangle, 700);
    return Sound("boss_spit", r);
}
const AudioClip* YelpSound() {
    SoundRecipe r;
    r.Tone(900, 0.09f, 0.5f, Wave::Square, 1300).Tone(1100, 0.16f, 0.45f, Wave::Square, 500);
    return Sound("boss_dog_yelp", r);
}

// The position is in world space even though the object has a parent, so callers add up world
// coordinates such as the wall's x and refs.faceY. From then on the prop follows its parent. The
// default order suits things on the body; callers pass a higher one for what must show in front of
// the ground.
GameObject* Prop(World& world, const char* name, GameObject* parent, const Sprite* sprite, Vector3 position,
                 int order = BossPropOrder) {
    GameObject* obj = world.CreateObject(name, parent);
    obj->transform.SetPosition(position);
    obj->AddComponent<SpriteRenderer>(sprite)->sortingOrder = order;
    return obj;
}

// The object under the boss's wall that carries its face, moved by the boss's animation.
GameObject* FaceOf(GameObject* wall) {
    // Face1 alone is enough, because the boss's clips move all the faces by the same keys. Without
    // "Bricks" the wall itself is returned, and a null wall gives null. Props animated by
    // AddBossMechanicsLayer do need the real Face1, since their paths run through it.
    GameObject* bricks = wall ? wall->FindChild("Bricks") : nullptr;
    return bricks ? bricks->FindChild("Face1") : wall;
}

// What is drawn in the dark must be on a layer the blackout keeps: the ball's and the character's
// pictures go on their objects' layers (those without colliders, which the physics would see).
void KeepInTheDark(GameObject* root, int layer) {
    if (!root) return;
    for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>(true)) {
        GameObject* o = r->gameObject();
        if (o != root && !o->GetComponent<Collider2D>()) o->layer = layer;
    }
}

// "light" (the curtain up) <-> "dark": the curtain falls in 0.2 s and rises in 0.5 s.
std::shared_ptr<const AnimatorController> BlackoutController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto fall = AnimationClip::Make("blackout_fall", 0.2f);
        // The curtain is built inactive, so the clip has to switch it on at 0 before the alpha can
        // be seen climbing to 1.
        fall->Active("Curtain", {{0, true}}).Alpha("Curtain", {{0, 0}, {0.2f, 1}});
        auto rise = AnimationClip::Make("blackout_rise", 0.5f);
        // Switched off only at 0.5 s, when the alpha has reached 0, so the curtain doesn't vanish
        // while still visible.
        rise->Alpha("Curtain", {{0, 1}, {0.5f, 0}}).Active("Curtain", {{0, true}, {0.5f, false}});
        auto c = AnimatorController::Make("blackout_camera");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("light");
        base.AddState("dark", fall);
        base.AddState("lighting", rise);
        // From any state, so a new blackout can start while the curtain is still rising. The
        // "light" trigger, in contrast, leads out of "dark" only.
        base.AddAnyStateTransition("dark").OnTrigger("blackout");
        base.AddTransition("dark", "lighting").OnTrigger("light");
        base.AddTransition("lighting", "light").AtExitTime(1);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

void BuildBlackoutCamera(World& world, GameObject* camera) {
    // Without a camera there is no curtain, no animator and no layer set; the rest of the level is
    // still built.
    if (!camera || !camera->GetComponent<Camera>()) return;
    GameObject* curtain = world.CreateObject("Curtain", camera);
    curtain->layer = BossLayers::Dark;
    // Local coordinates, so the curtain stays in front of the camera wherever it moves.
    curtain->transform.SetLocalPosition({0, 0, 5});
    curtain->transform.SetLocalScale({160, 160, 1}); // wider than the widest view
    auto* dark = curtain->AddComponent<SpriteRenderer>(BossArt::Curtain());
    // Under everything but the bosses' bodies, and farther than the void's eyes, which shine through it.
    dark->sortingOrder = BossPropOrder;
    curtain->SetActive(false);

    // A camera that draws nothing, kept for its layer set: the dark, the ball and the character.
    GameObject* values = world.CreateObject("BlackoutValues", camera);
    auto* mask = values->AddComponent<Camera>();
    // A culling mask has one bit per layer, hence the shifts. The ball and character bits work
    // together with KeepInTheDark, which moves their pictures onto these layers; the Dark bit
    // covers the curtain and the void's eyes.
    mask->cullingMask = (1 << BossLayers::Dark) | (1 << RallyLayers::Ball) | (1 << RallyLayers::Player);
    mask->SetEnabled(false);

    // The animator sits on the camera itself because its clips address the curtain as the direct
    // child "Curtain".
    camera->AddComponent<Animator>(BlackoutController());
    camera->AddComponent<BlackoutCamera>()->BlackoutValues = mask;
}

void BuildBlackout(World& world, const BossMechanicsRefs& refs, GameObject* bossObj, GameObject* wall) {
    auto* blackout = bossObj->AddComponent<Blackout>();
    blackout->PlayerObj = refs.player;
    blackout->FadeTime = VoidFadeTime;
    // Its eyes are all that shows of the void in the dark.
    GameObject* face = FaceOf(wall);
    // Hung on the face, so the eyes rise and bob with the body. They share the curtain's sorting
    // order, which leaves the distance from the camera to decide which is in front.
    GameObject* eyes = Prop(world, "VoidEyes", face, BossArt::VoidEyes(),
                            {wall->transform.position().x, refs.faceY + 0.4f, 0}, BossPropOrder);
    eyes->layer = BossLayers::Dark;
}

std::shared_ptr<const AnimatorController> ArrowController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        const float a = CannonSwingDegrees, t = CannonSwingPeriod;
        auto swing = AnimationClip::Make("cannon_arrow_swing", t, true);
        // With 28 degrees and 1.3 s the arrow is straight at 0, at +28 at 0.325 s, at -28 at 0.975
        // s and straight again at 1.3 s. The first and last keys are equal, so the loop has no
        // jump.
        swing->RotationZ("", {{0, 0}, {t * 0.25f, a}, {t * 0.75f, -a}, {t, 0}}, KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("cannon_arrow");
        c->AddLayer("Base Layer").AddState("swing", swing).Loop(true);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

void BuildCannon(World& world, GameObject* bossObj, GameObject* wall) {
    bossObj->AddComponent<MakeSticky>();
    // 0.8 is half the BossWidth of 1.6 set in BossLevelBuilder.cpp; a change of that width has to
    // be carried over here.
    const float front = wall->transform.position().x - 0.8f;
    GameObject* arrowObj = world.CreateObject("CanonArrow", wall);
    arrowObj->transform.SetPosition({front, 0, 0});
    // The beam is a child placed 1.6 in front of arrowObj, so turning arrowObj swings it around
    // the cannon's front instead of spinning it about its own middle.
    GameObject* beam = Prop(world, "Arrow", arrowObj, BossArt::LaserArrow(), {front - 1.6f, 0, 0}, 7);
    arrowObj->AddComponent<Animator>(ArrowController());
    auto* arrow = arrowObj->AddComponent<CanonArrow>();
    arrow->ArrowSprite = beam->GetComponent<SpriteRenderer>();

    GameObject* holderObj = world.CreateObject("CanonHolder", wall);
    holderObj->transform.SetPosition({front - 0.3f, 0, 0});
    GameObject* grip = Prop(world, "Holder", holderObj, BossArt::CannonGrip(), {front - 0.3f, 0, 0}, 7);
    // Only the picture is inactive; holderObj, which carries the CanonHolder component, is left
    // active.
    grip->SetActive(false);
    auto* holder = holderObj->AddComponent<CanonHolder>();
    holder->Holder = grip;

    auto* canon = wall->AddComponent<Canon>();
    canon->CanonArrow = arrow;
    canon->CanonHolder = holder;
    canon->Force = CannonForce;
    canon->ShootSound = AddSound(world, bossObj, "ShootSound", LaserSound());
    canon->StickSound = AddSound(world, bossObj, "StickSound", ClampSound());
}

void BuildHungry(World& world, const BossMechanicsRefs& refs, GameObject* bossObj, GameObject* wall) {
    bossObj->AddComponent<MakeSticky>();
    // The "Mouth" layer in AddBossMechanicsLayer scales this object by its path, so it must stay a
    // child of Face1 under this name.
    Prop(world, "Mouth", FaceOf(wall), BossArt::HungryMouth(),
         {wall->transform.position().x - 0.3f, refs.faceY - 0.35f, 0});
    auto* hungry = bossObj->AddComponent<Hungry>();
    hungry->SpitDelay = HungrySpitDelay;
    hungry->SpitForce = HungrySpitForce;
    hungry->ShootSound = AddSound(world, bossObj, "ShootSound", SpitSound());
    hungry->StickSound = AddSound(world, bossObj, "StickSound", GulpSound());
}

std::shared_ptr<const AnimatorController> VisualPortalController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto closed = AnimationClip::Make("portal_closed", 0.1f);
        closed->Scale("", {{0, {0, 0}}});
        auto open = AnimationClip::Make("portal_open", 0.3f);
        // The ring grows past its size to 1.15 at 0.2 s and settles at 1 by 0.3 s, which is the
        // scale "glow" starts from, so the change of state doesn't show.
        open->Scale("", {{0, {0, 0}}, {0.2f, {1.15f, 1.15f}}, {0.3f, {1, 1}}}, KeyInterpolation::Smooth);
        auto glow = AnimationClip::Make("portal_glow", 0.8f, true);
        glow->Scale("", {{0, {1, 1}}, {0.4f, {1.08f, 0.92f}}, {0.8f, {1, 1}}}, KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("visual_portal");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("closed", closed);
        base.AddState("open", open);
        base.AddState("glow", glow).Loop(true);
        base.AddAnyStateTransition("open").OnTrigger("open");
        base.AddTransition("open", "glow").AtExitTime(1);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// One gate spanning bottom to top at x: the object stands at the middle and the collider takes the
// full height. For the upper gate, 1.8 to 3.4 gives a centre of 2.6 and a height of 1.6.
BallPortal* PortalGate(World& world, GameObject* parent, const std::string& name, float x, float bottom,
                       float top) {
    GameObject* obj = world.CreateObject(name, parent);
    // Must be the layer that BuildBossMechanicsShared puts in the predictor's PortalLayer mask.
    obj->layer = BossLayers::Portal;
    obj->transform.SetPosition({x, (bottom + top) / 2, 0});
    // A trigger, so the ball enters the gate instead of bouncing off it.
    obj->AddComponent<BoxCollider2D>(Vector2{PortalThickness, top - bottom})->SetIsTrigger(true);
    GameObject* band =
        Prop(world, "Band", obj, BossArt::PortalBand(int((top - bottom) * BossArt::PixelsPerUnit)),
             obj->transform.position(), 2);
    // The band's art is made as long as the gate is high and then turned upright. Only the child
    // is turned, so the collider keeps its shape.
    band->transform.SetLocalEulerAngles({0, 0, 90});
    return obj->AddComponent<BallPortal>();
}

void BuildPortals(World& world, const BossMechanicsRefs& refs, GameObject* bossObj) {
    GameObject* portals = world.CreateObject("Portals", bossObj);
    // The same middles that PortalGate computes, so each ring sits on the centre of its gate.
    const float upperY = (PortalUpperBottom + PortalUpperTop) / 2,
                lowerY = (refs.fieldBottom + PortalLowerTop) / 2;
    // Each x gets its own pair of gates, but the rings below stand at PortalXs[0] only; a second x
    // would need rings as well.
    for (float x : PortalXs) {
        BallPortal* upper =
            PortalGate(world, portals, ObjectNames::PortalGate, x, PortalUpperBottom, PortalUpperTop);
        BallPortal* lower =
            PortalGate(world, portals, ObjectNames::PortalGate, x, refs.fieldBottom, PortalLowerTop);
        // Both gates carry the same name, so these links are what tells partners apart. They go
        // both ways, so either end can reach the other.
        upper->OtherPortal = lower;
        lower->OtherPortal = upper;
    }

    // The rings that open on the gate the ball is heading for, at both its ends.
    GameObject* showerObj = world.CreateObject("PortalShower", bossObj);
    showerObj->transform.SetPosition({PortalXs[0], 0, 0});
    for (bool isHigh : {true, false}) {
        GameObject* ring = Prop(world, isHigh ? "VisualPortalHigh" : "VisualPortalLow", showerObj,
                                BossArt::PortalRing(isHigh), {PortalXs[0], isHigh ? upperY : lowerY, 0}, 4);
        ring->transform.SetLocalEulerAngles({0, 0, 90});
        // Starts at zero size, as in the "closed" clip, so no ring shows before its animator first
        // runs.
        ring->transform.SetLocalScale({0, 0, 1});
        ring->AddComponent<Animator>(VisualPortalController());
        ring->AddComponent<VisualPortal>();
    }
    showerObj->AddComponent<PortalShower>();
}

void BuildCerberus(World& world, const BossMechanicsRefs& refs, GameObject* bossObj, GameObject* wall) {
    GameObject* hurt =
        Prop(world, "Hurt", FaceOf(wall), BossArt::DogHurt(), {wall->transform.position().x, refs.faceY, 0});
    // Invisible from the start, matching the "calm" clip; only "hit" raises the alpha.
    hurt->GetComponent<SpriteRenderer>()->SetAlpha(0);
    auto* dogs = bossObj->AddComponent<Cerberus>();
    dogs->SuperlativeShower = refs.superlativeShower;
    dogs->HitSound = AddSound(world, bossObj, "HitSound", YelpSound());
}

} // namespace

void BossLayers::Name() {
    LayerMask::SetLayerName(Portal, "Portal");
    LayerMask::SetLayerName(Dark, "Dark");
}

// Meant to run once per level, before the bosses are built: a second call would add another
// curtain, animator and predictor. Camera, player and ball may each be null, and then just their
// part is skipped. The character's and ball's pictures must already exist, because children added
// later keep their own layer.
void BuildBossMechanicsShared(World& world, const BossMechanicsRefs& refs) {
    BossLayers::Name();
    BuildBlackoutCamera(world, refs.camera);
    KeepInTheDark(refs.player, RallyLayers::Player);
    KeepInTheDark(refs.ball, RallyLayers::Ball);
    if (refs.ball) refs.ball->AddComponent<BallHitPredictor>()->PortalLayer = 1 << BossLayers::Portal;
}

void BuildBossMechanics(World& world, const BossMechanicsRefs& refs, Boss boss, GameObject* bossObj,
                        GameObject* wall) {
    switch (boss) {
    // Nothing to add: this fight is all in the movement, which BossController takes from the
    // Motions table.
    case Boss::ZigZag:
        break;
    case Boss::Blackout:
        BuildBlackout(world, refs, bossObj, wall);
        break;
    case Boss::Portals:
        BuildPortals(world, refs, bossObj);
        break;
    case Boss::Curves: {
        auto* curve = bossObj->AddComponent<CurveGravity>();
        curve->Gravity = BenderGravity;
        curve->BallSlowDownFactor = BenderSlowDown;
        break;
    }
    case Boss::Hungry:
        BuildHungry(world, refs, bossObj, wall);
        break;
    case Boss::Flipper:
        // Keeps a pointer to the camera object's own transform, so the camera object has to
        // outlive the boss. Without a camera the boss gets no Flipper.
        if (refs.camera) bossObj->AddComponent<Flipper>()->CameraTransform = &refs.camera->transform;
        break;
    case Boss::Cerberus:
        BuildCerberus(world, refs, bossObj, wall);
        break;
    case Boss::Cannon:
        BuildCannon(world, bossObj, wall);
        break;
    }
}

void AddBossMechanicsLayer(AnimatorController& controller, Boss boss) {
    // The path starts at the boss object, which carries the animator, and relies on BuildBoss
    // renaming the wall to "Wall". The base layer moves Face1 while the layers here change the
    // scale or alpha of its child, so both can play at once without writing the same value. Bosses
    // other than these two keep the base layer alone.
    const std::string face = "Wall/Bricks/Face1/";
    if (boss == Boss::Hungry) {
        const std::string mouth = face + "Mouth";
        auto idle = AnimationClip::Make("hungry_idle", 1.2f, true);
        idle->Scale(mouth, {{0, {1, 0.45f}}, {0.6f, {1.05f, 0.55f}}, {1.2f, {1, 0.45f}}},
                    KeyInterpolation::Smooth);
        // The mouth gapes to 1.4 high at 0.12 s, snaps almost shut and ends at 1.1 by 0.1. "full"
        // and "spit" both begin from that shape, and "spit" ends at 1 by 0.45, where "idle"
        // begins, so the mouth passes through the states without a jump.
        auto swallow = AnimationClip::Make("hungry_swallow", 0.35f);
        swallow->Scale(
            mouth, {{0, {1, 0.5f}}, {0.12f, {1.35f, 1.4f}}, {0.3f, {1.1f, 0.05f}}, {0.35f, {1.1f, 0.1f}}});
        auto full = AnimationClip::Make("hungry_full", 0.5f, true);
        full->Scale(mouth, {{0, {1.1f, 0.1f}}, {0.25f, {1.2f, 0.15f}}, {0.5f, {1.1f, 0.1f}}});
        auto spit = AnimationClip::Make("hungry_spit", 0.3f);
        spit->Scale(mouth, {{0, {1.1f, 0.1f}}, {0.08f, {1.4f, 1.3f}}, {0.3f, {1, 0.45f}}});
        auto& layer = controller.AddLayer("Mouth");
        layer.AddState("idle", idle).Loop(true);
        layer.AddState("swallow", swallow);
        layer.AddState("full", full).Loop(true);
        layer.AddState("spit", spit);
        layer.AddAnyStateTransition("swallow").OnTrigger("swallow");
        // "swallow" runs on into "full" by itself, but "full" loops until the "spit" trigger
        // comes, so the mouth stays shut however long the ball is held.
        layer.AddTransition("swallow", "full").AtExitTime(1);
        layer.AddAnyStateTransition("spit").OnTrigger("spit");
        layer.AddTransition("spit", "idle").AtExitTime(1);
    } else if (boss == Boss::Cerberus) {
        const std::string hurt = face + "Hurt";
        auto calm = AnimationClip::Make("dogs_calm", 0.1f);
        calm->Alpha(hurt, {{0, 0}});
        auto hit = AnimationClip::Make("dogs_hit", 0.45f);
        // The hurt picture flashes in within 0.05 s and fades out by 0.45 s while it swells to
        // 1.25 by 1.1 and shrinks back. It ends at alpha 0, the value "calm" holds.
        hit->Alpha(hurt, {{0, 0}, {0.05f, 1}, {0.45f, 0}})
            .Scale(hurt, {{0, {1, 1}}, {0.08f, {1.25f, 1.1f}}, {0.45f, {1, 1}}}, KeyInterpolation::Smooth);
        auto& layer = controller.AddLayer("Hit");
        layer.AddState("calm", calm);
        layer.AddState("hit", hit);
        layer.AddAnyStateTransition("hit").OnTrigger("hit");
        layer.AddTransition("hit", "calm").AtExitTime(1);
    }
}
