/*
 * Assembles the home screen from world-space scenery and figures, a canvas with the title and
 * level, looping music and the buttons that lead to the other scenes. BuildSplashScene runs its
 * steps in the order of their needs: the layout supplies the canvases for texts and button labels,
 * the scene flow supplies the loader and the fade-out object, and the menu input is handed to the
 * buttons. The animator controllers are built once in function-local statics and reused whenever
 * the scene is built again. A start button receives the music's animator, so that its trigger can
 * move the music from playing to fading.
 */
#include "scenes/SplashScene.h"

#include "app/FadeLevel.h"
#include "app/FirstTimeChecker.h"
#include "app/HideOnFirstTime.h"
#include "app/ResetTimeScale.h"
#include "app/SceneLoader.h"
#include "app/ShowOnFirstTime.h"
#include "app/SplashPlayer.h"
#include "app/StartGameButton.h"
#include "app/limitFramerate.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "revive/PowerUps.h"
#include "scenes/AvatarFigure.h"
#include "scenes/BossButtonBuilder.h"
#include "scenes/GearDressingBuilder.h"
#include "scenes/GoodiesScene.h"
#include "scenes/HomeLayoutBuilder.h"
#include "scenes/HomeScreenExtrasBuilder.h"
#include "scenes/LeaderboardScene.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuSounds.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "scenes/SceneFlowBuilder.h"
#include "scenes/UnlockAnnouncementBuilder.h"
#include "scenes/art/RallyArt.h"
#include "scoring/LevelBar.h"
#include "scoring/LevelBarLabel.h"

#include <memory>

