/*
 * Builds the character templates and the animator controller that moves them. The controller has
 * two layers running side by side: "Body" leans, squashes and lowers the figure, while "Bat" turns
 * the shoulder and switches the bat's pictures. Clips reach the parts by path, so the names given
 * in BuildLook and the paths in the clips must agree. BuildPlayerOneTemplate makes the playable
 * character with physics, sounds and hit areas; the other avatars get only a look and a Player
 * that names them. Templates are looked up by name before being made, so building them again
 * returns the existing ones.
 */
#include "scenes/PlayerTemplate.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "gear/PlayerSpriteReplacer.h"
#include "rally/BallCollideBox.h"
#include "rally/Bat.h"
#include "rally/BatResting.h"
#include "rally/BatWhacking.h"
#include "rally/CanJump.h"
#include "rally/CheckGround.h"
#include "rally/IsJumping.h"
#include "rally/IsLanding.h"
#include "rally/IsWhackingInAir.h"
#include "rally/IsWhackingOnGround.h"
#include "rally/Player.h"
#include "rally/WhackTrigger.h"
#include "scenes/FieldBuilder.h"
#include "scenes/art/AvatarArt.h"
#include "scenes/art/RallyArt.h"
#include "scenes/art/RallySounds.h"

namespace {

using Clip = std::shared_ptr<AnimationClip>;

// Shoulder angles of the bat layer (degrees about z; 0 points at the wall).
constexpr float BatRestAngle = -55;
// Straight up is 90, so the raised bat leans 10 degrees back, away from the wall.
constexpr float BatUpAngle = 100;

// Where the parts sit, from the body's centre.
constexpr Vector2 ShoulderPos{0.18f, 0.12f};
constexpr float ArmLength = 0.3f;
// Sizes the hit areas only. The bat's pictures come from RallyArt and do not follow a change made
// here.
constexpr float BatLength = 1.25f;

Clip BodyClip(const char* name, float length, bool loop = false) {
    return AnimationClip::Make(name, length, loop);
}

void BuildBodyLayer(AnimatorController& c) {
    auto idle = BodyClip("body_idle", 1.2f, true);
    // The first and last keys are equal, so the loop has no visible jump.
    idle->Scale("body", {{0, {1, 1}}, {0.6f, {1.03f, 0.97f}}, {1.2f, {1, 1}}}, KeyInterpolation::Smooth);
    auto jump = BodyClip("body_jump", 0.4f);
    jump->Scale("body", {{0, {0.92f, 1.1f}}, {0.2f, {1, 1}}})
        .RotationZ("body", {{0, 0}, {0.15f, 6}, {0.4f, 4}});
    auto whackGround = BodyClip("body_whack_ground", 0.3f);
    whackGround->RotationZ("body", {{0, 4}, {0.1f, -14}, {0.3f, -6}});
    // In the air the character stretches down towards a ball below its feet: the shoulder drops with the
    // swing.
    auto whackAir = BodyClip("body_whack_air", 0.42f);
    // The shoulder goes from (0.18, 0.12) to (0.30, -0.48) in a tenth of a second and takes the
    // bat's hit box down with it. This layer writes the shoulder's position and the bat layer its
    // rotation, so the two can play together without overwriting each other. The length equals
    // that of "bat_whack".
    whackAir->RotationZ("body", {{0, 8}, {0.12f, -22}, {0.42f, -10}})
        .Position("shoulder", {{0, {ShoulderPos.x, ShoulderPos.y}},
                               {0.1f, {ShoulderPos.x + 0.12f, ShoulderPos.y - 0.6f}},
                               {0.42f, {ShoulderPos.x + 0.08f, ShoulderPos.y - 0.45f}}});
    auto airFall = BodyClip("body_air_fall", 0.5f, true);
    // Two equal keys hold a fixed tilt for as long as the fall lasts.
    airFall->RotationZ("body", {{0, -4}, {0.5f, -4}});
    auto land = BodyClip("body_land", 0.14f);
    land->Scale("body", {{0, {1.12f, 0.84f}}, {0.14f, {1, 1}}});
    auto missed = BodyClip("body_missed", 0.8f);
    missed->RotationZ("body", {{0, 0}, {0.8f, 75}}, KeyInterpolation::Smooth);
    auto won = BodyClip("body_won", 0.6f, true);
    // The keys are absolute positions, a hop of 0.35 from -0.9 to -0.55. They are plain numbers
    // and do not follow FieldLayout::PlayerHalfHeight, from which BuildLook places the body. Only
    // the picture hops; the rigid body stays where it is.
    won->Position("body", {{0, {0, -0.9f}}, {0.3f, {0, -0.55f}}, {0.6f, {0, -0.9f}}},
                  KeyInterpolation::Smooth);

    auto& body = c.AddLayer("Body");
    // CanJump goes on idle, whack_ground and land, exactly the states that have a "jump"
    // transition below. Keep the two in step when adding a state.
    body.AddState("idle", idle).Loop(true).AddBehaviour<CanJump>();
    body.AddState("jump", jump).AddBehaviour<IsJumping>();
    {
        auto& s = body.AddState("whack_ground", whackGround);
        s.AddBehaviour<IsWhackingOnGround>();
        auto cj = std::make_unique<CanJump>();
        // A ground swing can be cut short by a jump, and whack_air also leaves on
        // "whack_finished". A finish still pending from the ground would end the next air swing as
        // soon as it began.
        cj->CancelWhackFinishOnJump = true;
        s.AddBehaviour(std::move(cj));
    }
    body.AddState("whack_air", whackAir).AddBehaviour<IsWhackingInAir>();
    {
        // After an air swing: still in the air, unless the swing ended as the character touched down.
        auto& s = body.AddState("air_fall", airFall);
        s.Loop(true);
        s.AddBehaviour<IsJumping>();
        // whack_air has no transition on "ground", so a touchdown during the swing has to be
        // picked up here.
        s.AddBehaviour<CheckGround>();
    }
    {
        auto& s = body.AddState("land", land);
        s.AddBehaviour<IsLanding>();
        s.AddBehaviour<CanJump>();
    }
    body.AddState("missed", missed);
    body.AddState("won", won).Loop(true);

    // These two work from any state, so a rally can end in the middle of a jump or swing. Barring
    // the transition to self keeps a repeated trigger from restarting the clip. No ordinary
    // transition leaves either state: the figure lies or cheers until the other trigger comes.
    body.AddAnyStateTransition("missed").OnTrigger("missed").CanTransitionToSelf(false);
    body.AddAnyStateTransition("won").OnTrigger("won").CanTransitionToSelf(false);
    body.AddTransition("idle", "jump").OnTrigger("jump");
    // One trigger serves both swings: the current state decides between whack_ground and
    // whack_air, so whoever sets "whack_body" need not know whether the character is airborne.
    body.AddTransition("idle", "whack_ground").OnTrigger("whack_body");
    body.AddTransition("jump", "whack_air").OnTrigger("whack_body");
    body.AddTransition("jump", "land").OnTrigger("ground");
    body.AddTransition("whack_air", "air_fall").OnTrigger("whack_finished");
    body.AddTransition("air_fall", "whack_air").OnTrigger("whack_body");
    body.AddTransition("air_fall", "land").OnTrigger("ground");
    body.AddTransition("whack_ground", "jump").OnTrigger("jump");
    // Another swing on the ground starts the clip again from its first key.
    body.AddTransition("whack_ground", "whack_ground").OnTrigger("whack_body");
    body.AddTransition("whack_ground", "idle").OnTrigger("whack_finished");
    body.AddTransition("land", "jump").OnTrigger("jump");
    body.AddTransition("land", "whack_ground").OnTrigger("whack_body");
    // Exit time 1 is the end of the clip, so landing lasts 0.14 seconds unless a jump or swing
    // cuts it short.
    body.AddTransition("land", "idle").AtExitTime(1);
}

void BuildBatLayer(AnimatorController& c) {
    auto rest = AnimationClip::Make("bat_rest", 1, true);
    rest->RotationZ("shoulder", {{0, BatRestAngle}, {1, BatRestAngle}});
    auto up = AnimationClip::Make("bat_up", 1.0f);
    // The bat is up after 0.1 seconds and then held. The clip's length is also the waiting time:
    // if no swing comes within the second, the layer returns to rest.
    up->RotationZ("shoulder", {{0, BatRestAngle}, {0.1f, BatUpAngle}, {1.0f, BatUpAngle}},
                  KeyInterpolation::Smooth);
    auto jump = AnimationClip::Make("bat_jump", 0.7f);
    jump->RotationZ("shoulder", {{0, BatRestAngle}, {0.12f, BatUpAngle - 5}, {0.7f, BatUpAngle - 5}});
    // The swing: from up behind the head, over the front, down below the feet. The bat's hit box moves
    // with it; a hit is the box touching the ball.
    // It holds low at the end for a ball that arrives late.
    auto whack = AnimationClip::Make("bat_whack", 0.42f);
    // The shoulder sweeps 208 degrees, from 120 to -88, in 0.17 seconds and stays low for the
    // remaining quarter second. The four Active tracks split the clip so that one picture shows at
    // a time: bat_whack1 to 0.08, bat_whack2 to 0.17, bat_whack3 to 0.28, then bat_rest. At 0.11,
    // for example, the bat is at -12, almost level, and shown as bat_whack2.
    whack
        ->RotationZ(
            "shoulder",
            {{0, 120}, {0.04f, 88}, {0.08f, 38}, {0.11f, -12}, {0.14f, -58}, {0.17f, -88}, {0.42f, -80}})
        .Active("shoulder/bat/bat_rest", {{0, false}, {0.28f, true}})
        .Active("shoulder/bat/bat_whack1", {{0, true}, {0.08f, false}})
        .Active("shoulder/bat/bat_whack2", {{0, false}, {0.08f, true}, {0.17f, false}})
        .Active("shoulder/bat/bat_whack3", {{0, false}, {0.17f, true}, {0.28f, false}});

    auto& bat = c.AddLayer("Bat");
    bat.AddState("bat_rest", rest).Loop(true).AddBehaviour<BatResting>();
    bat.AddState("bat_up", up);
    bat.AddState("bat_jump", jump);
    bat.AddState("bat_whack", whack).AddBehaviour<BatWhacking>();
    // "whack" is accepted in all four states, so a swing never has to wait for the bat to come
    // down or for an earlier swing to end.
    bat.AddTransition("bat_rest", "bat_whack").OnTrigger("whack");
    bat.AddTransition("bat_rest", "bat_up").OnTrigger("ball_near");
    bat.AddTransition("bat_rest", "bat_jump").OnTrigger("jump_bat");
    bat.AddTransition("bat_up", "bat_whack").OnTrigger("whack");
    bat.AddTransition("bat_up", "bat_jump").OnTrigger("jump_bat");
    bat.AddTransition("bat_up", "bat_rest").AtExitTime(1);
    bat.AddTransition("bat_jump", "bat_whack").OnTrigger("whack");
    bat.AddTransition("bat_jump", "bat_jump").OnTrigger("jump_bat");
    bat.AddTransition("bat_jump", "bat_rest").AtExitTime(1);
    bat.AddTransition("bat_whack", "bat_whack").OnTrigger("whack");
    // A swing is left only by a new swing or at its end, by which time bat_rest is showing again.
    // The other clips do not touch the pictures and rely on that.
    bat.AddTransition("bat_whack", "bat_rest").AtExitTime(1);
}

SpriteRenderer* Part(World& world, const char* name, GameObject* parent, const Sprite* sprite, Vector2 pos,
                     int order) {
    GameObject* obj = world.CreateObject(name, parent);
    obj->transform.SetLocalPosition({pos.x, pos.y, 0});
    auto* r = obj->AddComponent<SpriteRenderer>(sprite);
    r->sortingOrder = order;
    return r;
}

// Plain pointers to objects the world owns, handed back so that the playable template can attach
// the Bat component and hit areas. The other avatars ignore them.
struct LookParts {
    GameObject* bat = nullptr;
    SpriteRenderer* batPoses[4] = {};
};

// The look: a body that leans and squashes from the feet, and a shoulder that carries arm, hand and bat.
// Every avatar has these parts under these names, so one avatar's sprites can be copied onto another.
LookParts BuildLook(World& world, GameObject* root, const AvatarArt::Look& sprites) {
    GameObject* bodyParts = world.CreateObject("body", root);
    // The origin is at the feet, so the clips' scaling and turning pivot there and the offsets
    // below are heights above the ground.
    bodyParts->transform.SetLocalPosition({0, -FieldLayout::PlayerHalfHeight, 0});
    Part(world, "legs", bodyParts, sprites.legs, {0, 0.37f}, 2);
    Part(world, "torso", bodyParts, sprites.torso, {0, 1.05f}, 3);
    Part(world, "head", bodyParts, sprites.head, {0.02f, 1.6f}, 4);

    GameObject* shoulder = world.CreateObject("shoulder", root);
    shoulder->transform.SetLocalPosition({ShoulderPos.x, ShoulderPos.y, 0});
    // The same angle as the "bat_rest" clip. The avatar templates have no animator, so this is the
    // pose they keep.
    shoulder->transform.SetLocalEulerAngles({0, 0, BatRestAngle});
    Part(world, "arm", shoulder, sprites.arm, {0, 0}, 7);
    // The bat is drawn at 8, between the arm at 7 and the hand at 9, so the hand closes over the
    // handle.
    Part(world, "hand_new", shoulder, sprites.hand, {ArmLength, 0}, 9);

    LookParts parts;
    parts.bat = world.CreateObject("bat", shoulder);
    parts.bat->tag = "bat";
    parts.bat->transform.SetLocalPosition({ArmLength - 0.08f, 0, 0});
    const char* poses[4] = {"bat_rest", "bat_whack1", "bat_whack2", "bat_whack3"};
    for (int i = 0; i < 4; ++i) {
        parts.batPoses[i] = Part(world, poses[i], parts.bat, RallyArt::Bat(i), {0, 0}, 8);
        // Only the resting picture starts visible, which is the state the bat clips other than
        // "bat_whack" expect.
        if (i > 0) parts.batPoses[i]->gameObject()->SetActive(false);
    }
    return parts;
}

} // namespace

