/*
 * Prepares three signs of a newly unlocked character on the home screen: a glow behind the figure,
 * a caption that bursts out above the title and a pop-up card. Each is built hidden and connected
 * to a component that reveals it. The glows are attached to the SplashPlayer figures, which must
 * already be in the world. The caption is driven by an animator with one trigger for a new level
 * and one for a new character. PlayerUnlockedEvent is created after all of these, because its
 * announcement would otherwise find nobody listening.
 */
#include "scenes/UnlockAnnouncementBuilder.h"

#include "app/BackKeyTarget.h"
#include "app/SplashPlayer.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "gear/PlayerSelector.h"
#include "missions/LogoAnimator.h"
#include "missions/NewMasterPopupShower.h"
#include "missions/PlayerUnlockedEvent.h"
#include "missions/UnlockedShower.h"
#include "scenes/AvatarTexts.h"
#include "scenes/MenuArt.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "ui/BlockInputWhileShown.h"

#include <memory>
#include <string>

namespace {
constexpr Color Gold = Color::Rgb(0xFDE68A);
constexpr Color Ink = Color::Rgb(0x1E1B4B);

// The logo's burst: hidden until one of the two triggers, then a caption pops and stays a while.
std::shared_ptr<const AnimatorController> LogoController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        // The idle state keeps writing false to both captions, which also hides them again after a
        // burst.
        auto hidden = AnimationClip::Make("logo_idle", 1, true);
        hidden->Active("LevelUp", {{0, false}}).Active("Unlocked", {{0, false}});
        // Builds the clip for either caption: the shown one is switched on at 0 s and off at 4 s,
        // while the other is held off, so a trigger that arrives during the other burst swaps the
        // captions instead of overlaying them. The size overshoots to 1.2, settles at 1 after 0.5
        // s, pulses twice to 1.08 and rests from 2.5 s on.
        auto pop = [](const char* name, const char* shown, const char* other) {
            auto c = AnimationClip::Make(name, 4);
            c->Active(shown, {{0, true}, {4, false}})
                .Active(other, {{0, false}})
                .Scale(shown,
                       {{0, {0.2f, 0.2f}},
                        {0.3f, {1.2f, 1.2f}},
                        {0.5f, {1, 1}},
                        {1.0f, {1.08f, 1.08f}},
                        {1.5f, {1, 1}},
                        {2.0f, {1.08f, 1.08f}},
                        {2.5f, {1, 1}}},
                       KeyInterpolation::Smooth)
                .RotationZ(shown, {{0, -12}, {0.3f, 4}, {0.5f, 0}});
            return c;
        };
        auto c = AnimatorController::Make("logo");
        auto& layer = c->AddLayer("Base Layer");
        layer.AddState("idle", hidden).Loop(true);
        layer.AddState("level_up", pop("logo_level_up", "LevelUp", "Unlocked"));
        layer.AddState("unlocked", pop("logo_unlocked", "Unlocked", "LevelUp"));
        // Starting from any state lets a new trigger interrupt a caption that is still showing,
        // not just the idle state.
        layer.AddAnyStateTransition("level_up").OnTrigger(LogoAnimator::LevelUpTrigger);
        layer.AddAnyStateTransition("unlocked").OnTrigger(LogoAnimator::UnlockedTrigger);
        // These two need no trigger; they bring the layer back to idle by themselves once a burst
        // has played.
        layer.AddTransition("level_up", "idle").AtExitTime(1);
        layer.AddTransition("unlocked", "idle").AtExitTime(1);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

const Sprite* PopUpCard() {
    // Reuses the sprite when an earlier build of the scene has already made it, so the recipe is
    // not drawn again. The name must be the one passed to Create below.
    if (const Sprite* s = Sprite::Find("new_avatar_card")) return s;
    SpriteRecipe r(440, 220);
    r.RoundedRect(0, 0, 440, 220, 36, Color::Rgb(0x1B1B25));
    // Inset by 5 on each side, which leaves the dark rectangle beneath visible as a border.
    r.Gradient(5, 5, 430, 210, Color::Rgb(0xEA580C), Color::Rgb(0xF59E0B), true, 32);
    r.Gradient(18, 120, 404, 86, Color::white().WithAlpha(0), Color::white().WithAlpha(0.3f), true, 24);
    return Sprite::Create("new_avatar_card", r, 50);
}

const Sprite* OkButton() {
    if (const Sprite* s = Sprite::Find("new_avatar_ok")) return s;
    SpriteRecipe r(150, 50);
    r.RoundedRect(0, 0, 150, 50, 20, Color::Rgb(0x14532D));
    // The lighter face starts 5 units up on the darker base, so a strip of the base remains as a
    // lower edge.
    r.RoundedRect(0, 5, 150, 45, 20, Palette::MenuGreen);
    return Sprite::Create("new_avatar_ok", r, 50);
}

void BuildLogoBurst(GameObject* canvas) {
    RectTransform* logo = UiFactory::CreateRect("LogoBurst", canvas, {0, 880}, {1000, 120});
    // The names are also the paths used by the clips in LogoController; renaming a caption here
    // without changing them there would leave it hidden.
    for (auto [name, label, color] : {std::tuple{"LevelUp", "LEVEL UP!", Color::Rgb(0x4ADE80)},
                                      std::tuple{"Unlocked", "NEW CHARACTER!", Gold}}) {
        // Narrow enough to stay clear of the settings wheel in the top corner.
        Text* t = UiFactory::CreateText(name, logo->gameObject(), {0, 0}, {1000, 120}, label, 64, color);
        t->fontStyle = FontStyle::Bold;
        t->horizontalOverflow = HorizontalWrapMode::Overflow;
        // Inactive from the start, so that neither caption flashes up before the animator's first
        // update.
        t->gameObject()->SetActive(false);
    }
    logo->gameObject()->AddComponent<Animator>(LogoController());
    logo->gameObject()->AddComponent<LogoAnimator>();
}

GameObject* BuildPopUp(GameObject* canvas, InputHandler* menuInput) {
    // Read once while the scene is built, so the card names the character selected at that moment
    // and does not follow a later change.
    PlayerAvatar avatar = PlayerSelector::GetSelectedAvatarFromDb(); // an unlock selects the new avatar
    // Under the level bar, over the start buttons, whose world input it holds while it shows.
    RectTransform* root = UiFactory::CreateRect("NewMasterPopUp", canvas, {0, 0}, {1080, 1920});
    root->Stretch();
    GameObject* modal = root->gameObject();
    // On the pop-up's root, so that it is active exactly while the pop-up is, and hiding the root
    // also ends the hold on the menu input.
    modal->AddComponent<BlockInputWhileShown>()->InputHandler = menuInput;
    Image* card = UiFactory::CreateImage("Card", modal, {0, 225}, {780, 290}, PopUpCard());
    GameObject* popUp = card->gameObject();
    Text* head = UiFactory::CreateText("Title", popUp, {0, 100}, {700, 60}, "NEW CHARACTER UNLOCKED!", 40,
                                       Color::white());
    head->fontStyle = FontStyle::Bold;
    head->horizontalOverflow = HorizontalWrapMode::Overflow;
    Text* name = UiFactory::CreateText("Name", popUp, {0, 35}, {740, 80}, AvatarDisplayName(avatar), 66, Ink);
    name->fontStyle = FontStyle::Bold;
    name->horizontalOverflow = HorizontalWrapMode::Overflow;
    UiFactory::CreateText("Hint", popUp, {0, -25}, {740, 50}, "Your next game plays with it", 32, Ink);
    Button* ok = UiFactory::CreateButton(ObjectNames::NewMasterPopUpButton, popUp, {0, -95}, {260, 80},
                                         OkButton(), Color::white(), "OK", 48, Color::white());
    // The button's label is made inside CreateButton and has to be looked up among the children;
    // without one the style is left alone.
    if (Text* label = ok->GetComponentInChildren<Text>()) label->fontStyle = FontStyle::Bold;
    // The raw pointer is valid for every click, since the button is a descendant of the object it
    // hides.
    ok->onClick.Subscribe([modal] { modal->SetActive(false); });
    // The back key presses the same OK button, so both ways of closing run the same handler.
    modal->AddComponent<BackKeyTarget>()->Control = ok;
    modal->SetActive(false);
    return modal;
}

const Sprite* NewGlow() {
    if (const Sprite* s = Sprite::Find("new_avatar_glow")) return s;
    SpriteRecipe r(256, 256);
    r.RadialGradient(128, 128, 126, Color::Rgb(0xFFF7AE, 0.95f), Color::Rgb(0xFDE047, 0));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays in steps of 30 degrees make a full circle. For i = 3 the angle is 90 degrees
        // and the ray runs from (128, 168) to (128, 248), which stays 8 units inside the 256
        // image.
        float a = float(i) * 3.14159265f / 6;
        r.Line({128 + 40 * std::cos(a), 128 + 40 * std::sin(a)},
               {128 + 120 * std::cos(a), 128 + 120 * std::sin(a)}, 6, Color::Rgb(0xFFFBEB, 0.6f));
    }
    return Sprite::Create("new_avatar_glow", r, 64);
}

