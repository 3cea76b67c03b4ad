/*
 * Assembles the home screen around the menu canvas: its frame, the balls of the power-ups and the
 * settings panel. BuildHomeLayout has to run first, because the other two builders hang their slot
 * and gear button under the content object it returns. Movement comes from animator controllers
 * that are built once and shared; their clips find targets by child name, so an object renamed
 * here must be renamed in its clip too. The ball and gear sprites are drawn in code on first use
 * and afterwards found by name.
 */
#include "scenes/HomeLayoutBuilder.h"

#include "app/BackKeyTarget.h"
#include "app/MenuInAnimationDone.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rally/InputHandler.h"
#include "revive/PowerUpBall3D.h"
#include "revive/PowerUpCountdown.h"
#include "revive/PowerUpTextSelector.h"
#include "revive/PowerupMaterialSelector.h"
#include "scenes/MenuArt.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "services/ConsentSwitch.h"
#include "services/MainScreenBannerAnalyticsEvents.h"
#include "ui/MoveBallToPlaceAndShowAfterMenuIn.h"
#include "ui/PushAboveBanner.h"
#include "ui/ScreenSpaceOverlayVisibilityChecker.h"
#include "ui/ShrinkCanvasUntilFullyVisible.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// The part of the menu that must be seen whole: the title down to the lowest start button, a little
// narrower than the reference width so that a 9:16 screen needs no shrink.
constexpr Vector2 MarkerCentre{0, 370};
// Around y 370 this spans 370 - 510 = -140 up to 880, and the 1060 width leaves 10 units free on
// each side of the 1080 reference. A start button moved below -140 would leave the area that is
// checked.
constexpr Vector2 MarkerSize{1060, 1020};
// On the 1920-high reference the bottom edge is y -960, so a 150-high banner ends at -810, about
// 25 units below this line and already more than BannerGap. Update it when the lowest button
// moves, since the push is measured from here and not from the buttons.
constexpr float ControlsBottomY = -785; // under the lowest button (the leaderboard)
constexpr float BannerHeight = 150;     // the standard banner strip of a 1080-pixel-wide phone
constexpr float BannerGap = 20;         // pixels between the controls and the banner
constexpr float ShrinkDelay = 0.1f;

constexpr Vector2 PowerUpSlot{-390, 358};
// Set on each ball's root, so it also enlarges the name and countdown that hang below it.
constexpr float PowerUpBallScale = 1.15f;

// The static local is filled on the first call, so later menus get the same controller instead of
// building another.
std::shared_ptr<const AnimatorController> MenuInController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = AnimationClip::Make("menu_in", 0.45f);
        // Overshoots to 1.03 at 0.3 s and settles at exactly 1, so the layout ends at its true
        // size. The last key, the event and the clip length are all 0.45 s and have to change
        // together, or the end would be announced too early or not at all.
        clip->Scale("Content", {{0, {0.86f, 0.86f}}, {0.3f, {1.03f, 1.03f}}, {0.45f, {1, 1}}},
                    KeyInterpolation::Smooth)
            .Event(0.45f, "FireEvent");
        auto c = AnimatorController::Make("menu_in");
        c->AddLayer("Base Layer").AddState("in", clip);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// The power-up ball pops in where it lands, then spins.
std::shared_ptr<const AnimatorController> PowerUpBallController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto pop = AnimationClip::Make("power_up_pop", 0.35f);
        // The empty path means the object that carries the Animator, here "Ball", which is built
        // at scale zero just as this clip begins.
        pop->Scale("", {{0, {0, 0}}, {0.25f, {1.15f, 1.15f}}, {0.35f, {1, 1}}}, KeyInterpolation::Smooth);
        auto spin = AnimationClip::Make("power_up_spin", 2.4f, true);
        // Swings the sphere between -12 and 12 degrees; the first and last keys match, so the loop
        // has no jump. The scale is keyed at 1 as well, which keeps the ball at full size while
        // this state runs although it was built at zero.
        spin->RotationZ("Sphere", {{0, -12}, {1.2f, 12}, {2.4f, -12}}, KeyInterpolation::Smooth)
            .Scale("", {{0, {1, 1}}});
        auto c = AnimatorController::Make("power_up_ball");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("pop", pop);
        base.AddState("spin", spin).Loop(true);
        base.AddTransition("pop", "spin").AtExitTime(1);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// One row drives a whole ball: its type, the name shown beside it and the colours of its sprite.