namespace {
// World height of the ground line, 3 units above the lower edge of the camera's view at -9.6.
// Scenery and figures are placed relative to it.
constexpr float GroundTop = -6.6f;
constexpr float FigureScale = 1.9f; // its bat stays under the boss button
constexpr float FigureHalfHeight = 0.9f; // of the character at scale 1, from its root to its feet
// In canvas units; shared by the bar's background, its fill and its text so that the three cover
// the same area.
constexpr Vector2 BarSize{760, 64};

// The paths are relative to the object that carries the Animator, so the figure needs a child
// named "figure" with a "shoulder" below it.
std::shared_ptr<const AnimatorController> IdleController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = AnimationClip::Make("splash_idle", 1.6f, true);
        // The scale keys carry FigureScale because the curve replaces the child's own scale; keys
        // around 1 would shrink the character to its unscaled size. At 0.8 s they give 1.938 wide
        // by 1.862 high. The first and last keys are equal in all three curves, so the loop has no
        // jump.
        clip->Position("figure", {{0, {0, 0}}, {0.8f, {0, 0.12f}}, {1.6f, {0, 0}}}, KeyInterpolation::Smooth)
            .Scale("figure",
                   {{0, {FigureScale, FigureScale}},
                    {0.8f, {FigureScale * 1.02f, FigureScale * 0.98f}},
                    {1.6f, {FigureScale, FigureScale}}},
                   KeyInterpolation::Smooth)
            .RotationZ("figure/shoulder", {{0, 35}, {0.8f, 42}, {1.6f, 35}},
                       KeyInterpolation::Smooth); // bat on the shoulder
        auto c = AnimatorController::Make("splash_idle");
        c->AddLayer("Base Layer").AddState("idle", clip).Loop(true);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// The ball goes back and forth between the character and the wall.
std::shared_ptr<const AnimatorController> RallyBallController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = AnimationClip::Make("splash_ball", 2.0f, true);
        // The empty path means the animated object itself. The last position equals the first, and
        // -720 degrees are two whole turns, so the ball passes from the end of the loop to its
        // start without a visible break.
        clip->Position("",
                       {{0, {-0.6f, -2.6f}},
                        {0.5f, {1.0f, -1.9f}},
                        {1.0f, {2.55f, -3.0f}},
                        {1.5f, {1.0f, -2.2f}},
                        {2.0f, {-0.6f, -2.6f}}},
                       KeyInterpolation::Smooth)
            .RotationZ("", {{0, 0}, {2.0f, -720}});
        auto c = AnimatorController::Make("splash_ball");
        c->AddLayer("Base Layer").AddState("fly", clip).Loop(true);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// Fills the level bar from empty to full; LevelBar holds it at the player's place.
std::shared_ptr<const AnimatorController> LevelBarController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = AnimationClip::Make("level_bar_fill", 1.5f);
        // The path must match the name of the child made in BuildLevel. Only x changes; y stays at
        // 1 so that the bar keeps its height.
        clip->Scale("Fill", {{0, {0, 1}}, {1.5f, {1, 1}}});
        auto c = AnimatorController::Make("level_bar");
        c->AddLayer("Base Layer").AddState("bar", clip);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// The home music plays until a start button sets "music_fade_out".
std::shared_ptr<const AnimatorController> MusicController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        // Registered before the clips below refer to the property by name. As part of the static's
        // initializer it runs once, with the first build of the controller.
        FadeLevel::RegisterProperty();
        auto playing = AnimationClip::Make("music_playing", 1, true);
        playing->Curve("", FadeLevel::ValueProperty, {{0, 1}, {1, 1}});
        auto fading = AnimationClip::Make("music_fade_out", 0.6f);
        fading->Curve("", FadeLevel::ValueProperty, {{0, 1}, {0.6f, 0}});
        auto c = AnimatorController::Make("home_music");
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("playing", playing).Loop(true);
        // Neither looped nor given a transition out, so once the fade has started the music does
        // not come back in this scene.
        layer.AddState("fade_out", fading);
        layer.AddTransition("playing", "fade_out").OnTrigger(StartGameButton::MusicFadeOutTrigger);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// Creates a sprite object without a parent, so the local position and scale set here are also its
// world values. It returns the object so that callers can add components or adjust the renderer.
GameObject* Sprited(World& w, const char* name, const Sprite* s, Vector3 pos, Vector2 scale, int layer,
                    int order) {
    GameObject* o = w.CreateObject(name);
    o->transform.SetLocalPosition(pos);
    o->transform.SetLocalScale({scale.x, scale.y, 1});
    auto* r = o->AddComponent<SpriteRenderer>(s);
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return o;
}

void BuildScenery(World& world) {
    // Wide enough for a landscape window too.
    Sprited(world, "Background", MenuArt::Backdrop(Color::Rgb(0x38bdf8), Color::Rgb(0x1e3a8a)), {0, 0, 5},
            {3, 1}, SortingLayer::Background, 0);
    Sprited(world, "Sun", MenuArt::Glow(), {-3.2f, 6.4f, 4}, {3.5f, 3.5f}, SortingLayer::Background, 1)
        ->GetComponent<SpriteRenderer>()
        ->color = Color::Rgb(0xfef08a, 0.8f);
    // Ground and wall are offset from GroundTop, which puts them at -8.1 and -3.8, so changing
    // that constant moves both. The ball's path in RallyBallController uses fixed heights and
    // would not follow.
    Sprited(world, ObjectNames::Ground, MenuArt::Ground(), {0, GroundTop - 1.5f, 1}, {3, 1},
            SortingLayer::Default, 0);
    Sprited(world, "Wall", MenuArt::Wall(), {3.9f, GroundTop + 2.8f, 0}, {1, 1}, SortingLayer::Default, 1);
    // Placed on the first key of the ball's clip, so it does not jump when the animator takes
    // over. Order 12 draws it in front of the wall's 1.
    GameObject* ball =
        Sprited(world, "Ball", RallyArt::Ball(), {-0.6f, -2.6f, 0}, {1.4f, 1.4f}, SortingLayer::Default, 12);
    ball->AddComponent<Animator>(RallyBallController());
}

// Every avatar that has a look gets a figure; only the chosen one stays.
void BuildCharacters(World& world) {
    // All figures stand on the same spot, so they would overlap if SplashPlayer, which is told the
    // avatar of its figure, did not leave just the chosen one.
    for (PlayerAvatar avatar : AvatarsWithLooks(world)) {
        GameObject* figure =
            BuildAvatarFigure(world, avatar, nullptr, {.withBat = true, .scale = FigureScale});
        // An avatar whose figure could not be built is skipped, and the others still get theirs.
        if (!figure) continue;
        // The root is raised by the scaled distance to the feet so that these touch the ground:
        // -6.6 + 0.9 * 1.9 = -4.89. The idle clip moves the child "figure" and not this root, so
        // the position set here is kept.
        figure->transform.SetLocalPosition({-2.7f, GroundTop + FigureHalfHeight * FigureScale, 0});
        figure->AddComponent<SplashPlayer>()->PlayerAvatar = avatar;
        AddFreeBat(figure);
        figure->AddComponent<Animator>(IdleController());
    }
}

// "LVL n" and the bar "Score: total/next" under the title; hidden on the very first run.
void BuildLevel(GameObject* canvas) {
    RectTransform* group = UiFactory::CreateRect("Level", canvas, {0, 500}, {1000, 220});
    GameObject* g = group->gameObject();
    // On the group rather than on its parts, so that label and bar disappear together.
    g->AddComponent<HideOnFirstTime>();

    Text* label =
        UiFactory::CreateText("LevelLabel", g, {0, 60}, {600, 90}, "LVL 1", 72, Color::Rgb(0xfef08a));
    label->fontStyle = FontStyle::Bold;
    g->AddComponent<LevelBarLabel>()->Text = label;

    Image* back =
        UiFactory::CreateImage("LevelBar", g, {0, -40}, BarSize, nullptr, Color::Rgb(0x0f172a, 0.55f));
    // The bar is only for show; its images are taken out of hit testing so they do not catch
    // touches.
    back->raycastTarget = false;
    GameObject* bar = back->gameObject();
    Image* fill =
        UiFactory::CreateImage("Fill", bar, {-BarSize.x / 2, 0}, BarSize, nullptr, Palette::MenuGreen);
    fill->raycastTarget = false;
    // With the pivot on the left edge and the position at -380, half of 760, scaling x from 0 to 1
    // grows the fill to the right up to 380. A centred pivot would make it grow to both sides.
    fill->rectTransform()->pivot = {0, 0.5f};
    // Starts empty, matching the clip's first key, so that no full bar is seen before the
    // animation begins.
    fill->transform().SetLocalScale({0, 1, 1});
    Image* edge = UiFactory::CreateImage("BarEdge", bar, {BarSize.x * 0.4f, 0}, {120, 120}, MenuArt::Glow(),
                                         Color::Rgb(0xfef08a, 0.9f));
    edge->raycastTarget = false;
    edge->gameObject()->SetActive(false);
    // Created after the fill and the glow so that the text is drawn over both.
    Text* barText = UiFactory::CreateText("BarText", bar, {0, 0}, {BarSize.x, BarSize.y}, "Score: 0/150", 44,
                                          Color::white());
    barText->fontStyle = FontStyle::Bold;

    // The animator belongs on the bar itself, because the clip's path "Fill" names a direct child
    // of the animated object.
    bar->AddComponent<Animator>(LevelBarController());
    auto* levelBar = bar->AddComponent<LevelBar>();
    levelBar->BarText = barText;
    levelBar->BarEdge = edge->gameObject();
}
} // namespace

