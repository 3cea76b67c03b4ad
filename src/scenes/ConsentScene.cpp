/*
 * Builds the screen that asks for consent before play. The card and its two answer buttons sit on
 * one canvas; the privacy note sits on a second one, already built but hidden, and a link under
 * the card shows it. Both answers run the same code and differ only in the value stored on the
 * button. A separate handler object holds the question's canvas and the name of the scene to go to
 * next. Objects are wired by raw pointers caught in click callbacks, so each target has to exist
 * before the button that uses it is subscribed.
 */
#include "scenes/ConsentScene.h"

#include "app/AndroidBackButton.h"
#include "app/BackKeyTarget.h"
#include "app/ResetTimeScale.h"
#include "app/limitFramerate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scenes/AdsBuilder.h"
#include "scenes/MenuArt.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "scenes/SceneFlowBuilder.h"
#include "services/ConsentBtn.h"
#include "services/ConsentHandler.h"
#include "services/PrivacyPopUp.h"

#include <algorithm>
#include <string>

namespace {
constexpr Color Ink = Color::Rgb(0x0f172a);
constexpr Color Paper = Color::Rgb(0xf8fafc);

Text* Label(const char* name, GameObject* parent, Vector2 pos, Vector2 size, const char* text, int fontSize,
            Color color, FontStyle style = FontStyle::Normal) {
    Text* t = UiFactory::CreateText(name, parent, pos, size, text, fontSize, color);
    t->fontStyle = style;
    return t;
}

// The card picture is made at the button's own size, so one size argument serves both.
Button* CardButton(const char* name, GameObject* parent, Vector2 pos, Vector2 size, Color color,
                   const char* label, int fontSize, Color labelColor) {
    Button* b = UiFactory::CreateButton(name, parent, pos, size, MenuArt::RoundedCard(size, 28, 0.5f), color,
                                        label, fontSize, labelColor);
    // The factory makes the label itself, so it has to be found again by its child name to become
    // bold. Without such a child the button still works, just with its normal lettering.
    if (auto* text = b->gameObject()->FindChild("Text"))
        if (auto* t = text->GetComponent<Text>()) t->fontStyle = FontStyle::Bold;
    return b;
}

// Describes the same log as PrivacyText; a change in what is recorded has to reach both. Adjacent
// literals join with nothing between them, hence the space ending each line.
constexpr const char* Question =
    "Smashwall keeps your records on this computer, and a play log (analytics.jsonl) there too. Whatever "
    "you answer, it notes the screens you open, game overs and missions. With your consent it also notes "
    "level progress with scores and each time the game is opened. You can change this in the settings.";

constexpr const char* PrivacyText =
    "Always, with or without consent: the screens you open, game overs, completed missions, bosses fought "
    "and beaten, prize offers and ads, and your answer here.\n\nOnly with your consent: level and boss "
    "progress with the final score, and each time the game is opened.\n\nAll of it goes to "
    "analytics.jsonl in the game's data folder, one line per event. Nothing is sent anywhere, and no name "
    "or account is part of it.";

// The privacy text over the question: invisible and letting touches through until the link is tapped.
PrivacyPopUp* BuildPrivacyPopUp(World& world) {
    Canvas* canvas = BuildMenuCanvas(world, "PrivacyCanvas", 20);
    GameObject* root =
        UiFactory::CreateRect("PrivacyPopUp", canvas->gameObject(), {0, 0}, {1080, 1920})->gameObject();
    // Alpha alone would only hide the note: its shade would still catch taps meant for the
    // answers.
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    group->interactable = false;
    // Far larger than the 1080 by 1920 root, so it also covers screens of another shape, and it
    // stops taps beside the card from reaching the question.
    Image* shade =
        UiFactory::CreateImage("Shade", root, {0, 0}, {4000, 4000}, nullptr, Color::Rgb(0x020617, 0.7f));
    shade->raycastTarget = true;
    // The size is given twice, for the rectangle and for its picture; change both together.
    GameObject* card = UiFactory::CreateImage("Card", root, {0, 0}, {920, 1180},
                                              MenuArt::RoundedCard({920, 1180}, 28, 0.5f), Paper)
                           ->gameObject();
    Label("Title", card, {0, 480}, {820, 120}, "Privacy", 80, Ink, FontStyle::Bold);
    Label("Body", card, {0, 40}, {800, 760}, PrivacyText, 40, Ink);
    auto* popUp = root->AddComponent<PrivacyPopUp>();
    popUp->_canvasGroup = group;
    // Spans y -535 to -405, which leaves 65 units below the body text (ending at -340) and 55
    // above the card's edge at -590.
    Button* close = CardButton("PrivacyCloseButton", card, {0, -470}, {420, 130}, Palette::MenuIndigo,
                               "CLOSE", 56, Paper);
    close->onClick.Subscribe([popUp] { popUp->Hide(); });
    root->AddComponent<BackKeyTarget>()->Control = close; // reachable only while shown
    return popUp;
}
} // namespace

