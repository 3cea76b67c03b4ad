/*
 * Assembles the single-player record screen and, separately, the golden hand-over that goes before
 * it. BuildWinnerScene creates a cheering figure for each avatar that has a look, all on one spot,
 * and leaves it to their WinnerAnimation components to settle which stays. Around them it puts the
 * fanfare, the score label and the buttons for playing again or going home. BuildWinScreenHandler
 * works on a canvas and loader given by its caller and prepares a hidden overlay for the
 * WinScreenHandler it returns.
 */
#include "scenes/WinnerScene.h"

#include "app/AndroidBackButton.h"
#include "app/FadeLevel.h"
#include "app/LoadSceneButton.h"
#include "app/PlayAgainKeys.h"
#include "app/ResetTimeScale.h"
#include "app/SceneLoader.h"
#include "app/StartGameButton.h"
#include "app/limitFramerate.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapProxy.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "match/WinScreenHandler.h"
#include "match/WinScreenInjector.h"
#include "match/WinnerAnimation.h"
#include "match/WinnerBat.h"
#include "scenes/AdsBuilder.h"
#include "scenes/AvatarFigure.h"
#include "scenes/GearDressingBuilder.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuSounds.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/SceneFlowBuilder.h"

#include <memory>

namespace {
// Used twice: to build the figure and in the cheer clip's scale keys, which have to agree on the
// figure's size.
constexpr float FigureScale = 2.6f;
constexpr Vector2 FigurePos{-0.6f, -3.2f};
constexpr float ArmUpAngle = 75; // the shoulder turned so the bat points at the sky

// Jumps for joy with the bat arm raised.
std::shared_ptr<const AnimatorController> CheerController() {
    // Built on first use and then shared by all the avatars' animators.
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = AnimationClip::Make("winner_cheer", 0.9f, true);
        // One jump lasts 0.6 seconds, followed by a rest on the ground until 0.9. The scale keys
        // include FigureScale and squash the figure on the ground: 2.6 becomes about 2.76 wide and
        // 2.44 high. The arm swings between 60 and 85 degrees. Each curve ends on its starting
        // value, so the loop has no jump.
        clip->Position("figure", {{0, {0, 0}}, {0.3f, {0, 0.9f}}, {0.6f, {0, 0}}, {0.9f, {0, 0}}},
                       KeyInterpolation::Smooth)
            .Scale("figure", {{0, {FigureScale * 1.06f, FigureScale * 0.94f}},
                              {0.15f, {FigureScale, FigureScale}},
                              {0.6f, {FigureScale, FigureScale}},
                              {0.75f, {FigureScale * 1.06f, FigureScale * 0.94f}},
                              {0.9f, {FigureScale * 1.06f, FigureScale * 0.94f}}})
            .RotationZ("figure/shoulder",
                       {{0, ArmUpAngle - 15}, {0.3f, ArmUpAngle + 10}, {0.9f, ArmUpAngle - 15}},
                       KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("winner_cheer");
        c->AddLayer("Base Layer").AddState("cheer", clip).Loop(true);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// The golden overlay of the hand-over, fading in over the handler's delay.
std::shared_ptr<const AnimatorController> RecordFlashController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        // The property has to be registered before a clip uses it for a curve.
        FadeLevel::RegisterProperty();
        auto clip = AnimationClip::Make("record_flash", WinScreenHandler::WinSceneDelay);
        // The empty path means the animated object itself. The overlay is nearly opaque after 0.25
        // seconds and reaches 1 when the handler's delay ends; the keys stay in time order only
        // while that delay is longer than 0.25 seconds.
        clip->Curve("", FadeLevel::ValueProperty,
                    {{0, 0}, {0.25f, 0.9f}, {WinScreenHandler::WinSceneDelay, 1}})
            .Scale("Caption", {{0, {0.3f, 0.3f}}, {0.3f, {1.15f, 1.15f}}, {0.5f, {1, 1}}},
                   KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("record_flash");
        // Not set to loop, unlike the cheer: the overlay should cover the screen once and not
        // start again from clear.
        c->AddLayer("Base Layer").AddState("flash", clip);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

void BuildCheeringAvatars(World& world) {
    for (PlayerAvatar avatar : AvatarsWithLooks(world)) {
        // The root's WinnerAnimation is added before the parts, so it settles first on the first frame and
        // the bats of the avatars that go away never announce themselves.
        GameObject* root = world.CreateObject(std::string("Winner") + std::string(EnumName(avatar)));
        // Every avatar's root gets the same position, since just one of them is meant to be seen.
        root->transform.SetLocalPosition({FigurePos.x, FigurePos.y, 0});
        root->AddComponent<WinnerAnimation>()->PlayerAvatar = avatar;
        GameObject* look = BuildAvatarFigure(world, avatar, root, {.withBat = true, .scale = FigureScale});
        // Without a figure there is nothing to animate; the root with its WinnerAnimation remains.
        if (!look) continue;
        look->AddComponent<Animator>(CheerController()); // drives the look's "figure" and its shoulder
        // A figure without this path simply gets no WinnerBat. Renaming the object does not
        // disturb the cheer, whose curves address only "figure" and "figure/shoulder".
        if (Transform* bat = look->transform.Find("figure/shoulder/bat/bat_rest")) {
            bat->gameObject()->name = "WinnerBat";
            bat->gameObject()->AddComponent<WinnerBat>();
        }
    }
}
} // namespace

void BuildWinnerScene(World& world) {
    GameObject* setup = world.CreateObject("Setup");
    setup->AddComponent<ResetTimeScale>();
    setup->AddComponent<limitFramerate>();

    BuildMenuCamera(world, Color::Rgb(0x7c2d12));
    BuildGearDressing(world);
    GameObject* bg = world.CreateObject("Background");
    bg->transform.SetLocalPosition({0, 0, 5});
    bg->AddComponent<SpriteRenderer>(MenuArt::Backdrop(Palette::MenuAmber, Color::Rgb(0x7c2d12)))
        ->sortingLayer = SortingLayer::Background;
    GameObject* glow = world.CreateObject("Glow");
    // Placed 1.5 above the figure's origin, so it glows behind the body and not around the feet.
    // Both its depth of 4 and its sorting order put it in front of the backdrop.
    glow->transform.SetLocalPosition({FigurePos.x, FigurePos.y + 1.5f, 4});
    glow->transform.SetLocalScale({6, 6, 1});
    auto* glowR = glow->AddComponent<SpriteRenderer>(MenuArt::Glow(), Color::Rgb(0xfff7d6, 0.6f));
    glowR->sortingLayer = SortingLayer::Background;
    glowR->sortingOrder = 2;
    MenuArt::Confetti(world, 30, 0xc0ffee);
    BuildCheeringAvatars(world);

    GameObject* fanfare = world.CreateObject("Fanfare");
    auto* source = fanfare->AddComponent<AudioSource>();
    source->clip = MenuSounds::Fanfare();
    source->playOnAwake = true;
    source->volume = 0.6f;

    GameObject* canvas = BuildMenuCanvas(world)->gameObject();
    Text* title =
        UiFactory::CreateText("Title", canvas, {0, 760}, {1060, 200}, "NEW RECORD!", 128, Color::white());
    title->fontStyle = FontStyle::Bold;
    title->horizontalOverflow = HorizontalWrapMode::Overflow;
    Text* score = UiFactory::CreateText("ScoreText", canvas, {0, 570}, {1060, 160}, "DAILY BEST: 0", 76,
                                        Color::Rgb(0xfef08a));
    score->fontStyle = FontStyle::Bold;
    score->horizontalOverflow = HorizontalWrapMode::Overflow;
    // The label is marked with WinScreenInjector's own tag, not handed over by pointer, so the tag
    // has to stay on the object that carries the Text.
    score->gameObject()->tag = WinScreenInjector::ScoreTextTag;
    world.CreateObject("WinScreenInjector")->AddComponent<WinScreenInjector>();

    // Comes before the back key and the buttons, which take its scene loader and its fade object.
    SceneFlowParts flow = BuildSceneFlow(world);
    BuildBannerHider(world);
    AndroidBackButton* back = BuildScreenBackKey(world, flow.sceneLoader);
    InputHandler* input = BuildMenuInput(world);

    WorldButton again = BuildWorldButton(world, canvas, ObjectNames::PlayAgainButton, {-2.45f, -7.6f},
                                         {4.3f, 1.5f}, Palette::MenuGreen, "PLAY AGAIN", 60);
    auto* start = again.object->AddComponent<StartGameButton>();
    start->InputHandler = input;
    start->BoxCollider2D = again.box;
    start->IsSinglePlayer = true;
    start->FaderTime = SceneLoader::DefaultFadeOutTime;
    start->FadeOutObj = flow.fadeOut;
    // Shares the button's focus part, so the keys and the tap belong to the same "PLAY AGAIN"
    // button.
    again.object->AddComponent<PlayAgainKeys>()->PlayAgain = again.focus;

    WorldButton home = BuildWorldButton(world, canvas, ObjectNames::HomeButton, {2.45f, -7.6f}, {4.3f, 1.5f},
                                        Palette::MenuIndigo, "HOME", 60);
    LoadSceneOnTap(home, input, "splash", flow.fadeOut);
    // The back key was made before the home button existed, so the link is completed here.
    back->HomeButton = home.focus;
}

// canvas may be null: the handler is then made without an overlay and its FadeOutObj stays null.
// The returned handler belongs to the world.
WinScreenHandler* BuildWinScreenHandler(World& world, GameObject* canvas, SceneLoader* sceneLoader) {
    GameObject* flash = nullptr;
    if (canvas) {
        Image* overlay =
            UiFactory::CreateImage("WinFade", canvas, {0, 0}, {0, 0}, MenuArt::Glow(), Color::Rgb(0xfde68a));
        // The image is created with zero size and gets its extent from being stretched over the
        // canvas.
        overlay->rectTransform()->Stretch();
        flash = overlay->gameObject();
        // Once shown, the overlay takes the taps, so nothing beneath it can be pressed during the
        // hand-over.
        flash->AddComponent<CanvasGroup>()->blocksRaycasts = true;
        // Starts fully clear, matching the clip's first key, so no gold flashes up before the
        // animation takes over.
        flash->AddComponent<FadeLevel>()->SetValue(0);
        // The clip scales this object by the name "Caption", so the two must be renamed together.
        Text* caption = UiFactory::CreateText("Caption", flash, {0, 200}, {1060, 220}, "NEW RECORD!", 128,
                                              Color::Rgb(0x9a3412));
        caption->fontStyle = FontStyle::Bold;
        caption->horizontalOverflow = HorizontalWrapMode::Overflow;
        flash->AddComponent<Animator>(RecordFlashController());
        // Switched off last, after its parts are in place; it stays hidden until something
        // activates it.
        flash->SetActive(false);
    }
    auto* handler = world.CreateObject("WinScreenHandler")->AddComponent<WinScreenHandler>();
    handler->FadeOutObj = flash;
    handler->SceneLoader = sceneLoader;
    return handler;
}