struct PowerUpLook {
    PowerUpsType type;
    const char* title;
    Color shell, band, mark;
};

// The titles must differ, because each is also part of the sprite's lookup name; two rows with one
// title would share the first row's picture.
constexpr PowerUpLook PowerUpLooks[] = {
    {PowerUpsType::ExtraLife, "EXTRA LIFE", Color::Rgb(0xFCA5A5), Color::Rgb(0xDC2626), Color::Rgb(0xFFFFFF)},
    {PowerUpsType::SuperBall, "SUPER BALL", Color::Rgb(0xFDE68A), Color::Rgb(0xF59E0B), Color::Rgb(0xB45309)},
    {PowerUpsType::ScoreX2, "DOUBLE SCORE", Color::Rgb(0xA7F3D0), Color::Rgb(0x059669), Color::Rgb(0xFFFFFF)},
    {PowerUpsType::AllPowerUps, "ALL POWER-UPS", Color::Rgb(0xDDD6FE), Color::Rgb(0x7C3AED),
     Color::Rgb(0xFDE047)},
};

// A ball with a band and the power-up's mark: a heart, a star, "x2" bars or a crown of dots.
const Sprite* PowerUpBallSprite(const PowerUpLook& look) {
    // A sprite already made under this name is returned as it is, so changed colours have no
    // effect while the old one is still registered.
    std::string name = std::string("power_up_ball_") + look.title;
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(128, 128);
    r.RadialGradient(64, 64, 62, look.shell, look.band);
    r.Ring(64, 64, 60, 5, look.band);
    r.Rect(6, 56, 116, 16, look.band.WithAlpha(0.85f));
    switch (look.type) {
    case PowerUpsType::ExtraLife:
        r.Circle(52, 70, 14, look.mark).Circle(76, 70, 14, look.mark);
        r.Polygon({{39, 64}, {89, 64}, {64, 34}}, look.mark);
        break;
    case PowerUpsType::SuperBall: {
        std::vector<Vector2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting straight up, with even ones at radius 30 and
            // odd ones at 13, give a five-pointed star. Point 0 lands at (64, 92), and point 1 at
            // 126 degrees lies close to the centre, between two tips.
            float a = 3.14159265f / 2 + float(i) * 3.14159265f / 5, rad = i % 2 ? 13.0f : 30.0f;
            star.push_back({64 + rad * std::cos(a), 62 + rad * std::sin(a)});
        }
        r.Polygon(star, look.mark);
        break;
    }
    case PowerUpsType::ScoreX2: // two coins, one over the other
        for (Vector2 c : {Vector2{52, 56}, Vector2{76, 72}}) {
            r.Circle(c.x, c.y, 22, look.mark);
            r.Ring(c.x, c.y, 15, 4, look.band);
        }
        break;
    default:
        // Five dots at x 34, 49, 64, 79 and 94, alternating between y 60 and 74. A type without
        // its own case also ends up with this mark.
        for (int i = 0; i < 5; ++i)
            r.Circle(34 + float(i) * 15, 64 + (i % 2 ? 10.0f : -4.0f), 8, look.mark);
        break;
    }
    return Sprite::Create(name, r, 100);
}

// Drawn in white so that the button's colour tints it.
const Sprite* GearWheel() {
    if (const Sprite* s = Sprite::Find("home_gear_wheel")) return s;
    SpriteRecipe r(128, 128);
    for (int i = 0; i < 8; ++i) {
        // Eight teeth, 45 degrees apart, run from radius 30 to 56. The disc of radius 42 drawn
        // afterwards covers their inner ends, leaving 14 units of each tooth standing out.
        float a = float(i) * 3.14159265f / 4;
        Vector2 d{std::cos(a), std::sin(a)};
        r.Line({64 + d.x * 30, 64 + d.y * 30}, {64 + d.x * 56, 64 + d.y * 56}, 20, Color::white());
    }
    r.Circle(64, 64, 42, Color::white());
    r.Circle(64, 64, 17, Color(0, 0, 0, 0));
    return Sprite::Create("home_gear_wheel", r);
}

