/*
 * Builds the prize machine scene: a dome of tumbling balls, a capsule on a ledge, one big button,
 * and the show that reveals a prize. The helpers at the top draw and cache the pictures, and the
 * builders below them place objects and hand each other the pointers that the gameplay components
 * need. A tap lands on an invisible UI button, whose handler holds the visible GoodiesButton,
 * which in turn holds the chute's effector. The show is timed by animation clips rather than code:
 * the arm's clip turns the reveal on and off, then switches on the yellow card, whose own clip
 * raises the event to load the next scene. Clips address objects by path, so the names given in
 * BuildShow are part of the contract.
 */
#include "scenes/GoodiesMachineScene.h"

#include "app/ResetTimeScale.h"
#include "app/SceneLoader.h"
#include "app/limitFramerate.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "gear/BallChain.h"
#include "gear/BallPrizeGiver.h"
#include "gear/BatPrizeGiver.h"
#include "gear/ChainBallBase.h"
#include "gear/GoodiesButton.h"
#include "gear/GoodiesInvisbleButton.h"
#include "gear/HideOnYellowScreen.h"
#include "gear/PrizeChooser.h"
#include "gear/YellowScreen.h"
#include "scenes/AdsBuilder.h"
#include "scenes/MenuArt.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/SceneFlowBuilder.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/BatArt.h"
#include "scenes/art/RallySounds.h"
#include "ui/WonPrizeShowcase.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {
// The wall, the balls and the glass all take their place from this, but the cabinet's collar, the
// arm's keys and the reveal are set separately to match it, so moving the dome means moving those
// as well.
constexpr Vector2 DomeCentre{0, 2.7f};
constexpr float DomeRadius = 3.1f;
// Used twice, for the visible button in the world and, through CanvasPointOf, for the invisible
// one on the canvas, which keeps the tap area over the picture.
constexpr Vector2 ButtonPos{0, -2.5f};
// The ledge and the effector's area are placed relative to this point, so the three move together;
// the window drawn into the cabinet does not follow.
constexpr Vector2 CapsuleStart{-2.1f, -2.9f};
constexpr float ShowY = 11.2f; // the prize shows in the dome // the show's parent; the prize stands at its
                               // local height -8.6 (a ball -9)
constexpr float ShowSeconds = 3.4f;
constexpr Color Ink = Color::white();
constexpr Color Red = Color::Rgb(0xDC2626);
constexpr Color Yellow = Color::Rgb(0xFDE047);

// The name is the cache key: a sprite already known under it is returned as it is, and the new
// size, drawing and pivot are ignored. Two pictures that differ therefore need two names. `draw`
// is a plain function pointer, so the lambdas passed in can't capture anything and get their size
// as arguments.
const Sprite* Once(const char* name, int w, int h, float ppu, void (*draw)(SpriteRecipe&, int, int),
                   Vector2 pivot = {0.5f, 0.5f}) {
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(w, h);
    draw(r, w, h);
    return Sprite::Create(name, r, ppu, pivot);
}

// The cabinet: a red box with a lighter face, a window at the bottom and the dome's collar.
const Sprite* Cabinet() {
    // At 100 pixels per unit this is 7.8 by 11.6 units; centred at y 0.2 it starts at -5.6. The
    // collar's pixels 470 to 510 thus land at y -0.9 to -0.5, and the dome picture's lower edge is
    // at 2.7 - 3.2 = -0.5, so the glass sits right on it. The window spans about x -3.3 to -0.8
    // and y -4.4 to -2.4, around the waiting capsule.
    return Once("machine_cabinet", 780, 1160, 100, [](SpriteRecipe& r, int w, int h) {
        r.RoundedRect(0, 0, float(w), float(h), 60, Color::Rgb(0x7F1D1D))
            .RoundedRect(14, 14, float(w - 28), float(h - 28), 50, Color::Rgb(0xDC2626))
            .Gradient(40, 40, float(w - 80), 420, Color::Rgb(0xB91C1C), Color::Rgb(0xEF4444), true, 36)
            .RoundedRect(60, 120, 250, 200, 24, Color::Rgb(0x1F2937))
            .RoundedRect(70, 130, 230, 180, 20, Color::Rgb(0x111827))
            .Rect(420, 150, 280, 36, Color::Rgb(0x7F1D1D))
            .Rect(420, 230, 280, 36, Color::Rgb(0x7F1D1D))
            .RoundedRect(40, 470, float(w - 80), 40, 20, Color::Rgb(0xFBBF24));
    });
}

