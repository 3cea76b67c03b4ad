/*
 * Assembles the pause button, the sliding pause menu and the components that open, close or leave
 * it. BuildPauseMenu puts the visible parts on a canvas and the controlling components on a
 * separate object that stays active while the menu is hidden. A tap, the back key and the return
 * from the background are all given the same PauseButton. The menu's animator plays one clip,
 * which ends with the event "PauseGame". BuildSoundCheck and BuildScreenBackKey stand apart and
 * serve other screens.
 */
#include "scenes/PauseMenuBuilder.h"
#include "scenes/MenuArt.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"

#include "app/AndroidBackButton.h"
#include "app/BackKeyTarget.h"
#include "app/CheckSoundOnStart.h"
#include "app/GameResetAfterSuspend.h"
#include "app/HomeScreenLoader.h"
#include "app/PauseButton.h"
#include "app/PauseHomeButton.h"
#include "app/PauseKey.h"
#include "app/PauseMenu.h"
#include "app/PauseMenuAnimation.h"
#include "app/PauserResumer.h"
#include "app/ResumeButton.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "rally/InputHandler.h"

#include <memory>
#include <string>

namespace {
constexpr Color Ink = Color::Rgb(0xffffff);
constexpr Color Card = Color::Rgb(0x0f172a);
constexpr Color ResumeGreen = Palette::MenuGreen;
constexpr Color HomeBlue = Color::Rgb(0x3b82f6);
// Both the layout and the last key of the slide use this, so the card ends exactly where it was
// laid out.
constexpr Vector2 CardRest{0, 60};
// The card is 760 high, so from here its lower edge is at 1120, clear of the canvas top at 960.
constexpr float CardStartY = 1500; // above the screen

// The bars cover 36 to 52 and 68 to 84, which is even about the centre at 60.
const Sprite* PauseIcon() {
    if (const Sprite* s = Sprite::Find("pause_icon")) return s;
    SpriteRecipe r(120, 120);
    r.Circle(60, 60, 58, Color::Rgb(0x0f172a, 0.55f));
    r.RoundedRect(36, 30, 16, 60, 5, Color::white());
    r.RoundedRect(68, 30, 16, 60, 5, Color::white());
    return Sprite::Create("pause_icon", r);
}

// The card drops in from above on real time (the game is slowing down meanwhile); at its end the game stops.
std::shared_ptr<const AnimatorController> SlideInController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = AnimationClip::Make("pause_menu_in", PauseMenuSlideSeconds);
        // The paths are the names of the menu's direct children in BuildPauseMenu; renaming one
        // there breaks its track here. The final alpha of 0.6 equals the one "Dim" is created
        // with.
        clip->Position("Card", {{0, {CardRest.x, CardStartY}}, {PauseMenuSlideSeconds, CardRest}},
                       KeyInterpolation::Smooth)
            .Alpha("Dim", {{0, 0}, {PauseMenuSlideSeconds, 0.6f}})
            .Event(PauseMenuSlideSeconds, "PauseGame");
        auto c = AnimatorController::Make("pause_menu");
        c->AddLayer("Base Layer").AddState("in", clip);
        return c;
    }();
    return controller;
}

Button* MenuButton(const char* name, GameObject* parent, Vector2 pos, Color color, const char* label) {
    // The card sprite is made for the button's own size, so its corners are not stretched. It is
    // white and takes its colour from the tint.
    Button* b = UiFactory::CreateButton(name, parent, pos, {620, 170}, MenuArt::RoundedCard({620, 170}, 60),
                                        color, label, 76, Ink);
    if (Text* t = b->GetComponentInChildren<Text>()) t->fontStyle = FontStyle::Bold;
    return b;
}
} // namespace