// The switch's knob slides right and the track turns green when "on" or a tap turns it on.
std::shared_ptr<const AnimatorController> SwitchController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto off = AnimationClip::Make("switch_off", 0.15f);
        // The knob travels between x 45 and -45. With the track 200 wide and the knob 84, its edge
        // stops at 45 + 42 = 87, which is 13 units short of the track's end.
        off->Position("Knob", {{0, {45, 0}}, {0.15f, {-45, 0}}}).Active("TrackOn", {{0, false}});
        auto on = AnimationClip::Make("switch_on", 0.15f);
        on->Position("Knob", {{0, {-45, 0}}, {0.15f, {45, 0}}}).Active("TrackOn", {{0, true}});
        auto c = AnimatorController::Make("consent_switch");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("off", off);
        base.AddState("on", on);
        // Two separate transitions lead from off to on, so either trigger is enough. Only the tap
        // leads back, so the "on" trigger never turns the switch off.
        base.AddTransition("off", "on").OnTrigger(ConsentSwitch::OnTrigger);
        base.AddTransition("off", "on").OnTrigger(ConsentSwitch::TapTrigger);
        base.AddTransition("on", "off").OnTrigger(ConsentSwitch::TapTrigger);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}
} // namespace

HomeLayout BuildHomeLayout(World& world, Canvas* menuCanvas) {
    HomeLayout layout;
    layout.menu = menuCanvas->gameObject();
    // The entry clip looks this child up by the name "Content".
    RectTransform* content = UiFactory::CreateRect("Content", layout.menu, {0, 0}, {1080, 1920});
    layout.content = content->gameObject();
    layout.controls = UiFactory::CreateRect("Controls", layout.content, {0, 0}, {1080, 1920})->gameObject();
    // A child of the controls, so it moves along with them and keeps marking their lower edge
    // after a push.
    RectTransform* controlsBottom =
        UiFactory::CreateRect("ControlsBottom", layout.controls, {0, ControlsBottomY}, {600, 4});

    // Sits under the content but not under the controls, so pushing the buttons up does not move
    // the area being checked.
    RectTransform* marker =
        UiFactory::CreateRect("FullyVisibleMarker", layout.content, MarkerCentre, MarkerSize);
    auto* checker = marker->gameObject()->AddComponent<ScreenSpaceOverlayVisibilityChecker>();

    layout.shrink = layout.menu->AddComponent<ShrinkCanvasUntilFullyVisible>();
    layout.shrink->Delay = ShrinkDelay;
    layout.shrink->VisibilityChecker = checker;
    layout.menu->AddComponent<MenuInAnimationDone>();
    // On the same object as MenuInAnimationDone, for which the clip's closing event is meant.
    layout.menu->AddComponent<Animator>(MenuInController());

    // The banner's strip along the bottom edge of the screen, outside the shrinking content.
    layout.banner = UiFactory::CreateRect("BannerArea", layout.menu, {0, 0}, {0, BannerHeight});
    // Stretched from the left to the right edge with a width offset of 0, the strip is as wide as
    // the canvas; the pivot at its bottom makes it reach from 0 to BannerHeight above the edge.
    layout.banner->anchorMin = {0, 0};
    layout.banner->anchorMax = {1, 0};
    layout.banner->pivot = {0.5f, 0};
    // Comes after all three assignments so that none of them is left out.
    layout.banner->Sync();

    auto* push = layout.controls->AddComponent<PushAboveBanner>();
    push->PusheeBottomRect = controlsBottom;
    push->Banner = layout.banner;
    push->MinDelta = BannerGap;
    world.CreateObject("BannerAnalytics")->AddComponent<MainScreenBannerAnalyticsEvents>();
    return layout;
}