// A glow behind each figure, switched on only for the avatar just unlocked.
void BuildNewGlows(World& world) {
    for (SplashPlayer* figure : world.FindObjectsOfType<SplashPlayer>(true)) {
        // The parent object stays active and only the glow below it starts inactive, so
        // UnlockedShower can run and switch its child on.
        GameObject* shower = world.CreateObject("UnlockedShower", figure->gameObject());
        shower->AddComponent<UnlockedShower>()->SetPlayerAvatar(figure->PlayerAvatar);
        GameObject* glow = world.CreateObject("NewGlow", shower);
        // Behind the figure by depth, and the sorting order of -1 below does the same for sprites
        // on the same layer.
        glow->transform.SetLocalPosition({0, 0.6f, 0.5f});
        glow->transform.SetLocalScale({1.6f, 1.6f, 1});
        auto* r = glow->AddComponent<SpriteRenderer>(NewGlow());
        r->sortingOrder = -1;
        glow->SetActive(false);
    }
}
} // namespace

void BuildUnlockAnnouncement(World& world, GameObject* canvas, InputHandler* menuInput) {
    BuildNewGlows(world);
    // Without a canvas there is no caption and no pop-up, but the glows and the event are still
    // created.
    if (canvas) {
        BuildLogoBurst(canvas);
        GameObject* popUp = BuildPopUp(canvas, menuInput);
        // The shower is an object of its own because the pop-up starts inactive and could not
        // react to anything by itself.
        world.CreateObject("NewMasterPopupShower")->AddComponent<NewMasterPopupShower>()->NewMasterPopUp =
            popUp;
    }
    // Last: it announces on its first frame, when everything above listens.
    world.CreateObject("PlayerUnlockedEvent")->AddComponent<assets::scripts::PlayerUnlockedEvent>();
}
