/*
 * Builds the revive offer, the countdown and the extra-life message from drawn sprites, UI parts
 * and animation clips, and wires them to one Reviver. BuildRevive creates the Reviver first,
 * because the pop-up's button keeps a pointer to it. The three displays are built switched off.
 * Once one is active, its clip sets the pace, moving parts by their path names and firing named
 * events at fixed times, so object names and clip paths must change together.
 */
#include "scenes/ReviveBuilder.h"
#include "scenes/MenuArt.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"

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
#include "missions/MissionPopUp.h"
#include "missions/MissionPopUpButton.h"
#include "rally/Ball.h"
#include "revive/ExtraLifeAnimation.h"
#include "revive/ExtraLifePowerUp.h"
#include "revive/ExtraLifeShower.h"
#include "revive/ReviveCountdown.h"
#include "revive/ReviveCountdownShower.h"
#include "revive/RevivePopUpButton.h"
#include "revive/ReviveTimer.h"
#include "revive/Reviver.h"

#include <memory>
#include <string>

namespace {
constexpr Color Ink = Color::Rgb(0xffffff);
constexpr Color Gold = Color::Rgb(0xfacc15);
constexpr Color Heart = Color::Rgb(0xef4444);
constexpr float CountStep = 0.7f; // seconds per number of the countdown

// Draws the sprite on the first request for its name and returns the registered one afterwards.
// The name alone is the key: another drawing or size under a used name is ignored. `draw` is a
// plain function pointer, so its lambdas cannot capture.
const Sprite* Once(const char* name, int w, int h, void (*draw)(SpriteRecipe&, int, int)) {
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe r(w, h);
    draw(r, w, h);
    return Sprite::Create(name, r);
}

const Sprite* PlaySprite() {
    return Once("revive_play", 100, 100, [](SpriteRecipe& r, int, int) {
        r.Circle(50, 50, 48, Color::white());
        r.Polygon({{38, 26}, {38, 74}, {78, 50}}, Color::Rgb(0x16a34a));
    });
}

// Two discs over a triangle that points down, as y grows upwards: the lobes cover x 2 to 66 and 54
// to 118, the tip is at y 4. White lets the Image's colour tint it.
const Sprite* HeartSprite() {
    return Once("revive_heart", 120, 110, [](SpriteRecipe& r, int, int) {
        r.Circle(34, 72, 32, Color::white());
        r.Circle(86, 72, 32, Color::white());
        r.Polygon({{4, 64}, {116, 64}, {60, 4}}, Color::white());
    });
}

// The timer bar empties over the offer; its end gives up.
std::shared_ptr<const AnimatorController> TimerController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        // The bar's last key, the event and the clip's length all use ReviveOfferSeconds, so the
        // timeout fires as the bar reaches zero width, at 6 s. The card's pop takes the first 0.3
        // s.
        auto clip = AnimationClip::Make("revive_timer", ReviveOfferSeconds);
        clip->Scale("Card/TimerBar/Fill", {{0, {1, 1}}, {ReviveOfferSeconds, {0, 1}}})
            .Scale("Card", {{0, {0.7f, 0.7f}}, {0.2f, {1.05f, 1.05f}}, {0.3f, {1, 1}}},
                   KeyInterpolation::Smooth)
            .Event(ReviveOfferSeconds, "HandleTimeout");
        auto c = AnimatorController::Make("revive_timer");
        c->AddLayer("Base Layer").AddState("timer", clip);
        return c;
    }();
    return controller;
}