void BuildPowerUpDisplay(World& world, const HomeLayout& layout, Camera* camera, SceneLoader* loader) {
    // All the balls share this one target. It is a canvas rectangle while the balls are world
    // objects, which is why the mover below is given the camera as well.
    RectTransform* slot = UiFactory::CreateRect("PowerUpSlot", layout.content, PowerUpSlot, {120, 120});
    for (const PowerUpLook& look : PowerUpLooks) {
        GameObject* root = world.CreateObject(std::string("PowerUpBall") + look.title);
        root->transform.SetLocalScale({PowerUpBallScale, PowerUpBallScale, 1});
        root->AddComponent<PowerUpBall3D>()->PowerUpType = look.type;

        GameObject* ball = world.CreateObject("Ball", root);
        ball->transform.SetLocalScale({0, 0, 1}); // hidden until it lands in its slot
        // A separate child takes the swing, so the text attached to "Ball" grows with the pop but
        // stays level.
        GameObject* sphere = world.CreateObject("Sphere", ball);
        auto* renderer = sphere->AddComponent<SpriteRenderer>(PowerUpBallSprite(look));
        renderer->sortingOrder = 30;
        auto* materials = sphere->AddComponent<PowerupMaterialSelector>();
        // Every type, None included, gets the same default material, so the balls differ by their
        // sprites alone.
        for (PowerUpsType t : {PowerUpsType::ExtraLife, PowerUpsType::SuperBall, PowerUpsType::ScoreX2,
                               PowerUpsType::AllPowerUps, PowerUpsType::None})
            materials->PowerUpMaterials.push_back({t, Material::SpritesDefault()});

        // Its name and time left, beside it on a small canvas in the world.
        Canvas* info = UiFactory::CreateCanvas(world, "Info", {1080, 1920}, 1, 5);
        info->renderMode = RenderMode::WorldSpace;
        // Parented before its local position and scale are set, so those values count from the
        // ball.
        info->gameObject()->transform.SetParent(&ball->transform, false);
        info->gameObject()->transform.SetLocalPosition({2.6f, 0, 0});
        // Together with the root's 1.15 this makes 0.0115 world units per canvas unit, so the
        // 360-wide text box covers about 4.1 units.
        info->gameObject()->transform.SetLocalScale({0.01f, 0.01f, 1});
        info->rectTransform()->sizeDelta = {360, 160};
        Text* title = UiFactory::CreateText("PowerUpName", info->gameObject(), {0, 24}, {360, 60}, look.title,
                                            36, Color::Rgb(0xfef08a));
        title->fontStyle = FontStyle::Bold;
        title->horizontalOverflow = HorizontalWrapMode::Overflow;
        auto* texts = title->gameObject()->AddComponent<PowerUpTextSelector>();
        for (const PowerUpLook& l : PowerUpLooks)
            texts->PowerUpTexts.push_back({l.type, l.title});
        texts->PowerUpTexts.push_back({PowerUpsType::None, ""});
        Text* left = UiFactory::CreateText("PowerUpCountdown", info->gameObject(), {0, -24}, {360, 60}, "",
                                           40, Color::white());
        left->fontStyle = FontStyle::Bold;
        auto* countdown = left->gameObject()->AddComponent<PowerUpCountdown>();
        countdown->SceneLoader = loader;

        auto* animator = ball->AddComponent<Animator>(PowerUpBallController());
        // Kept off so that the pop does not run out unseen before the ball has reached its slot;
        // the mover receives the animator for that moment.
        animator->SetEnabled(false);
        auto* move = ball->AddComponent<MoveBallToPlaceAndShowAfterMenuIn>();
        move->Target = slot;
        move->PlayerCam = camera;
        move->Animator = animator;
        move->Menu = layout.menu;
        move->IsAfterBanner = true;
        move->SetEnabled(false);
    }
}

