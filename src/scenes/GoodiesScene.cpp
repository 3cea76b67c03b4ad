/*
 * Puts together the goodies screen, where the player turns a ring of avatars, pans down to the
 * balls and bats and starts a game. BuildGoodiesScene creates the objects and wires their
 * components, which do the work once the scene runs. Order matters: the input object must exist
 * before the canvas, whose buttons and pop-ups register their rectangles with it, and the ring and
 * home button must exist before they are looked up by name. Sprites and animator controllers are
 * cached and shared between entries. BuildGoodiesButton stands apart and makes the button that
 * leads to this scene.
 */
#include "scenes/GoodiesScene.h"

#include "app/BackKeyTarget.h"
#include "app/LoadSceneButton.h"
#include "app/ResetTimeScale.h"
#include "app/SceneLoader.h"
#include "app/limitFramerate.h"
#include "camera/FaceCamera.h"
#include "camera/PanningOnlyCamera.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "gear/BallSelector.h"
#include "gear/BatSelector.h"
#include "gear/CircleInstantiator.h"
#include "gear/CircleSnapper.h"
#include "gear/GearEntryTap.h"
#include "gear/GearScreenBall.h"
#include "gear/GearScreenBat.h"
#include "gear/GearScreenUnlocker.h"
#include "gear/GoodiesPopUpShower.h"
#include "gear/PlayerSelector.h"
#include "gear/RingDepthSorter.h"
#include "gear/ScrollToWonPrize.h"
#include "gear/ShowSelectedLight.h"
#include "gear/SnapSelector.h"
#include "gear/StoreInputHandler.h"
#include "gear/TouchRotator.h"
#include "match/PlayerNumberSelector.h"
#include "match/PlayerTapButtonToggler.h"
#include "match/StartPositionSetter.h"
#include "missions/LockPopper.h"
#include "missions/MissionPopUp.h"
#include "missions/MissionPopUpButton.h"
#include "missions/MissionPopUpShower.h"
#include "missions/PlayerAvatarUnlocker.h"
#include "missions/PlayerText.h"
#include "scenes/AdsBuilder.h"
#include "scenes/AvatarFigure.h"
#include "scenes/AvatarTexts.h"
#include "scenes/MenuArt.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/SceneFlowBuilder.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/BatArt.h"
#include "scenes/art/RallySounds.h"
#include "ui/GreyScaler.h"

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