// Built on the first call and shared as a constant by all animators that use it.
std::shared_ptr<const AnimatorController> PlayerController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto c = AnimatorController::Make("player");
        BuildBodyLayer(*c);
        BuildBatLayer(*c);
        // Declared for the controller's users, never set by the game itself.
        c->AddTrigger("throw_ball_up").AddTrigger("lift_up").AddTrigger("lift_down");
        return c;
    }();
    return controller;
}

// An existing template is returned unchanged and `tuning` is then ignored. A scene that wants its
// own values must therefore call this before BuildAvatarTemplates, which makes PlayerOne with the
// defaults.
GameObject* BuildPlayerOneTemplate(World& world, const PlayerTuning& tuning) {
    if (GameObject* existing = world.FindTemplate("PlayerOne")) return existing;
    RallyLayers::Name();
    GameObject* root = world.CreateTemplate("PlayerOne");
    root->tag = "Player";
    root->layer = RallyLayers::Player;

    auto* body = root->AddComponent<Rigidbody2D>();
    body->SetGravityScale(tuning.gravityScale);
    body->SetMass(tuning.mass);
    // The character only goes up and down; the two-player sidestep moves it by position.
    body->SetConstraints(RigidbodyConstraints2D::FreezeRotation | RigidbodyConstraints2D::FreezePositionX);
    auto* box = root->AddComponent<BoxCollider2D>(Vector2{0.8f, 2 * FieldLayout::PlayerHalfHeight});
    box->SetSharedMaterial(PhysicsMaterial2D{0.4f, 0});

    auto* player = root->AddComponent<Player>();
    player->JumpForce = tuning.jumpForce;
    player->BallThrowForce = tuning.ballThrowForce;
    player->IsPlayerOne = true;
    player->PlayerAvatar = PlayerAvatar::PlayerOne;
    player->HandSprite = RallyArt::ServeHand();
    // Serve and jump have a source each, so neither sound cuts the other off and the jump can be
    // quieter.
    player->ServeSound = root->AddComponent<AudioSource>();
    player->ServeSound->clip = RallySounds::Serve();
    player->JumpSound = root->AddComponent<AudioSource>();
    player->JumpSound->clip = RallySounds::Jump();
    player->JumpSound->volume = 0.6f;
    root->AddComponent<PlayerSpriteReplacer>();

    LookParts look = BuildLook(world, root, AvatarArt::LookOf(PlayerAvatar::PlayerOne));
    GameObject* batObj = look.bat;
    auto* bat = batObj->AddComponent<Bat>();
    bat->BatResting = look.batPoses[0];
    bat->BatWhack1 = look.batPoses[1];
    bat->BatWhack2 = look.batPoses[2];
    bat->BatWhack3 = look.batPoses[3];
    // The bat's hit box: its barrel, and a round sweet spot near the end.
    auto* batBox =
        batObj->AddComponent<BoxCollider2D>(Vector2{BatLength - 0.15f, 0.42f}, Vector2{BatLength * 0.55f, 0});
    // A trigger reports the ball without physically pushing it. The box runs from about 0.14 to
    // 1.24 along the bat.
    batBox->SetIsTrigger(true);
    // Centred at 0.95 with radius 0.3, it ends at 1.25, the tip of the bat, and is wider than the
    // box: 0.6 against 0.42.
    auto* sweetSpot = batObj->AddComponent<CircleCollider2D>(0.3f, Vector2{BatLength - 0.3f, 0});
    sweetSpot->SetIsTrigger(true);
    batObj->AddComponent<BallCollideBox>();
    player->Bat = batObj;

    // After the first hit of a serve the whole body returns the ball too, from the knees to above the head.
    GameObject* bodyBox = world.CreateObject("body_hitbox", root);
    // Covers -1.0 to 1.8 in height about the body's centre, and sits on a child so that it stays
    // apart from the solid box on the root.
    bodyBox->AddComponent<BoxCollider2D>(Vector2{1.2f, 2.8f}, Vector2{0.15f, 0.4f})->SetIsTrigger(true);
    bodyBox->AddComponent<BallCollideBox>();

    // The ball entering this area in front of the character starts a swing.
    GameObject* whack = world.CreateObject("whack_trigger", root);
    // Deep enough below the feet for a smash from above.
    whack->AddComponent<BoxCollider2D>(Vector2{3.7f, 4.2f}, Vector2{2.15f, -0.5f})->SetIsTrigger(true);
    // The area reaches from 0.3 to 4.0 ahead and from -2.6 to 1.6 in height. A level bat reaches
    // about 1.65 (0.18 + 0.22 + 1.25), so the swing gets under way before the ball is within
    // range.
    whack->AddComponent<WhackTrigger>();

    // Marks the feet. BuildMatchSmash finds this child by its name to aim the smash check.
    GameObject* bottom = world.CreateObject("bottom", root);
    bottom->transform.SetLocalPosition({0, -FieldLayout::PlayerHalfHeight, 0});

    root->AddComponent<Animator>(PlayerController());
    return root;
}

GameObject* BuildAvatarTemplate(World& world, PlayerAvatar avatar) {
    // PlayerOne is passed on first; otherwise a template with nothing but a look could be stored
    // under its name.
    if (avatar == PlayerAvatar::PlayerOne) return BuildPlayerOneTemplate(world);
    std::string name(EnumName(avatar));
    if (GameObject* existing = world.FindTemplate(name)) return existing;
    // Only the look: the character in play stays the default template, dressed in these sprites.
    GameObject* root = world.CreateTemplate(name);
    // Here the Player only records which avatar the look belongs to; no forces, sounds or bat are
    // set.
    root->AddComponent<Player>()->PlayerAvatar = avatar;
    BuildLook(world, root, AvatarArt::LookOf(avatar));
    return root;
}

void BuildAvatarTemplates(World& world) {
    for (PlayerAvatar avatar : EnumValues<PlayerAvatar>())
        BuildAvatarTemplate(world, avatar);
}
