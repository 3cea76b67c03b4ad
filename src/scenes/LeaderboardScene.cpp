/*
 * Builds the leaderboard scene and the home screen's button that leads to it. The list is a set of
 * text columns whose rows line up only because they share one font size, one line spacing and one
 * measured line step, from which the place of the player's own row is also derived. The loading,
 * error and platform messages and the list occupy the same panel, and ScoresText holds all of them
 * so that it can switch between them. It is added before CloudHighScore, which does the loading.
 * The scene flow is built before the back button, which needs its fade-out object.
 */
#include "scenes/LeaderboardScene.h"

#include "app/ResetTimeScale.h"
#include "app/limitFramerate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapProxy.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "leaderboard/CloudHighScore.h"
#include "leaderboard/EnableButtonOnHighScoreLoad.h"
#include "leaderboard/HighScoreErrorText.h"
#include "leaderboard/ScoresText.h"
#include "leaderboard/TimeScopeBtn.h"
#include "leaderboard/UserScoreHighlight.h"
#include "scenes/AdsBuilder.h"
#include "scenes/MenuArt.h"
#include "scenes/MissionsBuilder.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "scenes/SceneFlowBuilder.h"
#include "services/GamesService.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Vector2 PanelSize{1000, 980};
constexpr float PanelY = -20;
// -20 + 490 - 50 = 420, so the list begins 50 units below the panel's top edge.
constexpr float ListTop = PanelY + PanelSize.y / 2 - 50; // canvas y of the first line's top
constexpr float ListLeft = -460;
constexpr float ListRight = 460;
// Used both for measuring the line step and for the columns; a column with another size would
// drift away from the others row by row.
constexpr int ListFontSize = 52;
constexpr float ListLineSpacing = 1.25f;
constexpr Vector2 ScopeButtonSize{310, 120};
constexpr float ScopeButtonsY = 620;
const Color ListColor = Color::white();
const Color OwnLineColor = Color::Rgb(0xfef08a);

// Looked up by name alone, so a second size or radius needs a new name; otherwise the first shape
// comes back. Callers may stretch the result: the main panel is drawn at 500x490 and shown at
// 1000x980, which doubles its corner radius from 24 to 48.
const Sprite* RoundedPanel(const char* name, int w, int h, float radius) {
    if (const Sprite* s = Sprite::Find(name)) return s;
    SpriteRecipe recipe(w, h);
    recipe.RoundedRect(0, 0, float(w), float(h), radius, Color::white());
    return Sprite::Create(name, recipe, 100);
}

// A tab of the scope row: a rounded top face with a lighter upper half, white so the button tints it.
const Sprite* ScopeTab() {
    const char* name = "leaderboard_scope_tab";
    if (const Sprite* s = Sprite::Find(name)) return s;
    int w = int(ScopeButtonSize.x), h = int(ScopeButtonSize.y);
    SpriteRecipe recipe(w, h);
    // The grey shape fills the whole tab and the white face starts 8 units higher, so a darker rim
    // stays visible along the bottom once the button's colour is applied.
    recipe.RoundedRect(0, 0, float(w), float(h), 36, Color(0.62f, 0.62f, 0.62f))
        .RoundedRect(0, 8, float(w), float(h - 8), 36, Color::white())
        .Gradient(12, h * 0.55f, float(w - 24), h * 0.36f, Color(1, 1, 1, 0), Color(1, 1, 1, 0.4f), true, 24);
    return Sprite::Create(name, recipe, 100);
}

// From one line's top to the next in the list columns, in canvas units, as the text layer lays them out on
// this screen: it rounds the line height in pixels, so the step is measured at the size drawn.
float ListLineStep(float canvasScale) {
    // The floor prevents a division by zero below when the screen reports no size.
    canvasScale = std::max(canvasScale, 0.01f);
    // At a scale of 0.67, for example, 52 becomes 34.84 and is drawn at 35 pixels, which is 52.24
    // canvas units. Over ten lines such differences would visibly shift the highlight.
    int px = std::max(1, int(std::lround(ListFontSize * canvasScale)));
    Text probe;
    probe.fontSize = px;
    probe.lineSpacing = ListLineSpacing;
    probe.horizontalOverflow = HorizontalWrapMode::Overflow;
    probe.SetText("0");
    float one = probe.preferredHeight();
    probe.SetText("0\n0");
    // Subtracting the one-line height from the two-line height leaves just the advance from line
    // to line, without any fixed part of the text's height. Dividing by the scale turns pixels
    // back into canvas units.
    float step = (probe.preferredHeight() - one) / canvasScale;
    // If the measurement gives nothing usable, an estimate of 52 * 1.17 * 1.25, about 76 units,
    // keeps the rows apart.
    return step > 0 ? step : ListFontSize * 1.17f * ListLineSpacing;
}