// Mostly transparent, since it is drawn in front of the balls and the arm, which must show
// through.
const Sprite* Dome() {
    return Once("machine_dome", 640, 640, 100, [](SpriteRecipe& r, int w, int) {
        float c = w * 0.5f;
        r.Circle(c, c, c, Color::Rgb(0xBAE6FD, 0.18f))
            .Ring(c, c, c - 4, 10, Color::Rgb(0xE0F2FE, 0.8f))
            .Ellipse(c - 150, c + 150, 60, 110, Color::Rgb(0xFFFFFF, 0.35f));
    });
}

// Both states share one canvas size and the same grey base, so swapping the sprites moves only the
// green cap, from a centre at pixel 120 down to 84.
const Sprite* BigButton(bool pressed) {
    return pressed ? Once("machine_button_down", 260, 200, 100,
                          [](SpriteRecipe& r, int w, int) {
                              r.Ellipse(w * 0.5f, 60, 126, 56, Color::Rgb(0x4B5563))
                                  .Ellipse(w * 0.5f, 78, 112, 46, Color::Rgb(0x15803D))
                                  .Ellipse(w * 0.5f, 84, 90, 30, Palette::MenuGreen);
                          })
                   : Once("machine_button_up", 260, 200, 100, [](SpriteRecipe& r, int w, int) {
                         r.Ellipse(w * 0.5f, 60, 126, 56, Color::Rgb(0x4B5563))
                             .Rect(w * 0.5f - 112, 60, 224, 60, Color::Rgb(0x15803D))
                             .Ellipse(w * 0.5f, 120, 112, 46, Palette::MenuGreen)
                             .Ellipse(w * 0.5f - 30, 132, 44, 16, Color::Rgb(0xBBF7D0, 0.8f));
                     });
}

// The arm that reaches into the dome: a rod with a three-fingered claw at its lower end.
const Sprite* Claw() {
    // The pivot is at the bottom middle, so the arm's position is that of the finger tips, which
    // is what the show's keys move. The picture is 5.2 units long: with the tips at their lowest,
    // y 1.2, the rod still reaches 6.4, above the glass.
    return Once("machine_claw", 160, 520, 100,
                [](SpriteRecipe& r, int w, int h) {
                    float c = w * 0.5f;
                    r.Rect(c - 10, 90, 20, float(h - 90), Color::Rgb(0x9CA3AF))
                        .Circle(c, 96, 34, Color::Rgb(0x6B7280))
                        .Line({c - 20, 80}, {c - 60, 10}, 14, Color::Rgb(0x9CA3AF))
                        .Line({c + 20, 80}, {c + 60, 10}, 14, Color::Rgb(0x9CA3AF))
                        .Line({c, 70}, {c, 4}, 14, Color::Rgb(0x9CA3AF));
                },
                {0.5f, 0.0f});
}

// One unit across, which the 0.48 collider radius in BuildChute is matched to.
const Sprite* Capsule() {
    return Once("machine_capsule", 100, 100, 100, [](SpriteRecipe& r, int w, int) {
        float c = w * 0.5f;
        r.Circle(c, c, c, Color::Rgb(0x1E1B4B))
            .Circle(c, c, c - 4, Color::Rgb(0xF472B6))
            .Rect(4, c - 4, float(w - 8), c, Color::Rgb(0xF9A8D4))
            .Circle(c - 14, c + 16, 10, Color::Rgb(0xFFFFFF, 0.7f));
    });
}