void BuildConsentScene(World& world) {
    world.CreateObject("Setup")->AddComponent<ResetTimeScale>()->gameObject()->AddComponent<limitFramerate>();
    BuildMenuCamera(world, Color::Rgb(0x0b1020));
    GameObject* bg = world.CreateObject("Background");
    bg->AddComponent<SpriteRenderer>(MenuArt::Backdrop(Color::Rgb(0x1e3a8a), Color::Rgb(0x0b1020)))
        ->sortingLayer = SortingLayer::Background;
    BuildBannerHider(world);

    Canvas* canvas = BuildMenuCanvas(world, "ConsentCanvas");
    GameObject* ui = canvas->gameObject();
    GameObject* card = UiFactory::CreateImage("Card", ui, {0, 40}, {940, 1300},
                                              MenuArt::RoundedCard({940, 1300}, 28, 0.5f), Paper)
                           ->gameObject();
    Label("Title", card, {0, 530}, {860, 140}, "Before you play", 84, Ink, FontStyle::Bold);
    // Spans y -130 to 430, between the title's lower edge at 460 and the YES button's top at -170.
    // A longer question needs these moved too.
    Label("Question", card, {0, 150}, {820, 560}, Question, 46, Ink);

    Button* yes = CardButton(ObjectNames::ConsentYesButton, card, {0, -250}, {760, 160}, Palette::MenuGreen,
                             "YES, THAT'S FINE", 62, Paper);
    yes->gameObject()->AddComponent<ConsentBtn>()->Value = true;
    Button* no = CardButton("ConsentNoButton", card, {0, -440}, {760, 130}, Color::Rgb(0xcbd5e1),
                            "NO, THANKS", 52, Ink);
    no->gameObject()->AddComponent<ConsentBtn>()->Value = false;
    // Relies on both buttons having received their ConsentBtn above, as the lookup is not checked.
    // The pointer is captured by copy because the local ends with each pass.
    for (Button* b : {yes, no}) {
        ConsentBtn* answer = b->GetComponent<ConsentBtn>();
        b->onClick.Subscribe([answer] { answer->Tap(); });
    }

    PrivacyPopUp* popUp = BuildPrivacyPopUp(world);
    // A child of the canvas, not the card: its top at -670 lies 60 units below the card's bottom
    // at -610. With no picture and a fully transparent colour, only the words show.
    Button* link =
        UiFactory::CreateButton("PrivacyLink", ui, {0, -720}, {600, 100}, nullptr, Color(1, 1, 1, 0),
                                "Read the privacy note", 44, Color::Rgb(0xbfdbfe));
    link->onClick.Subscribe([popUp] { popUp->Show(); });

    // Kept on its own object outside the question's canvas, so switching that canvas off would not
    // switch off the handler.
    auto* handler = world.CreateObject("ConsentHandler")->AddComponent<ConsentHandler>();
    handler->UiCanvas = ui;
    // A plain string, so it must be changed here if that scene is renamed.
    handler->NextScene = "logo";
    // With the note closed, the back key leaves the app, as on a phone's first screen.
    handler->gameObject()->AddComponent<AndroidBackButton>()->DoQuit = true;
}