// Takes the left and top edges and converts them to the centre that CreateText expects. With left
// -460, width 620, top 420 and ten lines of 76, the centre is (-150, 40) and the height 760.
Text* Column(const char* name, GameObject* parent, float left, float width, float top, int lines, float step,
             TextAnchor alignment, Color color) {
    Text* t = UiFactory::CreateText(name, parent, {left + width / 2, top - lines * step / 2},
                                    {width, lines * step}, "", ListFontSize, color, alignment);
    t->lineSpacing = ListLineSpacing;
    // Overflow in both directions keeps a long name from wrapping, which would push every later
    // row out of step with the scores.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    t->verticalOverflow = VerticalWrapMode::Overflow;
    return t;
}

// All the messages are centred on the same spot, so no more than one of them should be active at a
// time.
Text* StatusText(const char* name, GameObject* parent, const std::string& text, int size) {
    Text* t = UiFactory::CreateText(name, parent, {0, PanelY}, {920, 600}, text, size, Color::white());
    t->fontStyle = FontStyle::Bold;
    return t;
}

void BuildScopeButtons(GameObject* canvas) {
    struct ScopeLook {
        const char* name;
        const char* label;
        TimeScope scope;
        float x;
    };
    // With centres 340 apart and a width of 310, the tabs have gaps of 30 units.
    for (const ScopeLook& s : {ScopeLook{ObjectNames::TodayButton, "TODAY", TimeScope::Today, -340},
                               ScopeLook{ObjectNames::WeekButton, "WEEK", TimeScope::Week, 0},
                               ScopeLook{"AllTimeButton", "ALL TIME", TimeScope::AllTime, 340}}) {
        Button* button =
            UiFactory::CreateButton(s.name, canvas, {s.x, ScopeButtonsY}, ScopeButtonSize, ScopeTab(),
                                    Palette::MenuIndigo, s.label, 50, Color::white());
        if (Text* label = button->gameObject()->GetComponentInChildren<Text>())
            label->fontStyle = FontStyle::Bold;
        // Nothing to choose until the first load is in.
        button->SetInteractable(false);
        button->gameObject()->AddComponent<EnableButtonOnHighScoreLoad>()->Button = button;
        // A child of the canvas, not of its tab, centred 90 units below the tab's centre: it
        // covers y 522 to 538, between the tab's lower edge at 560 and the panel's top at 470.
        Image* bar = UiFactory::CreateImage(
            std::string(s.name) + " SelectBar", canvas, {s.x, ScopeButtonsY - 90}, {250, 16},
            RoundedPanel("leaderboard_select_bar", 250, 16, 8), Color::Rgb(0xfef08a));
        bar->raycastTarget = false;
        bar->SetEnabled(s.scope == TimeScope::AllTime); // the first load is all time
        auto* tsb = button->gameObject()->AddComponent<TimeScopeBtn>();
        tsb->TimeScope = s.scope;
        tsb->Button = button;
        // The bar is handed over so that the tab's component can show which scope is chosen.
        tsb->SelectBar = bar;
    }
}
} // namespace

void BuildLeaderboardButton(World& world, GameObject* canvas, InputHandler* input, GameObject* fadeOut) {
    // Position and size are in world units, unlike the canvas numbers elsewhere, because the
    // button is a world object with its label on the canvas.
    WorldButton b = BuildWorldButton(world, canvas, ObjectNames::LeaderboardButton, {2.6f, -7.15f},
                                     {4.9f, 1.3f}, Palette::MenuAmber, "LEADERBOARD", 50);
    LoadSceneOnTap(b, input, LeaderboardSceneName, fadeOut);
}

// Default options leave mock off, so this is the variant that asks the games service.
void BuildLeaderboardScene(World& world) { BuildLeaderboardSceneWith(world, {}); }

