/*
 * Assembles the free-prize panel that hangs under the game-over card: a present, two captions and
 * a green button, all children of one image. PopUp and the Animator sit together on that root
 * image, while the button below it only forwards its click to PopUp. The scene loader is stored in
 * PopUp during building, ready for that click. Sprites and the animation controller are made on
 * first use and shared if the panel is built again.
 */
#include "scenes/GoodiesPopUpBuilder.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "gear/DisableButtonBeforeGoodiesReward.h"
#include "gear/PopUp.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"

#include <memory>

namespace {
constexpr Vector2 CardSize{900, 250};
constexpr float BelowCard = -690; // from the game-over card's centre
constexpr Color Ink = Color::white();
constexpr Color Gold = Palette::Gold;

// The cache goes by name alone: a second call with the same name returns the first picture and
// ignores w, h and radius. The shape is painted white so that the image's tint gives the colour.
const Sprite* Rounded(const char* name, int w, int h, float radius) {
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(w, h);
    r.RoundedRect(0, 0, float(w), float(h), radius, Color::white());
    return Sprite::Create(name, r);
}

// A wrapped present with a bow.
const Sprite* Gift() {
    if (const Sprite* s = Sprite::Find("goodies_gift")) return s;
    SpriteRecipe r(160, 160);
    // Painted in order with y growing upwards: the lid (96 to 128) covers the top edge of the box
    // at 108, and the ribbon and bow go over both.
    r.RoundedRect(14, 4, 132, 104, 10, Color::Rgb(0xE5484D))
        .RoundedRect(6, 96, 148, 32, 8, Color::Rgb(0xF87171))
        .Rect(68, 4, 24, 124, Gold)
        .Ellipse(56, 138, 26, 16, Gold)
        .Ellipse(104, 138, 26, 16, Gold)
        .Circle(80, 132, 12, Color::Rgb(0xF59E0B));
    return Sprite::Create("goodies_gift", r);
}

// The pop-up grows in, then reports that it has been seen.
std::shared_ptr<const AnimatorController> AppearController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = AnimationClip::Make("goodies_popup_in", 0.5f);
        // The scale overshoots to 1.06 and settles at 1. The event shares the time of the last
        // key, so it is not raised while the panel is still growing.
        clip->Scale("", {{0, {0.2f, 0.2f}}, {0.35f, {1.06f, 1.06f}}, {0.5f, {1, 1}}},
                    KeyInterpolation::Smooth)
            .Event(0.5f, "PopUpShown");
        auto c = AnimatorController::Make("goodies_popup");
        c->AddLayer("Base Layer").AddState("appear", clip);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

Text* Label(const char* name, GameObject* parent, Vector2 pos, Vector2 size, const char* text, int px,
            Color c) {
    Text* t = UiFactory::CreateText(name, parent, pos, size, text, px, c);
    t->fontStyle = FontStyle::Bold;
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    t->raycastTarget = false;
    return t;
}
} // namespace

PopUp* BuildGoodiesPopUp(GameObject* card, SceneLoader* sceneLoader) {
    // The 180 by 50 sprite has the card's proportions, so stretching it five times to 900 by 250
    // keeps the corners round.
    Image* back =
        UiFactory::CreateImage("GoodiesPopUp", card, {0, BelowCard}, CardSize,
                               Rounded("goodies_popup_card", 180, 50, 22), Color::Rgb(0x4C1D95, 0.95f));
    GameObject* root = back->gameObject();
    Image* gift = UiFactory::CreateImage("Gift", root, {-350, 6}, {170, 170}, Gift());
    gift->raycastTarget = false;
    Label("Title", root, {-60, 62}, {420, 80}, "FREE PRIZE!", 64, Gold);
    Label("Subtitle", root, {-60, -38}, {420, 110}, "watch a video,\nwin a ball or a bat", 34, Ink);

    Button* button = UiFactory::CreateButton(ObjectNames::GoodiesPopUpButton, root, {300, 0}, {250, 150},
                                             Rounded("goodies_popup_button", 100, 60, 26), Palette::MenuGreen,
                                             "WIN IT!", 50, Ink);
    if (Text* label = button->gameObject()->GetComponentInChildren<Text>())
        label->fontStyle = FontStyle::Bold;
    button->gameObject()->AddComponent<DisableButtonBeforeGoodiesReward>();

    auto* popUp = root->AddComponent<PopUp>();
    popUp->SceneLoader = sceneLoader;
    // The handler holds a bare pointer, so PopUp must live as long as the button can be clicked;
    // both belong to the same object tree.
    button->onClick.Subscribe([popUp] { popUp->LoadGoodiesMachine(); });
    root->AddComponent<Animator>(AppearController());
    return popUp;
}