// Behind the reveal, so the prize and its words stand clear of the mixing balls.
const Sprite* RevealCard() {
    return Once("machine_reveal_card", 660, 440, 100, [](SpriteRecipe& r, int w, int h) {
        r.RoundedRect(0, 0, float(w), float(h), 50, Color::Rgb(0x1E1B4B, 0.96f));
        r.RoundedRect(8, 8, float(w) - 16, float(h) - 16, 44, Color::Rgb(0x312E81, 0.96f));
    });
}

// Plain white, because the renderer's colour tints it. Ten pixels per unit make this small bitmap
// 10.8 by 19.2 units before scaling.
const Sprite* YellowCard() {
    return Once("machine_yellow", 108, 192, 10,
                [](SpriteRecipe& r, int w, int h) { r.Rect(0, 0, float(w), float(h), Color::white()); });
}

// Places the sprite relative to `parent`, at the scene's root when that is null, and always at z
// 0. The sprite may be null too, for pictures that get their content later.
GameObject* Sprited(World& world, const char* name, GameObject* parent, const Sprite* s, Vector2 pos,
                    float scale, int order) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform.SetLocalPosition({pos.x, pos.y, 0});
    o->transform.SetLocalScale({scale, scale, 1});
    o->AddComponent<SpriteRenderer>(s)->sortingOrder = order;
    return o;
}

// World text on a canvas of its own: the 0.01 scale turns 1000 by 200 canvas pixels into 10 by 2
// units, so a 60 pixel font is 0.6 units high. Any scale of the parent comes on top, as with the
// captions on the yellow card.
Text* Caption(World& world, const char* name, GameObject* parent, Vector2 pos, const char* text, int px,
              Color c) {
    GameObject* o = world.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->sizeDelta = {1000, 200};
    o->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    o->transform.SetLocalPosition({pos.x, pos.y, 0});
    o->transform.SetLocalScale({0.01f, 0.01f, 1});
    Text* t = UiFactory::CreateText("Text", o, {0, 0}, {1000, 200}, text, px, c);
    t->fontStyle = FontStyle::Bold;
    // A long prize name runs past the box on one line instead of wrapping.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    return t;
}