void BuildSplashScene(World& world) {
    GameObject* setup = world.CreateObject("Setup");
    setup->AddComponent<ResetTimeScale>();
    setup->AddComponent<limitFramerate>();
    world.CreateObject("PowerUps")->AddComponent<PowerUps>();
    world.CreateObject("FirstTimeChecker")->AddComponent<FirstTimeChecker>();

    Camera* camera = BuildMenuCamera(world, Color::Rgb(0x1e3a8a));
    BuildScenery(world);
    BuildGearDressing(world);
    BuildCharacters(world);

    HomeLayout layout = BuildHomeLayout(world, BuildMenuCanvas(world));
    GameObject* canvas = layout.content;
    // Made before the title so that it is drawn behind it, and shifted by 8 units to the right and
    // 8 down. Text and font size must stay the same as the title's.
    Text* shadow = UiFactory::CreateText("TitleShadow", canvas, {8, 742}, {1060, 220}, "SMASHWALL", 132,
                                         Color::Rgb(0x1e1b4b, 0.6f));
    shadow->fontStyle = FontStyle::Bold;
    Text* title =
        UiFactory::CreateText("Title", canvas, {0, 750}, {1060, 220}, "SMASHWALL", 132, Color::white());
    title->fontStyle = FontStyle::Bold;
    for (Text* t : {shadow, title})
        t->horizontalOverflow = HorizontalWrapMode::Overflow;
    BuildLevel(canvas);

    GameObject* music = world.CreateObject("Music");
    auto* source = music->AddComponent<AudioSource>();
    source->clip = MenuSounds::HomeMusic();
    source->loop = true;
    source->playOnAwake = true;
    // FadeLevel and the Animator share this object because the music curves use the empty path,
    // which finds the property only on the animated object itself.
    music->AddComponent<FadeLevel>()->fullVolume = 0.5f;
    Animator* musicFade = music->AddComponent<Animator>(MusicController());

    SceneFlowParts flow = BuildSceneFlow(world);
    InputHandler* input = BuildMenuInput(world);
    // The settings panel is built while the arguments are evaluated, thus before the extras, which
    // need its sound slot.
    BuildHomeScreenExtras(world, BuildSettingsPanel(world, layout, input).soundSlot, flow.sceneLoader);

    // One row for each start button. Both rows run through the same loop and differ only in their
    // look and in singlePlayer, which is passed on to StartGameButton.
    struct StartLook {
        const char* name;
        Vector2 position;
        Vector2 size;
        Color color;
        const char* label;
        int fontSize;
        bool singlePlayer;
    };
    for (const StartLook& s :
         {StartLook{ObjectNames::PlayButton, {0, 2.0f}, {6.2f, 1.9f}, Palette::MenuGreen, "PLAY", 96, true},
          StartLook{
              "TwoPlayersButton", {0, 0.2f}, {6.2f, 1.5f}, Palette::MenuIndigo, "2 PLAYERS", 72, false}}) {
        // Position and size are in world units, while the label goes on the controls canvas. The
        // play button covers heights 1.05 to 2.95 and the other one -0.55 to 0.95, which leaves a
        // gap of only 0.1 between them.
        WorldButton b = BuildWorldButton(world, layout.controls, s.name, s.position, s.size, s.color, s.label,
                                         s.fontSize);
        auto* start = b.object->AddComponent<StartGameButton>();
        start->InputHandler = input;
        start->BoxCollider2D = b.box;
        start->IsSinglePlayer = s.singlePlayer;
        // BuildSceneFlow was called without options, so the loader also uses its default fade
        // time. If a fadeOutTime is ever passed there, this value has to change with it.
        start->FaderTime = SceneLoader::DefaultFadeOutTime;
        start->MusicFadeOut = musicFade;
        start->FadeOutObj = flow.fadeOut;
    }

    BuildLeaderboardButton(world, layout.controls, input, flow.fadeOut);
    BuildGoodiesButton(world, layout.controls, input, flow.fadeOut);
    // CanvasPointOf turns the world point into canvas units at 100 to one, here (0, -160).
    BuildBossHome(world, layout.controls, CanvasPointOf({0, -1.6f}), flow.sceneLoader);
    // Between the start buttons and the character's cap.
    if (GameObject* boss = layout.controls->FindChild("BossButtons"))
        boss->transform.SetLocalScale({0.85f, 0.85f, 1});

    // First run: a tapping finger points at the play button.
    Image* tapHint = UiFactory::CreateImage("FirstRunHint", canvas, CanvasPointOf({3.6f, 1.5f}), {200, 200},
                                            RallyArt::TapIcon());
    tapHint->raycastTarget = false;
    // Only the image is switched off. The object stays active, so ShowOnFirstTime can run and
    // switch the image on.
    tapHint->SetEnabled(false);
    tapHint->gameObject()->AddComponent<ShowOnFirstTime>();

    BuildPowerUpDisplay(world, layout, camera, flow.sceneLoader);
    // Has to come after BuildCharacters, because it searches the world for the SplashPlayer
    // figures to hang its glows on.
    BuildUnlockAnnouncement(world, canvas, input);
}