PauseButton* BuildPauseMenu(World& world, const PauseMenuRefs& refs) {
    // Sorting order 30 draws this over the score canvas, which has 10.
    Canvas* canvas = UiFactory::CreateCanvas(world, "PauseCanvas", {1080, 1920}, 0.5f, 30);
    GameObject* c = canvas->gameObject();

    Button* pauseBtn =
        UiFactory::CreateButton(ObjectNames::PauseButton, c, {-70, -70}, {130, 130}, PauseIcon(), Ink);
    // The anchor comes before the position, because the position is measured from it: here 40 in
    // from the top right corner at any screen shape.
    pauseBtn->rectTransform()->AnchorAt({1, 1});
    pauseBtn->rectTransform()->SetAnchoredPosition({-40, -40});
    auto* pauseButton = pauseBtn->gameObject()->AddComponent<PauseButton>();
    pauseBtn->onClick.Subscribe([pauseButton] { pauseButton->Click(); });
    pauseBtn->gameObject()->AddComponent<PauseKey>()->Button = pauseBtn;
    if (refs.input) refs.input->PauseBtn = pauseBtn;

    RectTransform* menuRect = UiFactory::CreateRect("PauseMenu", c, {0, 0}, {1080, 1920});
    // Fills the canvas even where its shape differs from 1080x1920, so the dimming below reaches
    // the edges.
    menuRect->Stretch();
    GameObject* menu = menuRect->gameObject();
    Image* dim = UiFactory::CreateImage("Dim", menu, {0, 0}, {0, 0}, nullptr, Color::Rgb(0x020617, 0.6f));
    dim->rectTransform()->Stretch();
    Image* card = UiFactory::CreateImage("Card", menu, CardRest, {860, 760},
                                         MenuArt::RoundedCard({860, 760}, 70), Card);
    Text* title =
        UiFactory::CreateText("Title", card->gameObject(), {0, 230}, {800, 150}, "PAUSED", 120, Ink);
    title->fontStyle = FontStyle::Bold;
    Button* resume =
        MenuButton(ObjectNames::ResumeButton, card->gameObject(), {0, 10}, ResumeGreen, "RESUME");
    auto* resumeButton = resume->gameObject()->AddComponent<ResumeButton>();
    resume->onClick.Subscribe([resumeButton] { resumeButton->Click(); });
    // The buttons are 170 high and 210 apart, which leaves a gap of 40; HOME ends at -285, inside
    // the card's lower edge at -380.
    Button* home = MenuButton("PauseHomeButton", card->gameObject(), {0, -200}, HomeBlue, "HOME");
    auto* homeButton = home->gameObject()->AddComponent<PauseHomeButton>();
    home->onClick.Subscribe([homeButton] { homeButton->Click(); });
    auto* slide = menu->AddComponent<Animator>(SlideInController());
    // On game time the slide would slow down with the game and might never reach the event at its
    // end.
    slide->updateMode = AnimatorUpdateMode::UnscaledTime;
    menu->AddComponent<PauseMenuAnimation>();
    // While the menu is open the back key is aimed at RESUME, so it closes the menu rather than
    // leaving the game.
    menu->AddComponent<BackKeyTarget>()->Control = resume;
    // Hidden only once its parts are in place; the components below keep a pointer to it to reach
    // it while inactive.
    menu->SetActive(false);

    GameObject* controller = world.CreateObject("Pause");
    controller->AddComponent<PauseMenu>()->PauseMenuParent = menu;
    controller->AddComponent<PauserResumer>();
    auto* homeLoader = controller->AddComponent<HomeScreenLoader>();
    homeLoader->SceneLoader = refs.sceneLoader;
    homeLoader->PauseMenu = menu;
    auto* back = controller->AddComponent<AndroidBackButton>();
    back->DoPause = true;
    back->SceneLoader = refs.sceneLoader;
    back->PauseButton = pauseButton;
    auto* reset = controller->AddComponent<GameResetAfterSuspend>();
    reset->SceneLoader = refs.sceneLoader;
    reset->PauseButton = pauseButton;
    return pauseButton;
}

void BuildSoundCheck(World& world) { world.CreateObject("SoundCheck")->AddComponent<CheckSoundOnStart>(); }

// DoPause keeps its default and no PauseButton is given, since there is no game to pause here.
AndroidBackButton* BuildScreenBackKey(World& world, SceneLoader* sceneLoader, Selectable* homeButton) {
    GameObject* obj = world.CreateObject("BackKey");
    auto* back = obj->AddComponent<AndroidBackButton>();
    back->SceneLoader = sceneLoader;
    back->HomeButton = homeButton;
    return back;
}