namespace {
// The ring turns about a vertical axis in front of a camera that draws depth: things at the camera's
// cue distance keep their size, the front of the ring is nearer and larger, the back farther and smaller.
constexpr float CameraZ = -20;
constexpr float RingRadius = 7;
constexpr float RingY = -0.9f;
constexpr float FigureScale = 1.3f;
constexpr float FigureHalfHeight = 0.9f; // of a character at scale 1, from its root to its feet
constexpr float BallsY = -6.6f;
constexpr float BatsTopY = -9.9f;
// Gear entries have tap boxes 2.1 units square, so steps of 2.5 down and 2.45 across leave gaps of
// 0.4 and 0.35. A step below 2.1 would make neighbouring boxes overlap.
constexpr float BatRowStep = 2.5f;
constexpr float ColumnStep = 2.45f;
constexpr float CameraMinY =
    -9.2f; // panned all the way down, the last row of bats sits clear of the play button's band
constexpr Color Ink = Color::white();
constexpr Color Gold = Palette::Gold;

// Found by name alone, so size, radius and colour count only on the first call for a name. A
// different shape or colour needs a name of its own.
const Sprite* Rounded(const char* name, int w, int h, float radius, Color c = Color::white()) {
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(w, h);
    r.RoundedRect(0, 0, float(w), float(h), radius, c);
    return Sprite::Create(name, r);
}

// A padlock, drawn over a locked avatar.
const Sprite* Padlock() {
    if (const Sprite* s = Sprite::Find("goodies_padlock")) return s;
    SpriteRecipe r(96, 112);
    // The order of painting matters: the shackle is a full ring centred on the body's top edge (y
    // = 70), and the body painted after it hides the lower half. The yellow plate is inset by 6
    // pixels, which leaves a dark rim.
    r.Ring(48, 70, 28, 10, Color::Rgb(0x9CA3AF))
        .RoundedRect(8, 4, 80, 66, 12, Color::Rgb(0x1F2937))
        .RoundedRect(14, 10, 68, 54, 9, Color::Rgb(0xFBBF24))
        .Circle(48, 42, 9, Color::Rgb(0x1F2937))
        .Rect(44, 18, 8, 22, Color::Rgb(0x1F2937));
    return Sprite::Create("goodies_padlock", r, 100);
}

// The disc an avatar stands on; lit under the selected one.
const Sprite* Stand() {
    if (const Sprite* s = Sprite::Find("goodies_stand")) return s;
    SpriteRecipe r(200, 60);
    r.Ellipse(100, 30, 98, 28, Color::Rgb(0x1E1B4B, 0.55f))
        .Ellipse(100, 34, 84, 20, Color::Rgb(0x6366F1, 0.5f));
    return Sprite::Create("goodies_stand", r, 100);
}

// The play button: a green bar with a white triangle.
const Sprite* PlaySign() {
    if (const Sprite* s = Sprite::Find("goodies_play_sign")) return s;
    SpriteRecipe r(280, 85);
    // The lighter bar starts 5 pixels higher than the dark one, which leaves a dark lip along the
    // bottom. At 280 by 85 the picture is exactly half the play button's size, so it is not
    // distorted.
    r.RoundedRect(0, 0, 280, 85, 40, Color::Rgb(0x15803D))
        .RoundedRect(0, 5, 280, 80, 38, Palette::MenuGreen)
        .Polygon({{122, 18}, {122, 70}, {166, 44}}, Color::white());
    return Sprite::Create("goodies_play_sign", r);
}

// A tile behind each ball and bat.
const Sprite* Tile() { return Rounded("goodies_tile", 110, 110, 22); }

// Shows and hides an entry's caption by scaling its child "Label". The clips find the child by
// that name, so it must match the one given in BuildEntryTemplate.
std::shared_ptr<const AnimatorController> TextController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto hidden = AnimationClip::Make("entry_text_hidden", 0.1f);
        hidden->Scale("Label", {{0, {0, 0}}, {0.1f, {0, 0}}});
        auto shown = AnimationClip::Make("entry_text_show", 0.3f);
        // The caption swells to 0.0115 and ends at 0.01, the scale WorldCaption gives it. The two
        // values must change together, or the text would settle at the wrong size.
        shown->Scale("Label", {{0, {0, 0}}, {0.2f, {0.0115f, 0.0115f}}, {0.3f, {0.01f, 0.01f}}},
                     KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("entry_text");
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("hidden", hidden);
        layer.AddState("shown", shown);
        layer.AddAnyStateTransition("shown").OnTrigger("show");
        layer.AddAnyStateTransition("hidden").OnTrigger("hide");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> LightController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto off = AnimationClip::Make("entry_light_off", 0.1f);
        off->Active("glow", {{0, false}});
        auto on = AnimationClip::Make("entry_light_on", 1.2f, true);
        // The first and last scale keys are equal, so the pulse repeats every 1.2 s without a
        // jump. They also match the 3.2 with which the glow is created in BuildEntryTemplate.
        on->Active("glow", {{0, true}})
            .Scale("glow", {{0, {3.2f, 3.2f}}, {0.6f, {3.6f, 3.6f}}, {1.2f, {3.2f, 3.2f}}},
                   KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("entry_light");
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("off", off);
        layer.AddState("on", on).Loop(true);
        layer.AddAnyStateTransition("on").OnTrigger("selected");
        layer.AddAnyStateTransition("off").OnTrigger("reset");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> LockController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto idle = AnimationClip::Make("lock_idle", 1, true);
        idle->Scale("", {{0, {1, 1}}, {1, {1, 1}}});
        auto pop = AnimationClip::Make("lock_pop", 0.4f);
        // Scale and rotation both end where they began. The idle clip sets only the scale, so a
        // rotation left over from this clip would stay on the lock.
        pop->Scale("", {{0, {1, 1}}, {0.15f, {1.5f, 1.5f}}, {0.4f, {1, 1}}}, KeyInterpolation::Smooth)
            .RotationZ("", {{0, 0}, {0.1f, -14}, {0.2f, 12}, {0.3f, -6}, {0.4f, 0}});
        auto c = AnimatorController::Make("entry_lock");
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("idle", idle).Loop(true);
        layer.AddState("pop", pop);
        layer.AddAnyStateTransition("pop").OnTrigger("pop");
        // Exit time 1 means the end of the clip: the lock returns to idle by itself after the full
        // 0.4 s, and no second trigger is needed.
        layer.AddTransition("pop", "idle").AtExitTime(1);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// Adds a source that stays silent when the scene starts; whoever is handed the pointer decides
// when it plays.
AudioSource* Sound(GameObject* o, const AudioClip* clip) {
    auto* s = o->AddComponent<AudioSource>();
    s->clip = clip;
    s->playOnAwake = false;
    return s;
}

// The scale applies to x and y only. A higher `order` is drawn in front within the same sorting
// layer, and the callers rely on this to stack the parts of an entry.
GameObject* Sprited(World& world, const char* name, GameObject* parent, const Sprite* s, Vector3 pos,
                    float scale, int order) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform.SetLocalPosition(pos);
    o->transform.SetLocalScale({scale, scale, 1});
    o->AddComponent<SpriteRenderer>(s)->sortingOrder = order;
    return o;
}

// Text runs past its box by default here; callers with long text set Wrap afterwards. Unlike the
// titles on the canvas, whose callers clear raycastTarget, other labels keep the factory's
// setting.
Text* Label(const char* name, GameObject* parent, Vector2 pos, Vector2 size, const std::string& text, int px,
            Color c) {
    Text* t = UiFactory::CreateText(name, parent, pos, size, text, px, c);
    t->fontStyle = FontStyle::Bold;
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    return t;
}

// A world-space caption drawn at `pos`, 100 canvas units to the metre.
GameObject* WorldCaption(World& world, const char* name, GameObject* parent, Vector3 pos) {
    GameObject* o = world.CreateObject(name, parent);
    // At a scale of 0.01 the 900 by 300 canvas covers 9 by 3 world units.
    o->AddComponent<RectTransform>()->sizeDelta = {900, 300};
    o->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    o->transform.SetLocalPosition(pos);
    o->transform.SetLocalScale({0.01f, 0.01f, 1});
    return o;
}

// One avatar's entry of the ring, as a template the ring copies.
GameObject* BuildEntryTemplate(World& world, PlayerAvatar avatar) {
    // The template is only a pattern: BuildRing hands it to CircleInstantiator. The pointers set
    // below, such as Selected and GreyScaler, refer to parts of the template itself. The entry
    // carries three Animators, on the light, the lock and the entry root, so each can change state
    // without disturbing the others.
    GameObject* entry = world.CreateTemplate("Entry" + ToString(avatar));
    auto* unlocker = entry->AddComponent<PlayerAvatarUnlocker>();
    unlocker->PlayerAvatar = avatar;
    unlocker->SelectSound = Sound(entry, RallySounds::Bump());
    entry->AddComponent<FaceCamera>();

    GameObject* light = world.CreateObject("light", entry);
    light->transform.SetLocalPosition({0, 1.4f, 0.05f});
    Sprited(world, "glow", light, MenuArt::Glow(), {0, 0, 0}, 3.2f, -20)
        ->GetComponent<SpriteRenderer>()
        ->color = Color::Rgb(0xFEF08A, 0.7f);
    light->AddComponent<Animator>(LightController());
    light->AddComponent<assets::scripts::ShowSelectedLight>();

    GameObject* stand = Sprited(world, "stand", entry, Stand(), {0, 0.05f, 0.02f}, 1.3f, -10);
    // A second renderer on the same object draws the same disc again in gold, one order above the
    // plain one (-9 over -10). The unlocker gets only this one, so the plain disc can stay visible
    // when the entry is not selected.
    auto* selected = stand->AddComponent<SpriteRenderer>(Stand(), Color::Rgb(0xFACC15, 0.9f));
    selected->sortingOrder = -9;
    unlocker->Selected = selected;

    GameObject* look = world.CreateObject("look", entry);
    // The figure's root is at its middle, so it is raised by 0.9 * 1.3 = 1.17 units to put the
    // feet at the entry's origin, near the stand. Without a figure the entry is still built, with
    // an empty "look".
    if (GameObject* figure = BuildAvatarFigure(world, avatar, look, {.withBat = true, .scale = FigureScale}))
        figure->transform.SetLocalPosition({0, FigureHalfHeight * FigureScale, 0});
    // The grey scaler sits on "look", which holds just the figure; the light, stand, lock and
    // caption are siblings and lie outside it.
    auto* grey = look->AddComponent<GreyScaler>();
    unlocker->GreyScaler = grey;

    GameObject* lock = Sprited(world, "lock", entry, Padlock(), {0, 1.4f, -0.05f}, 1.1f, 60);
    lock->AddComponent<Animator>(LockController());
    lock->AddComponent<LockPopper>();

    GameObject* label = WorldCaption(world, "Label", entry, {0, -0.75f, -0.1f});
    Label("title", label, {0, 40}, {900, 90}, "", 62, Ink);
    // Both lines start empty, and their wording is kept in the PlayerText below. The subtitle must
    // wrap because a mission text can be longer than its 820 units.
    Text* sub = Label("subtitle", label, {0, -50}, {820, 160}, "", 34, Gold);
    sub->horizontalOverflow = HorizontalWrapMode::Wrap;
    auto* text = entry->AddComponent<PlayerText>();
    text->PlayerName = AvatarDisplayName(avatar);
    text->LockedText = AvatarMissionText(avatar);
    text->UnlockedText = "READY TO PLAY";
    // This Animator has to be on the entry root, because its clips look for "Label" directly
    // beneath it.
    entry->AddComponent<Animator>(TextController());
    return entry;
}

void BuildRing(World& world, StoreInputHandler* input) {
    (void)input;
    // Mirrored in depth so that the slot at angle 0 is the nearest one.
    GameObject* mirror = world.CreateObject("RingMirror");
    // The flip is on a parent that stays still, so the components on the ring can turn it about
    // its own axis without touching the negative scale.
    mirror->transform.SetLocalPosition({0, RingY, 0});
    mirror->transform.SetLocalScale({1, 1, -1});
    GameObject* ring = world.CreateObject("Ring", mirror);
    auto* snapper = ring->AddComponent<CircleSnapper>();
    // One snap step is one slot, for example 45 degrees with eight avatars. Deriving it from the
    // enum keeps it in step with the templates added below, one for each avatar.
    snapper->AngleSize = 360.0f / float(EnumCount<PlayerAvatar>());
    snapper->SnapTime = 0.25f;
    ring->AddComponent<StartPositionSetter>();
    auto* rotator = ring->AddComponent<TouchRotator>();
    rotator->Speed = 0.09f;
    rotator->SlowDownSpeed = 6;
    rotator->MinSlowDownTime = 0.25f;
    rotator->MaxSlowDownTime = 1.2f;
    rotator->OptionalCircleSnapper = snapper;
    // In world units this spans x from -5.4 to 5.4 and y from -3.1 to 4.5. It ends above the
    // balls' caption at -5.15, so the ring's area and the gear do not overlap.
    rotator->StartArea = Rect(-5.4f, RingY - 2.2f, 10.8f, 7.6f);
    auto* instantiator = ring->AddComponent<CircleInstantiator>();
    instantiator->RadiusSize = RingRadius;
    // Templates are added in enum order, which therefore decides the order of the avatars around
    // the ring.
    for (PlayerAvatar avatar : EnumValues<PlayerAvatar>())
        instantiator->ObjectsToCreate.push_back(BuildEntryTemplate(world, avatar));
    ring->AddComponent<RingDepthSorter>()->Ring = instantiator;
    ring->AddComponent<SnapSelector>()->SelectDelay = 0.3f;
}

// Builds the parts that balls and bats share. Entry must offer Glow, GreyScaler and SelectSound.
// The caller still has to set which ball or bat the result stands for, since that field differs
// between the two types.
template <class Entry>
Entry* BuildGearEntry(World& world, GameObject* parent, const std::string& name, Vector2 pos,
                      const Sprite* picture, float scale, float tilt) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform.SetLocalPosition({pos.x, pos.y, 0});
    GameObject* glow = Sprited(world, "glow", o, MenuArt::Glow(), {0, 0, 0.01f}, 1.15f, 0);
    glow->GetComponent<SpriteRenderer>()->color = Color::Rgb(0xFEF08A, 0.85f);
    // The glow starts hidden and is handed to the entry through Glow. Its order 0 puts it behind
    // the tile (1) and the picture (2), so only what reaches past the tile shows clearly.
    glow->SetActive(false);
    Sprited(world, "tile", o, Tile(), {0, 0, 0.005f}, 1.9f, 1)->GetComponent<SpriteRenderer>()->color =
        Color::Rgb(0x312E81, 0.75f);
    GameObject* pic = Sprited(world, "picture", o, picture, {0, 0, 0}, scale, 2);
    pic->transform.SetLocalEulerAngles({0, 0, tilt});
    auto* grey = o->AddComponent<GreyScaler>();
    // The exclusion goes by object name, so renaming the glow or the tile above would let a locked
    // entry's grey reach them too.
    grey->ExcludedNames = {"glow", "tile"};
    // The box is centred on the entry and does not follow the picture's tilt, so a bat turned by
    // 40 degrees has the same tap area as a ball. As a trigger it does not push other bodies.
    auto* box = o->AddComponent<BoxCollider2D>(Vector2{2.1f, 2.1f});
    box->SetIsTrigger(true);
    auto* entry = o->AddComponent<Entry>();
    entry->Glow = glow;
    entry->GreyScaler = grey;
    entry->SelectSound = Sound(o, RallySounds::Bump());
    auto* tap = o->AddComponent<GearEntryTap>();
    tap->BoxCollider2D = box;
    // The choice is made at compile time because Ball and Bat have different pointer types. Every
    // type other than GearScreenBall takes the Bat branch.
    if constexpr (std::is_same_v<Entry, GearScreenBall>)
        tap->Ball = entry;
    else
        tap->Bat = entry;
    return entry;
}

void BuildGearRows(World& world) {
    GameObject* rows = world.CreateObject("GearRows");
    rows->AddComponent<GearScreenUnlocker>();
    GameObject* caption = WorldCaption(world, "BallsCaption", rows, {0, BallsY + 1.45f, 0});
    Label("Text", caption, {0, 0}, {900, 100}, "BALLS", 64, Ink);
    for (BallSprite ball : EnumValues<BallSprite>()) {
        // Subtracting 1.5 centres four columns on x = 0: index 0 lands at -3.675 and index 3 at
        // 3.675. Balls do not wrap to a second row.
        float x = (float(int(ball)) - 1.5f) * ColumnStep;
        auto* entry = BuildGearEntry<GearScreenBall>(world, rows, "Ball" + ToString(ball), {x, BallsY},
                                                     BallArt::Picture(ball), 2.3f, 0);
        entry->BallSprite = ball;
    }
    caption = WorldCaption(world, "BatsCaption", rows, {0, BatsTopY + 1.45f, 0});
    Label("Text", caption, {0, 0}, {900, 100}, "BATS", 64, Ink);
    for (BatSprite bat : EnumValues<BatSprite>()) {
        int i = int(bat);
        // Four bats to a row: the remainder gives the column and the integer division the row. Bat
        // 5 is in column 1 of row 1, at x = -1.225 and y = -9.9 - 2.5 = -12.4.
        Vector2 pos{(float(i % 4) - 1.5f) * ColumnStep, BatsTopY - float(i / 4) * BatRowStep};
        auto* entry = BuildGearEntry<GearScreenBat>(world, rows, "Bat" + ToString(bat), pos,
                                                    BatArt::Icon(bat), 1.45f, 40);
        entry->BatSprite = bat;
    }
}

// A card over a dimmed screen with a close button; the pop-ups hide when it is clicked.
GameObject* PopUpCard(GameObject* parent, const std::string& name, const std::string& title,
                      const std::string& body, const std::string& buttonText, PlayerAvatar avatar) {
    // The root and the dimming image both stretch over the parent, so the card's surroundings are
    // covered whatever the canvas size. The close buttons all share one object name, so a lookup
    // by that name cannot tell one card from another.
    RectTransform* root = UiFactory::CreateRect(name, parent, {0, 0}, {1080, 1920});
    root->Stretch();
    GameObject* popUp = root->gameObject();
    Image* dim = UiFactory::CreateImage("Dim", popUp, {0, 0}, {0, 0}, nullptr, Color::Rgb(0x020617, 0.6f));
    dim->rectTransform()->Stretch();
    Image* card = UiFactory::CreateImage("Card", popUp, {0, 60}, {860, 760},
                                         Rounded("goodies_card", 172, 152, 20), Color::Rgb(0x1E1B4B));
    GameObject* c = card->gameObject();
    Label("Title", c, {0, 270}, {800, 110}, title, 72, Gold);
    Text* text = Label("Body", c, {0, 40}, {760, 300}, body, 48, Ink);
    text->horizontalOverflow = HorizontalWrapMode::Wrap;
    Button* ok =
        UiFactory::CreateButton(ObjectNames::OkButton, c, {0, -260}, {420, 150},
                                Rounded("goodies_ok", 84, 30, 14), Palette::MenuGreen, buttonText, 60, Ink);
    auto* close = ok->gameObject()->AddComponent<MissionPopUpButton>();
    ok->onClick.Subscribe([close] { close->Click(); });
    popUp->AddComponent<MissionPopUp>()->PlayerAvatar = avatar;
    // The back key is tied to the same button, so closing by key and closing by tap go through one
    // path.
    popUp->AddComponent<BackKeyTarget>()->Control = ok;
    // Hidden only after everything is attached; the card stays out of sight until something
    // activates it.
    popUp->SetActive(false);
    return popUp;
}

void BuildPopUps(GameObject* canvas, StoreInputHandler* input) {
    GameObject* missions = UiFactory::CreateRect("MissionPopUps", canvas, {0, 0}, {1080, 1920})->gameObject();
    missions->GetComponent<RectTransform>()->Stretch();
    missions->AddComponent<MissionPopUpShower>();
    for (PlayerAvatar avatar : EnumValues<PlayerAvatar>()) {
        // PlayerOne gets no mission card. A new avatar gets one automatically, with its text from
        // AvatarMissionText.
        if (avatar == PlayerAvatar::PlayerOne) continue;
        GameObject* p = PopUpCard(missions, "MissionPopUp" + ToString(avatar), AvatarDisplayName(avatar),
                                  std::string("To unlock:\n") + AvatarMissionText(avatar), "OK", avatar);
        input->ScaleWithScreenSizeUiRectsToIgnore.push_back(p->GetComponent<RectTransform>());
    }
    GameObject* gear = UiFactory::CreateRect("GoodiesPopUps", canvas, {0, 0}, {1080, 1920})->gameObject();
    gear->GetComponent<RectTransform>()->Stretch();
    gear->AddComponent<GoodiesPopUpShower>();
    // One card serves all locked gear. PlayerOne only fills the avatar parameter here; this card
    // is about no particular avatar.
    GameObject* p =
        PopUpCard(gear, "GearPopUp", "LOCKED",
                  "Win balls and bats from the goodies machine: after a game, watch a video for a "
                  "free prize.",
                  "OK", PlayerAvatar::PlayerOne);
    input->ScaleWithScreenSizeUiRectsToIgnore.push_back(p->GetComponent<RectTransform>());
}

void BuildScreenUi(World& world, SceneLoader* loader, StoreInputHandler* input) {
    GameObject* canvas = BuildMenuCanvas(world)->gameObject();
    // Bands behind the title and the play button, so the panned gear passes under them, not through them.
    for (auto [name, edge, height, colour] : {std::tuple{"HeaderBackdrop", 1.0f, 330.0f, 0x5B21B6u},
                                              std::tuple{"FooterBackdrop", 0.0f, 270.0f, 0x1E1B4Bu}}) {
        Image* band = UiFactory::CreateImage(name, canvas, {0, 0}, {0, height}, nullptr, Color::Rgb(colour));
        RectTransform* rt = band->rectTransform();
        // Anchors and pivot share the same edge, so the band spans the full width and grows
        // inwards: edge 1 hangs 330 units down from the top, edge 0 rises 270 from the bottom. The
        // width of 0 adds nothing to the anchored width.
        rt->anchorMin = {0, edge};
        rt->anchorMax = {1, edge};
        rt->pivot = {0.5f, edge};
        rt->SetAnchoredPosition({0, 0});
        band->raycastTarget = false;
    }
    Text* title = Label("Title", canvas, {0, 820}, {1000, 160}, "GOODIES", 110, Ink);
    title->raycastTarget = false;
    Label("Hint", canvas, {0, 700}, {1000, 70}, "swipe to pick your player", 40, Color::Rgb(0xC7D2FE))
        ->raycastTarget = false;

    Button* home =
        UiFactory::CreateButton(ObjectNames::HomeButton, canvas, {-400, 830}, {220, 120},
                                Rounded("goodies_home", 88, 48, 18), Color::Rgb(0x3D8BFF), "HOME", 44, Ink);
    home->onClick.Subscribe([loader] {
        if (loader) loader->FadeOutToScene("splash");
    });
    // The play button's picture carries its sign, so hiding the picture while the ring turns hides it all.
    Button* play = UiFactory::CreateButton(ObjectNames::PlayButton, canvas, {0, -820}, {560, 170}, PlaySign(),
                                           Color::white());
    play->gameObject()->AddComponent<PlayerTapButtonToggler>();
    auto* players = play->gameObject()->AddComponent<PlayerNumberSelector>();
    // The player count is set before the fade begins, so it is in place when the game scene loads.
    // Without a loader the click still sets it but changes no scene.
    play->onClick.Subscribe([loader, players] {
        players->SinglePlayer();
        if (loader) loader->FadeOutToScene("game_pell");
    });
    for (Button* b : {home, play}) {
        // The play button is created without a caption, so the search for a Text can come back
        // empty. Both buttons are then registered with the input handler as rectangles to ignore.
        if (Text* label = b->gameObject()->GetComponentInChildren<Text>()) label->fontStyle = FontStyle::Bold;
        input->ScaleWithScreenSizeUiRectsToIgnore.push_back(b->rectTransform());
    }
    // Built last, so the pop-ups come after the bands, titles and buttons among the canvas's
    // children and are drawn over them.
    BuildPopUps(canvas, input);
}
} // namespace