// The canvas stays active and only the panel inside it is switched, so opening and closing never
// rebuilds anything. A null menuInput is allowed: the panel then works without touching the menu's
// input.
SettingsPanel BuildSettingsPanel(World& world, const HomeLayout& layout, InputHandler* menuInput) {
    Canvas* canvas = UiFactory::CreateCanvas(world, "SettingsCanvas", {1080, 1920}, 1, 40);
    GameObject* root = canvas->gameObject();
    GameObject* panel =
        UiFactory::CreateRect(ObjectNames::SettingsPanel, root, {0, 0}, {1080, 1920})->gameObject();
    Image* shade =
        UiFactory::CreateImage("Shade", panel, {0, 0}, {6000, 6000}, nullptr, Color::Rgb(0x020617, 0.65f));
    // Catches taps beside the card; at 6000 units square it reaches well past the 1080x1920 canvas
    // on other screen shapes.
    shade->raycastTarget = true;
    Vector2 cardSize{860, 700};
    GameObject* card = UiFactory::CreateImage("Card", panel, {0, 60}, cardSize,
                                              MenuArt::RoundedCard(cardSize, 26, 0.5f), Color::Rgb(0xf8fafc))
                           ->gameObject();
    Text* title =
        UiFactory::CreateText("Title", card, {0, 260}, {760, 110}, "Settings", 76, Color::Rgb(0x0f172a));
    title->fontStyle = FontStyle::Bold;

    // The consent switch: the stored answer, changed with a tap.
    UiFactory::CreateText("ConsentLabel", card, {-120, 90}, {520, 120}, "Share play statistics", 44,
                          Color::Rgb(0x0f172a));
    Vector2 trackSize{200, 100};
    Button* consent =
        UiFactory::CreateButton("ConsentSwitch", card, {270, 90}, trackSize,
                                MenuArt::RoundedCard(trackSize, 26, 0.5f), Color::Rgb(0x94a3b8));
    GameObject* sw = consent->gameObject();
    Image* on = UiFactory::CreateImage("TrackOn", sw, {0, 0}, trackSize,
                                       MenuArt::RoundedCard(trackSize, 26, 0.5f), Palette::MenuGreen);
    // The coloured track and the knob let taps through to the button beneath them, which carries
    // the click handler.
    on->raycastTarget = false;
    Image* knob = UiFactory::CreateImage("Knob", sw, {-45, 0}, {84, 84}, MenuArt::Glow(), Color::white());
    knob->sprite = MenuArt::RoundedCard({84, 84}, 26, 0.5f);
    knob->raycastTarget = false;
    auto* consentSwitch = sw->AddComponent<ConsentSwitch>();
    // Must sit on the object whose children are "Knob" and "TrackOn", since the switch clips
    // address them by those names.
    consentSwitch->_animator = sw->AddComponent<Animator>(SwitchController());
    consent->onClick.Subscribe([consentSwitch] { consentSwitch->Tap(); });

    UiFactory::CreateText("SoundLabel", card, {-120, -70}, {520, 120}, "Sound", 44, Color::Rgb(0x0f172a));
    GameObject* soundSlot = UiFactory::CreateRect("SoundSlot", card, {270, -70}, {130, 130})->gameObject();

    Vector2 closeSize{420, 130};
    Button* close = UiFactory::CreateButton(ObjectNames::SettingsCloseButton, card, {0, -250}, closeSize,
                                            MenuArt::RoundedCard(closeSize, 26, 0.5f), Palette::MenuIndigo,
                                            "CLOSE", 56, Color::white());
    // Undoes both things the gear button did. Any other way of hiding the panel must call
    // ReadInput too, or the menu's world buttons stay deaf.
    close->onClick.Subscribe([panel, menuInput] {
        panel->SetActive(false);
        if (menuInput) menuInput->ReadInput();
    });
    // Names the close button as the back key's control, so leaving by that key also restores the
    // input.
    panel->AddComponent<BackKeyTarget>()->Control = close;
    panel->SetActive(false);

    // The gear wheel in the menu's top corner opens it.
    Vector2 gearSize{130, 130};
    // Under the content rather than the controls, so it scales with the menu but is not lifted by
    // the banner. At (455, 885) its edges stay 20 units from the right and 10 from the top of the
    // reference canvas.
    Button* gear = UiFactory::CreateButton(ObjectNames::SettingsButton, layout.content, {455, 885}, gearSize,
                                           GearWheel(), Color::Rgb(0xe2e8f0, 0.9f));
    gear->onClick.Subscribe([panel, menuInput] {
        panel->SetActive(true);
        // The shade stops canvas taps only; the menu's world buttons are read through this handler
        // and have to be silenced separately.
        if (menuInput) menuInput->IngoreInput();
    });
    return {panel, soundSlot};
}
