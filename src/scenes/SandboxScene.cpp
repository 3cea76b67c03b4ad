/*
 * Fills a world with a camera, sprites drawn in code, a bouncing ball and a canvas with two texts
 * and a button. Two small behaviours keep it moving: one sets the ball's height from the clock,
 * the other reads the touches every frame and rewrites a text. The button recolours the ball
 * through a captured renderer pointer, so the ball is made before the button and has to outlive
 * its clicks.
 */
#include "scenes/SandboxScene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scenes/ObjectNames.h"

#include <cmath>
#include <string>

namespace {
// Bobs the ball so that a window run visibly moves.
class SandboxBob : public Behaviour {
    SMASHWALL_COMPONENT(SandboxBob)
  public:
    // Height at Start, taken as the floor of the bounce, so the object must be in place before its
    // first frame.
    float baseY = 0;
    void Start() override { baseY = transform().localPosition().y; }
    void Update() override {
        Vector3 p = transform().localPosition();
        // The height is computed from baseY and not added up, so it cannot drift. The absolute
        // sine gives a bounce every pi / 2.5 = 1.26 s, and the ball placed at -5.5 moves between
        // -5.5 and -4.
        p.y = baseY + 1.5f * std::fabs(std::sin(Time::time() * 2.5f));
        transform().SetLocalPosition(p);
        transform().Rotate({0, 0, -120 * Time::deltaTime()});
    }
};

// Counts the taps that begin anywhere on the screen.
class SandboxTapCounter : public Behaviour {
    SMASHWALL_COMPONENT(SandboxTapCounter)
  public:
    Text* label = nullptr;
    int taps = 0;
    void Update() override {
        // A touch is in the Began phase when it lands, so holding a finger down counts once, and
        // two fingers landing together count twice. The UI is not consulted, so taps on the button
        // count too. With no label, nothing is counted.
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began && label) label->text = "Taps: " + std::to_string(++taps);
    }
};

GameObject* Sprited(World& w, const std::string& name, const Sprite* s, Vector3 pos, int order) {
    GameObject* o = w.CreateObject(name);
    o->transform.SetLocalPosition(pos);
    o->AddComponent<SpriteRenderer>(s)->sortingOrder = order;
    return o;
}
} // namespace

void BuildSandboxScene(World& world) {
    GameObject* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform.SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    // Half the visible height: 19.2 units in all. The sky's 192 pixels at 10 per unit are just as
    // tall, and its 10.8 units of width fill a 9:16 screen.
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Color::Rgb(0x1b2a41);

    const Sprite* sky = Sprite::Create(
        "sandbox_sky",
        SpriteRecipe(108, 192).Gradient(0, 0, 108, 192, Color::Rgb(0x2e86de), Color::Rgb(0x0b1d3a)), 10);
    const Sprite* ground = Sprite::Create("sandbox_ground",
                                          SpriteRecipe(256, 64)
                                              .Rect(0, 0, 256, 64, Color::Rgb(0x3d7a3a))
                                              .Rect(0, 52, 256, 12, Color::Rgb(0x6ab04c)),
                                          100);
    // The stripe makes the spin visible; the round gradient alone would look the same at every
    // angle.
    const Sprite* ball =
        Sprite::Create("sandbox_ball",
                       SpriteRecipe(64, 64)
                           .RadialGradient(32, 32, 30, Color::Rgb(0xffffff), Color::Rgb(0xc8d6e5))
                           .Line({14, 32}, {50, 32}, 3, Color::Rgb(0xee5253)),
                       100);
    const Sprite* wall = Sprite::Create("sandbox_wall",
                                        SpriteRecipe(64, 256)
                                            .RoundedRect(0, 0, 64, 256, 10, Color::Rgb(0x8e5b3a))
                                            .Rect(6, 60, 52, 6, Color::Rgb(0x5d3a22))
                                            .Rect(6, 130, 52, 6, Color::Rgb(0x5d3a22))
                                            .Rect(6, 200, 52, 6, Color::Rgb(0x5d3a22)),
                                        100);
    const Sprite* hero = Sprite::Create("sandbox_hero",
                                        SpriteRecipe(80, 140)
                                            .RoundedRect(15, 0, 50, 90, 18, Color::Rgb(0xff9f43))
                                            .Circle(40, 110, 28, Color::Rgb(0xffd8a8))
                                            .Circle(50, 116, 4, Color::black())
                                            .Polygon({{10, 128}, {70, 128}, {40, 140}}, Color::Rgb(0x10ac84)),
                                        100);
    const Sprite* button = Sprite::Create(
        "sandbox_button", SpriteRecipe(200, 80).RoundedRect(0, 0, 200, 80, 24, Color::white()), 100);

    GameObject* bg = Sprited(world, "Background", sky, {0, 0, 5}, 0);
    bg->GetComponent<SpriteRenderer>()->sortingLayer = SortingLayer::Background;
    // The ground is 0.64 * 3.2 = 2.05 units tall around -8.6, so its top is near -7.58. The wall
    // (3.84 tall at -5.66) and the hero (2.1 tall at -6.53) have their lower edges at that height;
    // changing a scale means moving the object too.
    Sprited(world, ObjectNames::Ground, ground, {0, -8.6f, 0}, 1)->transform.SetLocalScale({4.5f, 3.2f, 1});
    Sprited(world, "Wall", wall, {3.8f, -5.66f, 0}, 2)->transform.SetLocalScale({1.5f, 1.5f, 1});
    Sprited(world, "Hero", hero, {-3.5f, -6.53f, 0}, 3)->transform.SetLocalScale({1.5f, 1.5f, 1});
    GameObject* ballObj = Sprited(world, "Ball", ball, {0, -5.5f, 0}, 4);
    ballObj->AddComponent<SandboxBob>();

    Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
    GameObject* c = canvas->gameObject();
    Text* title = UiFactory::CreateText("Title", c, {0, -160}, {1000, 200}, "SMASHWALL", 120, Color::white());
    title->fontStyle = FontStyle::Bold;
    // Anchored to the top centre, the offset set next counts down from the screen's top edge and
    // replaces the position given at creation.
    title->rectTransform()->AnchorAt({0.5f, 1});
    title->rectTransform()->SetAnchoredPosition({0, -120});
    Text* taps = UiFactory::CreateText("Taps", c, {0, 0}, {900, 160}, "Tap anywhere\nor press Space", 56,
                                       Color::Rgb(0xdfe6e9));
    taps->rectTransform()->AnchorAt({0.5f, 1});
    taps->rectTransform()->SetAnchoredPosition({0, -330});
    Button* b = UiFactory::CreateButton("Button", c, {0, 0}, {420, 150}, button, Color::Rgb(0xfeca57),
                                        "TAP ME", 60, Color::Rgb(0x222f3e));
    b->rectTransform()->AnchorAt({0.5f, 0.5f});
    b->rectTransform()->SetAnchoredPosition({0, 250});
    auto* ballRenderer = ballObj->GetComponent<SpriteRenderer>();
    b->onClick.Subscribe([ballRenderer, n = 0]() mutable {
        static const Color colours[] = {Color::white(), Color::Rgb(0xff6b6b), Color::Rgb(0x48dbfb),
                                        Color::Rgb(0x1dd1a1)};
        // `n` lives in the handler and is raised before use, so the first click picks entry 1 and
        // the fourth wraps round to white.
        ballRenderer->color = colours[++n % 4];
    });
    world.CreateObject("Tap Counter")->AddComponent<SandboxTapCounter>()->label = taps;
    UiFactory::CreateEventSystem(world);
}