// Places the way into this screen on another scene's canvas. BuildGoodiesScene does not call it;
// the caller supplies its own input handler and fade object.
void BuildGoodiesButton(World& world, GameObject* canvas, InputHandler* input, GameObject* fadeOut) {
    WorldButton b = BuildWorldButton(world, canvas, ObjectNames::GoodiesButton, {-2.6f, -7.15f}, {4.9f, 1.3f},
                                     Color::Rgb(0xD946EF), "GOODIES", 54);
    LoadSceneOnTap(b, input, GoodiesSceneName, fadeOut);
}

void BuildGoodiesScene(World& world) {
    GameObject* setup = world.CreateObject("Setup");
    setup->AddComponent<ResetTimeScale>();
    setup->AddComponent<limitFramerate>();
    setup->AddComponent<PlayerSelector>();
    setup->AddComponent<BallSelector>();
    setup->AddComponent<BatSelector>();

    Camera* cam = BuildMenuCamera(world, Color::Rgb(0x1E1B4B));
    cam->transform().SetLocalPosition({0, 0, CameraZ});
    // The cue distance equals the camera's distance from z = 0, so the gear rows, which lie on
    // that plane, keep their true size and the pan limits can be worked out in plain world units.
    cam->perspectiveCue = true;
    cam->cueDistance = -CameraZ;
    auto* pan = cam->gameObject()->AddComponent<PanningOnlyCamera>();
    // Equal limits lock the camera sideways; it moves only between y = 0, at the ring, and
    // CameraMinY, at the last bats.
    pan->MinX = pan->MaxX = 0;
    pan->MinY = CameraMinY;
    pan->MaxY = 0;
    pan->Speed = 0.0105f; // about one world unit per 100 pixels of a 1920-pixel screen
    pan->SlowDownSpeed = 0.15f;
    pan->MinSlowDownTime = 0.2f;
    pan->MaxSlowDownTime = 0.8f;
    cam->gameObject()->AddComponent<ScrollToWonPrize>();

    GameObject* bg =
        Sprited(world, "Background", nullptr, MenuArt::Backdrop(Color::Rgb(0x6D28D9), Color::Rgb(0x1E1B4B)),
                {0, -4.5f, 8}, 1.9f, 0);
    // The layer is what keeps the backdrop at the back: its order of 0 is higher than the ring's
    // glows (-20) and stands (-10), which it would otherwise cover.
    bg->GetComponent<SpriteRenderer>()->sortingLayer = SortingLayer::Background;

    SceneFlowParts flow = BuildSceneFlow(world);
    BuildBannerHider(world);
    GameObject* inputObj = world.CreateObject("StoreInput");
    auto* input = inputObj->AddComponent<StoreInputHandler>();

    BuildRing(world, input);
    // Must follow BuildRing, which creates the object named "Ring"; the result of the lookup is
    // used without a check. The pan gets the rotator because both respond to drags on the same
    // screen.
    pan->Ring = world.Find("Ring")->GetComponent<TouchRotator>();
    BuildGearRows(world);
    BuildScreenUi(world, flow.sceneLoader, input);
    // Must follow BuildScreenUi, which creates the home button. The literal name here has to stay
    // equal to ObjectNames::HomeButton.
    BuildScreenBackKey(world, flow.sceneLoader, world.Find("HomeButton")->GetComponent<Button>());
}