// 3, 2, 1, then the ball is back in play.
std::shared_ptr<const AnimatorController> CountdownController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        float end = 3 * CountStep;
        auto clip = AnimationClip::Make("revive_countdown", end + 0.2f);
        const char* names[] = {"3", "2", "1"};
        for (int i = 0; i < 3; ++i) {
            // Number i has the slot from i * 0.7 s to (i + 1) * 0.7 s, so "2" shows from 0.7 to
            // 1.4 s. The key at 0 hides "2" and "1" until their turn; for "3" the first two keys
            // both fall on 0 and are true.
            float from = i * CountStep;
            clip->Active(names[i], {{0, i == 0}, {from, true}, {from + CountStep, false}})
                .Scale(names[i], {{from, {1.6f, 1.6f}}, {from + 0.25f, {1, 1}}}, KeyInterpolation::Smooth);
        }
        // The count ends at 2.1 s, when "1" goes off, and the object is deactivated at 2.3 s. The
        // gap keeps it active while CountDownFinished is handled.
        clip->Event(end, "CountDownFinished").Event(end + 0.2f, "Deactivate");
        auto c = AnimatorController::Make("revive_countdown");
        c->AddLayer("Base Layer").AddState("count", clip);
        return c;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> ExtraLifeController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = AnimationClip::Make("extra_life", 1.6f);
        // The empty path is the animated object itself, so the heart and both texts scale
        // together. The size holds at 1 from 0.45 to 1.3 s, then swells until the message goes.
        clip->Scale("",
                    {{0, {0.2f, 0.2f}},
                     {0.3f, {1.15f, 1.15f}},
                     {0.45f, {1, 1}},
                     {1.3f, {1, 1}},
                     {1.6f, {1.3f, 1.3f}}},
                    KeyInterpolation::Smooth)
            .Event(1.6f, "Deactivate");
        auto c = AnimatorController::Make("extra_life");
        c->AddLayer("Base Layer").AddState("show", clip);
        return c;
    }();
    return controller;
}

Text* Label(const char* name, GameObject* parent, Vector2 pos, Vector2 size, const char* text, int px,
            Color c) {
    Text* t = UiFactory::CreateText(name, parent, pos, size, text, px, c);
    t->fontStyle = FontStyle::Bold;
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    return t;
}

GameObject* BuildPopUp(GameObject* canvas, Reviver* reviver) {
    RectTransform* root = UiFactory::CreateRect("RevivePopUp", canvas, {0, 0}, {1080, 1920});
    root->Stretch();
    GameObject* popUp = root->gameObject();
    Image* dim = UiFactory::CreateImage("Dim", popUp, {0, 0}, {0, 0}, nullptr, Color::Rgb(0x020617, 0.55f));
    dim->rectTransform()->Stretch();

    Image* card = UiFactory::CreateImage("Card", popUp, {0, 80}, {860, 820},
                                         MenuArt::RoundedCard({860, 820}, 70), Color::Rgb(0x1e1b4b));
    GameObject* c = card->gameObject();
    Label("Title", c, {0, 290}, {800, 130}, "CONTINUE?", 110, Gold);
    Label("Subtitle", c, {0, 180}, {800, 80}, "Watch a video to play on", 52, Ink);
    Image* heart = UiFactory::CreateImage("Heart", c, {0, 40}, {150, 138}, HeartSprite(), Heart);
    heart->raycastTarget = false;

    Image* bar = UiFactory::CreateImage("TimerBar", c, {0, -90}, {700, 40}, nullptr, Color(0, 0, 0, 0.45f));
    bar->raycastTarget = false;
    Image* fill = UiFactory::CreateImage("Fill", bar->gameObject(), {-350, 0}, {700, 40}, nullptr, Gold);
    fill->raycastTarget = false;
    // With the pivot on its left edge, placed at -350 (half the bar's 700), the fill shrinks
    // towards the left when the clip scales x. A centred pivot would shrink it from both ends.
    fill->rectTransform()->pivot = {0, 0.5f};

    Button* button =
        UiFactory::CreateButton(ObjectNames::ReviveButton, c, {0, -260}, {640, 170},
                                MenuArt::RoundedCard({640, 170}, 60), Palette::MenuGreen, "", 60, Ink);
    Image* play = UiFactory::CreateImage("Play", button->gameObject(), {-220, 0}, {110, 110}, PlaySprite());
    play->raycastTarget = false;
    Label("Text", button->gameObject(), {50, 0}, {460, 140}, "REVIVE", 80, Ink);
    auto* reviveButton = button->gameObject()->AddComponent<RevivePopUpButton>();
    reviveButton->Reviver = reviver;
    reviveButton->MissionPopUpButton = button->gameObject()->AddComponent<MissionPopUpButton>();
    popUp->AddComponent<MissionPopUp>();
    // The handler holds a raw pointer, which works because the component sits on the same object
    // as the button that calls it.
    button->onClick.Subscribe([reviveButton] { reviveButton->Click(); });

    popUp->AddComponent<Animator>(TimerController());
    popUp->AddComponent<ReviveTimer>();
    popUp->SetActive(false);
    return popUp;
}