// The arm goes down among the balls and up again; the prize shows; the yellow screen comes.
std::shared_ptr<const AnimatorController> ShowController() {
    // Built on the first call and then shared by later scene builds, so nothing specific to one
    // world may go into it.
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto idle = AnimationClip::Make("machine_idle", 1.2f, true);
        // Heights are local to the show at y 11.2: -5.1 puts the claw's tips at world y 6.1, just
        // above the dome. The show clip starts at the same height, so the arm doesn't jump far
        // when the trigger arrives.
        idle->Position("Arm", {{0, {0, -5.1f}}, {0.6f, {0, -5.0f}}, {1.2f, {0, -5.1f}}},
                       KeyInterpolation::Smooth);
        auto show = AnimationClip::Make("machine_down_up", ShowSeconds);
        // Down to world y 1.2 by 0.9 s, a pause until 1.3 s, and back up by 2.2 s. The reveal pops
        // up at 1.4 s, as the arm has just begun to rise. At 3.35 s the arm and the reveal go, the
        // yellow card comes on and the event is raised, all just inside the clip's 3.4 s.
        show->Position("Arm", {{0, {0, -5.1f}}, {0.9f, {0, -10.0f}}, {1.3f, {0, -10.0f}}, {2.2f, {0, -5.1f}}},
                       KeyInterpolation::Smooth)
            .Active("PrizeChooser/Reveal", {{0, false}, {1.4f, true}, {ShowSeconds - 0.05f, false}})
            .Active("Arm", {{0, true}, {ShowSeconds - 0.05f, false}})
            .Scale("PrizeChooser/Reveal", {{1.4f, {0.1f, 0.1f}}, {1.8f, {1.15f, 1.15f}}, {2.0f, {1, 1}}},
                   KeyInterpolation::Smooth)
            .Active("Yellow", {{0, false}, {ShowSeconds - 0.05f, true}})
            .Event(ShowSeconds - 0.05f, "YellowScreenShowing");
        auto c = AnimatorController::Make("machine_show");
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("idle", idle).Loop(true);
        layer.AddState("down_up", show);
        // There is no way back to idle: once triggered, the show runs to the yellow card, and the
        // scene is left from there.
        layer.AddTransition("idle", "down_up").OnTrigger(BallChain::DownUpTrigger);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> YellowController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        // Runs on the card itself, as the empty path says, and so scales its captions and pictures
        // along with it. The scene change is raised at 1.3 s, after the card has settled at 0.4 s
        // and before the clip ends. Counted from the button's trigger that is about 3.35 + 1.3 =
        // 4.65 s.
        auto clip = AnimationClip::Make("machine_yellow_in", 1.6f);
        clip->Scale("", {{0, {0.4f, 0.4f}}, {0.3f, {1.25f, 1.25f}}, {0.4f, {1.2f, 1.2f}}},
                    KeyInterpolation::Smooth)
            .Event(1.3f, "LoadGoodiesScene");
        auto c = AnimatorController::Make("machine_yellow");
        c->AddLayer("Base Layer").AddState("in", clip);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// Sorting orders hold the layers apart: cabinet 0, balls 3, glass 8. The capsule (5) and the arm
// (6) are made elsewhere and fit in between, behind the glass.
void BuildMachine(World& world, GameObject* machine) {
    Sprited(world, "Cabinet", machine, Cabinet(), {0, 0.2f}, 1, 0);
    // The dome's wall, and the balls that mix in it, each pushed along its own right-hand side.
    GameObject* dome = world.CreateObject("DomeWall", machine);
    dome->transform.SetLocalPosition({DomeCentre.x, DomeCentre.y, 0});
    std::vector<Vector2> wall;
    constexpr int Segments = 32;
    // The loop includes i = Segments, so the 33rd point falls on the first and closes the ring;
    // stopping one earlier would leave a gap for balls to escape through. An edge is used because
    // a circle collider would be solid and push the balls out. The radius is 3.1 - 0.12 = 2.98.
    for (int i = 0; i <= Segments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * float(i) / Segments;
        wall.push_back({std::cos(a) * (DomeRadius - 0.12f), std::sin(a) * (DomeRadius - 0.12f)});
    }
    dome->AddComponent<EdgeCollider2D>(wall);
    for (int i = 0; i < 11; ++i) {
        // Cycles through the enum values 0 to 3, which must all remain valid balls with a picture.
        auto ball = BallSprite(i % 4);
        float a = float(i) * 2.4f;
        // Spreads the balls on three distances, about 0.53, 1.07 and 1.6, while each starts 0.25
        // higher than the one before, from y 1.5 to 4.0. Ball 10, for example, starts near (0.45,
        // 4.0). No centre is further than about 2.1 from the dome's middle, inside the wall; more
        // balls would carry on upwards and finally start outside it.
        Vector2 p{DomeCentre.x + std::cos(a) * 1.6f * float(i % 3 + 1) / 3,
                  DomeCentre.y - 1.2f + 0.25f * float(i)};
        GameObject* o = Sprited(world, "ChainBall", machine, BallArt::Picture(ball), p, 1.25f, 3);
        // Since the push follows the ball's own right-hand side, different starting angles send
        // the balls different ways.
        o->transform.SetLocalEulerAngles({0, 0, float(i) * 47});
        auto* body = o->AddComponent<Rigidbody2D>();
        body->SetGravityScale(1);
        o->AddComponent<CircleCollider2D>(0.3f);
        // 12, 16 or 20, so that they don't all move at one pace.
        o->AddComponent<ChainBallBase>()->thrust = 12 + float(i % 3) * 4;
    }
    Sprited(world, "Dome", machine, Dome(), DomeCentre, 1, 8);
}

// The capsule that comes out, pushed by the arm's effector along the tray.
AreaEffector2D* BuildChute(World& world, GameObject* machine) {
    GameObject* ledge = world.CreateObject("Ledge", machine);
    // The ledge's top is at -3.5 + 0.1 = -3.4 and the capsule's collider reaches down to -2.9 -
    // 0.48 = -3.38, so it starts just above the ledge without overlapping it.
    ledge->transform.SetLocalPosition({CapsuleStart.x, CapsuleStart.y - 0.6f, 0});
    ledge->transform.SetLocalScale({1, 1, 1});
    ledge->AddComponent<BoxCollider2D>(Vector2{2.4f, 0.2f});
    GameObject* capsule = Sprited(world, "Capsule", machine, Capsule(), CapsuleStart, 1, 5);
    capsule->AddComponent<Rigidbody2D>();
    capsule->AddComponent<CircleCollider2D>(0.48f);
    GameObject* arm = world.CreateObject("ArmEffector", machine);
    arm->transform.SetLocalPosition({CapsuleStart.x, CapsuleStart.y, 0});
    // A trigger, so that the area covers the capsule without colliding with it.
    arm->AddComponent<BoxCollider2D>(Vector2{1.6f, 1.4f})->SetIsTrigger(true);
    auto* effector = arm->AddComponent<AreaEffector2D>();
    // To the right and slightly up: 60 at 25 degrees is about 54 sideways and 25 upwards.
    effector->forceAngle = 25;
    effector->forceMagnitude = 60;
    // Off at the start, or the capsule would be pushed from the ledge as soon as the scene opens.
    // The effector is returned so that the button can be given it.
    effector->SetEnabled(false);
    // The tray the capsule rolls into.
    GameObject* tray = world.CreateObject("Tray", machine);
    tray->transform.SetLocalPosition({0, -5.0f, 0});
    tray->AddComponent<BoxCollider2D>(Vector2{7.6f, 0.3f});
    // Walls at both ends keep the capsule from rolling off the tray; they stand from y -6 to 0,
    // higher than the ledge it comes from.
    for (float x : {-3.75f, 3.75f}) {
        GameObject* side = world.CreateObject("TraySide", machine);
        side->transform.SetLocalPosition({x, -3, 0});
        side->AddComponent<BoxCollider2D>(Vector2{0.2f, 6});
    }
    return effector;
}

GoodiesButton* BuildBigButton(World& world, GameObject* machine, AreaEffector2D* effector) {
    GameObject* b = Sprited(world, "BigButton", machine, BigButton(false), ButtonPos, 1, 10);
    // An empty object that only holds the pressed pose: 0.12 lower, a little wider and flatter.
    GameObject* pressed = world.CreateObject("BigButtonPressed", machine);
    pressed->transform.SetLocalPosition({ButtonPos.x, ButtonPos.y - 0.12f, 0});
    pressed->transform.SetLocalScale({1.04f, 0.9f, 1});
    auto* button = b->AddComponent<GoodiesButton>();
    button->SpriteRenderer = b->GetComponent<SpriteRenderer>();
    button->Pressed = BigButton(true);
    button->PressedTime = 0.35f;
    button->PressedTransform = pressed;
    button->ArmEffector = effector;
    auto* sound = b->AddComponent<AudioSource>();
    sound->clip = RallySounds::Bump();
    // The sound belongs to the press and must not play when the scene opens.
    sound->playOnAwake = false;
    button->ButtonSound = sound;
    return button;
}

// The show stands outside the machine object, so hiding the machine leaves it alone. "Arm",
// "PrizeChooser/Reveal" and "Yellow" are the paths used in ShowController; a renamed or moved
// object would no longer be animated.
void BuildShow(World& world, SceneLoader* loader) {
    GameObject* show = world.CreateObject("Show");
    show->transform.SetLocalPosition({0, ShowY, 0});
    Sprited(world, "Arm", show, Claw(), {0, -5.1f}, 1, 6);

    GameObject* chooser = world.CreateObject("PrizeChooser", show);
    // World y 11.2 - 8.6 = 2.6, close to the dome's middle. The reveal's orders from 19 up put it
    // over the glass and the button.
    chooser->transform.SetLocalPosition({0, -8.6f, 0});
    GameObject* reveal = world.CreateObject("Reveal", chooser);
    Sprited(world, "RevealCard", reveal, RevealCard(), {0, 0.25f}, 1, 19);
    Sprited(world, "Glow", reveal, MenuArt::Glow(), {0, 0.2f}, 3.2f, 20)
        ->GetComponent<SpriteRenderer>()
        ->color = Color::Rgb(0xFEF08A, 0.9f);
    // No sprite here and an empty name below: the givers hold the prizes' pictures and names and
    // point to these two.
    GameObject* picture = Sprited(world, "PrizePicture", reveal, nullptr, {0, 0.2f}, 2.2f, 21);
    Text* name = Caption(world, "PrizeName", reveal, {0, -1.3f}, "", 60, Ink);
    Caption(world, "YouWon", reveal, {0, 1.8f}, "YOU WON", 60, Yellow);
    // The idle clip has no key for the reveal, so it has to start hidden here.
    reveal->SetActive(false);
    chooser->AddComponent<PrizeChooser>();

    // A sibling of the chooser and not a child of the reveal, so the givers stay active while the
    // reveal is hidden.
    GameObject* givers = world.CreateObject("PrizeGivers", show);
    // One giver per enum value, all pointing at the same caption and picture. A new ball or bat
    // gets its giver here without further changes, as long as the art has a picture and a name for
    // it.
    for (BallSprite ball : EnumValues<BallSprite>()) {
        auto* g = world.CreateObject("Give" + ToString(ball), givers)->AddComponent<BallPrizeGiver>();
        g->BallSprite = ball;
        g->Sprite = BallArt::Picture(ball);
        g->Name = BallArt::DisplayName(ball);
        g->Text = name;
        g->SpriteRenderer = picture->GetComponent<SpriteRenderer>();
    }
    for (BatSprite bat : EnumValues<BatSprite>()) {
        auto* g = world.CreateObject("Give" + ToString(bat), givers)->AddComponent<BatPrizeGiver>();
        g->BatSprite = bat;
        g->Sprite = BatArt::Icon(bat);
        g->Name = BatArt::DisplayName(bat);
        g->Text = name;
        g->SpriteRenderer = picture->GetComponent<SpriteRenderer>();
    }

    // Minus ShowY cancels the parent's height and centres the card on the world's origin. The
    // scale given here is also the one its clip ends on: about 13 by 23 units.
    GameObject* yellow = Sprited(world, "Yellow", show, YellowCard(), {0, -ShowY}, 1.2f, 0);
    auto* r = yellow->GetComponent<SpriteRenderer>();
    // The whole layer lies over the machine, so order 0 is enough for the card, with the glow at 1
    // and the large picture at 2 on top of it.
    r->sortingLayer = SortingLayer::Foreground;
    r->color = Yellow;
    Caption(world, "Enjoy", yellow, {0, 4.6f}, "ENJOY IT!", 110, Color::Rgb(0x7C2D12))->gameObject();
    // The prize itself, large, with its name: what the gear screen then opens on.
    GameObject* glow = Sprited(world, "WonGlow", yellow, MenuArt::Glow(), {0, 0.9f}, 7.0f, 1);
    GameObject* won = Sprited(world, "WonPicture", yellow, nullptr, {0, 0.9f}, 5.5f, 2);
    for (GameObject* o : {glow, won})
        o->GetComponent<SpriteRenderer>()->sortingLayer = SortingLayer::Foreground; // over the yellow
    Text* wonName = Caption(world, "WonName", yellow, {0, -2.6f}, "", 84, Color::Rgb(0x7C2D12));
    // Links the reveal's small picture and caption to the large ones on the card. It sits on the
    // show because the card is inactive until the end.
    auto* showcase = show->AddComponent<WonPrizeShowcase>();
    showcase->FromPicture = picture->GetComponent<SpriteRenderer>();
    showcase->FromName = name;
    showcase->Picture = won->GetComponent<SpriteRenderer>();
    showcase->Name = wonName;
    yellow->AddComponent<YellowScreen>()->SceneLoader = loader;
    yellow->AddComponent<Animator>(YellowController());
    // Must start off: the idle clip doesn't key it, and the card's own clip, which ends in the
    // scene change, is meant to run only once the show turns it on.
    yellow->SetActive(false);

    show->AddComponent<BallChain>();
    show->AddComponent<Animator>(ShowController());
}
} // namespace