void BuildLeaderboardSceneWith(World& world, const LeaderboardSceneOptions& options) {
    GameObject* setup = world.CreateObject("Setup");
    setup->AddComponent<ResetTimeScale>();
    setup->AddComponent<limitFramerate>();

    BuildMenuCamera(world, Color::Rgb(0x1e1b4b));
    GameObject* bg = world.CreateObject("Background");
    bg->transform.SetLocalPosition({0, 0, 5});
    bg->AddComponent<SpriteRenderer>(MenuArt::Backdrop(Color::Rgb(0x4338ca), Color::Rgb(0x1e1b4b)))
        ->sortingLayer = SortingLayer::Background;

    Canvas* menuCanvas = BuildMenuCanvas(world);
    GameObject* canvas = menuCanvas->gameObject();
    // Created before the title so that it lies behind it, shifted 6 units right and down.
    Text* shadow = UiFactory::CreateText("TitleShadow", canvas, {6, 794}, {1060, 180}, "LEADERBOARD", 110,
                                         Color::Rgb(0x0f0a2e, 0.6f));
    Text* title =
        UiFactory::CreateText("Title", canvas, {0, 800}, {1060, 180}, "LEADERBOARD", 110, Color::white());
    for (Text* t : {shadow, title}) {
        t->fontStyle = FontStyle::Bold;
        t->horizontalOverflow = HorizontalWrapMode::Overflow;
    }
    BuildScopeButtons(canvas);

    Image* panel =
        UiFactory::CreateImage("Panel", canvas, {0, PanelY}, PanelSize,
                               RoundedPanel("leaderboard_panel", 500, 490, 24), Color::Rgb(0x0f172a, 0.6f));
    panel->raycastTarget = false;

    // The own line sits right below the top ten; its highlight lives outside the list so that it hears the
    // list's arrival, which comes before the list is shown.
    const CanvasScaler* scaler = menuCanvas->GetComponent<CanvasScaler>();
    // Measured once for the screen size at build time; the columns and the highlight keep this
    // step afterwards. Without a scaler, canvas units are taken as pixels.
    float step = ListLineStep(scaler ? scaler->ComputeScaleFactor(Screen::width(), Screen::height()) : 1);
    // With ten listed lines of about 76 units this gives 420 - 760 = -340, directly under the last
    // listed row.
    float ownTop = ListTop - ScoresText::MaxListed * step;
    // Created before the texts so that the band is drawn behind the player's line.
    Image* highlight = UiFactory::CreateImage(
        "UserScoreHighlight", canvas, {0, ownTop - step / 2 + 4}, {PanelSize.x - 30, step},
        RoundedPanel("leaderboard_own_line", 485, 38, 14), Color::Rgb(0xf59e0b, 0.45f));
    highlight->raycastTarget = false;
    highlight->SetEnabled(false);
    highlight->gameObject()->AddComponent<UserScoreHighlight>();

    GameObject* texts = UiFactory::CreateRect("Texts", canvas, {0, 0}, {1080, 1920})->gameObject();
    Text* names = Column("LeaderBoardNames", texts, ListLeft, 620, ListTop, ScoresText::MaxListed, step,
                         TextAnchor::UpperLeft, ListColor);
    // One line longer than the names column: its last line is level with PlayerName, which is a
    // separate text so that it can have its own colour.
    Text* scores = Column("Scores", texts, ListRight - 320, 320, ListTop, ScoresText::MaxListed + 1, step,
                          TextAnchor::UpperRight, ListColor);
    Text* playerName =
        Column("PlayerName", texts, ListLeft, 620, ownTop, 1, step, TextAnchor::UpperLeft, OwnLineColor);
    // Hidden as a group, so names, scores and the player's line appear together.
    texts->SetActive(false);

    Text* loading = StatusText("Loading", canvas, "loading scores...", 64);
    Text* error = StatusText("HighScoreError", canvas, HighScoreErrorText::GenericErrorText, 44);
    error->color = Color::Rgb(0xfecaca);
    error->gameObject()->AddComponent<HighScoreErrorText>();
    error->gameObject()->SetActive(false);
    Text* android =
        StatusText("AndroidText", canvas, "the scores are open in\n" + GamesService::DefaultName(), 56);
    android->gameObject()->SetActive(false);

    // The list hears a scope change before the load starts, so a list that arrives at once (the test list)
    // is not covered by the loading line.
    GameObject* board = world.CreateObject("CloudHighScore");
    auto* st = board->AddComponent<ScoresText>();
    st->Texts = texts;
    st->Loading = loading->gameObject();
    st->HighScoreError = error->gameObject();
    st->AndroidText = android->gameObject();
    st->LeaderBoardNames = names;
    st->Scores = scores;
    st->PlayerName = playerName;
    // The flag is set right after the component is added and has to be in place before the load
    // starts.
    board->AddComponent<CloudHighScore>()->_mock = options.mock;
    BuildLeaderboardMissions(world);

    SceneFlowParts flow = BuildSceneFlow(world);
    BuildBannerHider(world);
    InputHandler* input = BuildMenuInput(world);
    WorldButton home = BuildWorldButton(world, canvas, ObjectNames::HomeButton, {0, -8.15f}, {5.0f, 1.4f},
                                        Palette::MenuGreen, "BACK", 60);
    // The button and the back key both lead out of this scene; the key is given the same scene
    // loader and this button's focus.
    LoadSceneOnTap(home, input, "splash", flow.fadeOut);
    BuildScreenBackKey(world, flow.sceneLoader, home.focus);
}