GameObject* BuildCountdown(GameObject* canvas) {
    // High on the screen, clear of the serve hints.
    RectTransform* root = UiFactory::CreateRect("ReviveCountdown", canvas, {0, 520}, {600, 500});
    GameObject* countdown = root->gameObject();
    for (const char* n : {"3", "2", "1"}) {
        RectTransform* number = UiFactory::CreateRect(n, countdown, {0, 0}, {600, 500});
        Label("Shadow", number->gameObject(), {10, -12}, {600, 500}, n, 380, Color::Rgb(0x0f172a, 0.5f));
        Label("Text", number->gameObject(), {0, 0}, {600, 500}, n, 380, Ink);
        // Starts hidden; the clip's Active keys find the number by this name and switch it on.
        number->gameObject()->SetActive(false);
    }
    countdown->AddComponent<Animator>(CountdownController());
    countdown->AddComponent<ReviveCountdown>();
    countdown->SetActive(false);
    return countdown;
}

GameObject* BuildExtraLifeMessage(GameObject* canvas) {
    RectTransform* root = UiFactory::CreateRect("ExtraLifeMsg", canvas, {0, 520}, {1000, 500});
    GameObject* msg = root->gameObject();
    Image* heart = UiFactory::CreateImage("Heart", msg, {0, 90}, {260, 238}, HeartSprite(), Heart);
    heart->raycastTarget = false;
    Label("Shadow", msg, {8, -148}, {1000, 160}, "EXTRA LIFE!", 130, Color::Rgb(0x0f172a, 0.5f));
    Label("Text", msg, {0, -140}, {1000, 160}, "EXTRA LIFE!", 130, Gold);
    msg->AddComponent<Animator>(ExtraLifeController());
    msg->AddComponent<ExtraLifeAnimation>();
    msg->SetActive(false);
    return msg;
}
} // namespace

Reviver* BuildRevive(World& world, const ReviveRefs& refs) {
    // Order 20 is below the 100 of the fade canvas from BuildSceneFlow, so in a scene with both,
    // the fade covers the pop-up.
    Canvas* canvas = UiFactory::CreateCanvas(world, "ReviveCanvas", {1080, 1920}, 0.5f, 20);
    GameObject* c = canvas->gameObject();

    GameObject* controller = world.CreateObject("Reviver");
    auto* reviver = controller->AddComponent<Reviver>();
    reviver->InputHandler = refs.input;
    reviver->RevivePopUp = BuildPopUp(c, reviver);
    world.CreateObject("ExtraLifePowerUp")->AddComponent<ExtraLifePowerUp>();

    // The showers sit on the Reviver's object, which stays active here, and not on the displays,
    // which start inactive and so could not switch themselves on.
    controller->AddComponent<ReviveCountdownShower>()->Countdown = BuildCountdown(c);
    controller->AddComponent<ExtraLifeShower>()->ExtraLifeMsg = BuildExtraLifeMessage(c);
    // The ball is optional: without one the rest is still built, and the caller can pass on the
    // returned Reviver.
    if (refs.ball) refs.ball->Reviver = reviver;
    return reviver;
}