void BuildGoodiesMachineScene(World& world) {
    GameObject* setup = world.CreateObject("Setup");
    setup->AddComponent<ResetTimeScale>();
    setup->AddComponent<limitFramerate>();
    BuildMenuCamera(world, Palette::MenuAmber);
    GameObject* bg = Sprited(world, "Background", nullptr,
                             MenuArt::Backdrop(Color::Rgb(0xFCD34D), Color::Rgb(0xEA580C)), {0, 0}, 1, 0);
    // Replaces the z of 0 that Sprited sets, moving the backdrop away from the plane of the
    // machine.
    bg->transform.SetLocalPosition({0, 0, 5});
    bg->GetComponent<SpriteRenderer>()->sortingLayer = SortingLayer::Background;

    // Comes before the show and the back key, which both need its scene loader.
    SceneFlowParts flow = BuildSceneFlow(world);
    BuildBannerHider(world);
    // One parent for cabinet, dome, chute and button, so that a single HideOnYellowScreen covers
    // them all.
    GameObject* machine = world.CreateObject("Machine");
    machine->AddComponent<HideOnYellowScreen>();
    BuildMachine(world, machine);
    AreaEffector2D* effector = BuildChute(world, machine);
    GoodiesButton* button = BuildBigButton(world, machine, effector);
    BuildShow(world, flow.sceneLoader);

    GameObject* canvas = BuildMenuCanvas(world)->gameObject();
    // A band behind the title, from which the claw hangs instead of crossing the words.
    Image* band = UiFactory::CreateImage("TitleBackdrop", canvas, {0, 0}, {0, 250}, nullptr, Color::Rgb(0xD97706));
    // Anchored to both top corners, the band is as wide as the canvas, and its width of 0 means
    // nothing added to that; with the pivot at the top its 250 hang down from the edge. The
    // position is set last, as it is measured from the anchors and pivot.
    band->rectTransform()->anchorMin = {0, 1};
    band->rectTransform()->anchorMax = {1, 1};
    band->rectTransform()->pivot = {0.5f, 1};
    band->rectTransform()->SetAnchoredPosition({0, 0});
    // Decoration only, so it must not catch taps.
    band->raycastTarget = false;
    band->gameObject()->AddComponent<HideOnYellowScreen>();
    Text* title = UiFactory::CreateText("Title", canvas, {0, 830}, {1060, 160}, "GOODIES MACHINE", 92, Ink);
    title->fontStyle = FontStyle::Bold;
    title->horizontalOverflow = HorizontalWrapMode::Overflow;
    title->gameObject()->AddComponent<HideOnYellowScreen>();
    // Fully transparent but still a tap target, and at 320 by 280 a generous one. The shared name
    // constant lets other code find it.
    Button* invisible =
        UiFactory::CreateButton(ObjectNames::GoodiesInvisbleButton, canvas, CanvasPointOf(ButtonPos),
                                {320, 280}, nullptr, Color(1, 1, 1, 0));
    auto* press = invisible->gameObject()->AddComponent<GoodiesInvisbleButton>();
    press->GoodiesButton = button;
    // Capturing the raw pointer works because the component lives on the same object as the button
    // that calls it.
    invisible->onClick.Subscribe([press] { press->OnClick(); });
    // The call to press goes with the invisible button.
    Text* hint = UiFactory::CreateText("PressCaption", invisible->gameObject(), {0, -110}, {400, 90},
                                       "PRESS!", 70, Yellow);
    hint->fontStyle = FontStyle::Bold;
    BuildScreenBackKey(world, flow.sceneLoader);
}
