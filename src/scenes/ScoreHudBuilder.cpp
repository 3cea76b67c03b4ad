/*
 * Builds the score display, the objects that keep count and the game-over panel, and connects them
 * by filling in their components' public fields. BuildScoreHud runs the other builders in order
 * and returns their results in one struct. The panel is a tree under one stretched root: the card,
 * then the captions, then the buttons. Card and buttons start inactive and the captions start
 * transparent; GameOverParent holds the references to card and buttons. The sprites and the music
 * are made from recipes in code and stored under fixed names.
 */
#include "scenes/ScoreHudBuilder.h"

#include "app/PlayAgainKeys.h"
#include "app/SceneLoader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "missions/MissionEvents.h"
#include "scenes/GoodiesPopUpBuilder.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "scoring/DisableOnGameOver.h"
#include "scoring/GameCounter.h"
#include "scoring/GameOver.h"
#include "scoring/GameOverBestScore.h"
#include "scoring/GameOverCaptions.h"
#include "scoring/GameOverMusic.h"
#include "scoring/GameOverParent.h"
#include "scoring/GameOverText.h"
#include "scoring/GameOverTotalScore.h"
#include "scoring/MedalHider.h"
#include "scoring/Score.h"
#include "scoring/TotalScoreCounter.h"

#include <string>

namespace {
// Canvas units of the 1080x1920 reference screen; (0, 0) is its centre, +y up.
constexpr float ScreenHalfHeight = 960;

constexpr Color Ink = Color::Rgb(0xFFFFFF);
// Opaque: nothing of the field (a serve hint, the boss name) may show through the card.
constexpr Color Shade = Color::Rgb(0x10162B);
constexpr Color Gold = Palette::Gold;
constexpr Color HomeBlue = Color::Rgb(0x3D8BFF);
constexpr Color PlayGreen = Color::Rgb(0x3CCB6A);

// Drawn in white so that the tint given to CreateImage, Shade for the card, decides the colour.
const Sprite* CardSprite() {
    SpriteRecipe r(180, 200);
    r.RoundedRect(0, 0, 180, 200, 28, Color::white());
    return Sprite::Create("score_hud_card", r);
}

// White as well, so one sprite serves both buttons and the tint alone makes one blue and the other
// green.
const Sprite* ButtonSprite() {
    SpriteRecipe r(160, 64);
    r.RoundedRect(0, 0, 160, 64, 30, Color::white());
    r.RoundedRect(4, 4, 152, 20, 10, Color(0, 0, 0, 0.12f)); // a lip at the bottom edge
    return Sprite::Create("score_hud_button", r);
}

// The y axis runs upward, so the ribbons are at the top. They are drawn first because the disc has
// to cover their lower ends: the disc reaches 52 + 50 = 102, while the ribbons end at 92 and 96.
// The second circle, 8 smaller in radius, leaves the darker one visible as a rim.
const Sprite* MedalSprite() {
    SpriteRecipe r(120, 150);
    r.Polygon({{38, 150}, {60, 96}, {50, 92}, {22, 150}}, Color::Rgb(0xD6453D));
    r.Polygon({{82, 150}, {60, 96}, {70, 92}, {98, 150}}, Color::Rgb(0x2F6FD6));
    r.Circle(60, 52, 50, Color::Rgb(0xC98A12));
    r.Circle(60, 52, 42, Gold);
    r.Polygon(
        {{60, 82}, {68, 60}, {92, 60}, {73, 46}, {80, 22}, {60, 36}, {40, 22}, {47, 46}, {28, 60}, {52, 60}},
        Color::Rgb(0xFFF1B8));
    return Sprite::Create("score_hud_medal", r);
}

const AudioClip* GameOverTune() {
    SoundRecipe r;
    r.Notes("E4 G4 C5 - B4 G4 E4 - D4 F4 A4 - G4 - - -", 0.25f, 0.25f, Wave::Triangle);
    return AudioClip::Create("score_hud_game_over_music", r);
}

// A button that leaves for `sceneName` through the loader's fade, or at once without a loader.
void LeaveOnClick(Button* button, SceneLoader* loader, const char* sceneName) {
    // The lambda keeps raw pointers to the loader and the name. The loader must therefore exist as
    // long as the button can be clicked, and the name must be a lasting string such as the scene
    // name constants passed below.
    button->onClick.Subscribe([loader, sceneName] {
        if (loader)
            loader->FadeOutToScene(sceneName);
        else
            SceneManager::LoadScene(sceneName);
    });
}
} // namespace

Canvas* BuildScoreCanvas(World& world) {
    Canvas* canvas = UiFactory::CreateCanvas(world, "ScoreCanvas", {1080, 1920}, 0.5f, 10);
    // An event system is made only when the search finds none, so a canvas built earlier in the
    // scene does not lead to a second one.
    if (!world.FindObjectOfType<EventSystem>(true)) UiFactory::CreateEventSystem(world);
    return canvas;
}

Score* BuildScoreDisplay(World& world, GameObject* canvas) {
    Text* text =
        UiFactory::CreateText("ScoreText", canvas, {0, ScreenHalfHeight - 190}, {1060, 300}, "0", 260, Ink);
    // Held to the top of the screen, which a landscape window brings nearer than the reference's.
text->rectTransform()->AnchorAt({0.5f, 1});
// Set after the anchor, because the position is relative to it. The 40 matches the gap the text
// was created with: its centre at 960 - 190 = 770 plus half its height, 150, puts the upper edge
// at 920, which is 40 below the screen's 960.
text->rectTransform()->SetAnchoredPosition({0, -40});
    text->fontStyle = FontStyle::Bold;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->verticalOverflow = VerticalWrapMode::Overflow;
    text->SetEnabled(false); // shown from the serve on
    auto* score = world.CreateObject("Score")->AddComponent<Score>();
    score->ScoreText = text;
    // At 0.05 s a step, 20 steps take up the one second set as the maximum on the next line, so
    // the two values need to be tuned together.
    score->ScoreTickInSeconds = 0.05f;
    score->MaxTotalTickTimeInSeconds = 1.0f;
    return score;
}

GameCounter* BuildGameCounter(World& world) {
    return world.CreateObject("GameCounter")->AddComponent<GameCounter>();
}

TotalScoreCounter* BuildTotalScoreKeeper(World& world) {
    return world.CreateObject("TotalScoreCounter")->AddComponent<TotalScoreCounter>();
}

MissionEvents* BuildMissionHub(World& world) {
    return world.CreateObject("MissionEvents")->AddComponent<MissionEvents>();
}

// The three groups are siblings, and later siblings are drawn over earlier ones, so their creation
// order is also their layering. Each inactive group is handed to GameOverParent by reference. A
// null sceneLoader is allowed for the two buttons, since LeaveOnClick then loads the scene
// directly.
GameOverPanelParts BuildGameOverPanel(GameObject* canvas, SceneLoader* sceneLoader, float showUiDelay) {
    GameOverPanelParts parts;
    RectTransform* root = UiFactory::CreateRect("GameOverParent", canvas, {0, 0}, {1080, 1920});
    root->Stretch();
    GameObject* rootObj = root->gameObject();
    parts.parent = rootObj->AddComponent<GameOverParent>();
    parts.parent->ShowUiDelay = showUiDelay;

    // The card, drawn under the captions; it comes up when the character's miss has played out.
    Image* card = UiFactory::CreateImage("GameOverPanel", rootObj, {0, 60}, {900, 1040}, CardSprite(), Shade);
    GameObject* cardObj = card->gameObject();
    parts.panel = cardObj->AddComponent<GameOver>();
    Image* medal = UiFactory::CreateImage("Medal", cardObj, {0, 410}, {130, 162}, MedalSprite());
    // The image box is 130x162 and the sprite 120x150, slightly different ratios; this keeps the
    // medal's circle round.
    medal->preserveAspect = true;
    parts.highScore = UiFactory::CreateText("HighScore", cardObj, {0, 290}, {800, 70}, "RECORD ", 44, Gold);
    parts.panel->HighScore = parts.highScore;
    parts.medalHider = cardObj->AddComponent<MedalHider>();
    parts.medalHider->Image = medal;
    auto* audio = cardObj->AddComponent<AudioSource>();
    audio->clip = GameOverTune();
    audio->loop = true;
    audio->volume = 0.5f;
    parts.music = cardObj->AddComponent<GameOverMusic>();
    cardObj->SetActive(false);
    parts.parent->GameOver = cardObj;
    BuildGoodiesPopUp(cardObj, sceneLoader);

    // The captions listen from the start of the game and fill in at game over; they show with the card.
    RectTransform* captions = UiFactory::CreateRect("GameOverCaptions", rootObj, {0, 0}, {1080, 1920});
    captions->Stretch();
    GameObject* captionsObj = captions->gameObject();
    // The captions are hidden through the group's alpha and their objects stay active.
    // Deactivating them would stop their components from listening for the game over.
    auto* captionsGroup = captionsObj->AddComponent<CanvasGroup>();
    captionsGroup->alpha = 0;
    // The group fills the whole screen even while it is transparent, so it must let touches
    // through to what lies under it.
    captionsGroup->blocksRaycasts = false;
    // GameOverCaptions is on the card rather than on the captions, which ties its start to the
    // card's activation.
    cardObj->AddComponent<GameOverCaptions>()->Captions = captionsGroup;
    Text* caption =
        UiFactory::CreateText("GameOverText", captionsObj, {0, 190}, {900, 150}, "GAME OVER", 110, Ink);
    caption->fontStyle = FontStyle::Bold;
    // Only the text component is switched off; the object stays active so that the GameOverText
    // added next can run.
    caption->SetEnabled(false);
    parts.caption = caption->gameObject()->AddComponent<GameOverText>();
    Text* best = UiFactory::CreateText("BestScore", captionsObj, {0, 40}, {900, 100}, "", 72, Ink);
    parts.bestScore = best->gameObject()->AddComponent<GameOverBestScore>();
    Text* total = UiFactory::CreateText("TotalScore", captionsObj, {0, -60}, {900, 80}, "", 56, Gold);
    parts.totalScore = total->gameObject()->AddComponent<GameOverTotalScore>();

    // The controls, after ShowUiDelay.
    RectTransform* ui = UiFactory::CreateRect("GameOverUi", rootObj, {0, 0}, {1080, 1920});
    ui->Stretch();
    parts.ui = ui->gameObject();
    // The centres at -215 and 215 with a width of 370 leave a gap of 60 between the buttons and
    // put their outer edges at -400 and 400, inside the card's 450. Vertically they cover -405 to
    // -255, above the card's lower edge at 60 - 520 = -460.
    parts.homeButton = UiFactory::CreateButton(ObjectNames::HomeButton, parts.ui, {-215, -330}, {370, 150},
                                               ButtonSprite(), HomeBlue, "HOME", 56, Ink);
    parts.playAgainButton =
        UiFactory::CreateButton(ObjectNames::PlayAgainButton, parts.ui, {215, -330}, {370, 150},
                                ButtonSprite(), PlayGreen, "PLAY AGAIN", 52, Ink);
    LeaveOnClick(parts.homeButton, sceneLoader, HomeSceneName);
    LeaveOnClick(parts.playAgainButton, sceneLoader, GameSceneName);
    // PlayAgainKeys is on the button group, so it is inactive until the buttons appear and a key
    // cannot start a new game before then.
    parts.ui->AddComponent<PlayAgainKeys>()->PlayAgain = parts.playAgainButton;
    parts.ui->SetActive(false);
    parts.parent->GameOverUi = parts.ui;
    return parts;
}

DisableOnGameOver* WithdrawOnGameOver(GameObject* object) {
    return object->AddComponent<DisableOnGameOver>();
}

ScoreHudParts BuildScoreHud(World& world, const ScoreHudRefs& refs) {
    ScoreHudParts parts;
    // When the caller passes a canvas, BuildScoreCanvas is skipped and with it the check for an
    // event system, so the caller's scene has to provide one for the buttons to react.
    parts.canvas = refs.canvas ? refs.canvas : BuildScoreCanvas(world)->gameObject();
    // The hub first: it must listen before any mission's first frame.
    parts.missionHub = BuildMissionHub(world);
    parts.gameCounter = BuildGameCounter(world);
    parts.score = BuildScoreDisplay(world, parts.canvas);
    parts.totalScore = BuildTotalScoreKeeper(world);
    parts.gameOver = BuildGameOverPanel(parts.canvas, refs.sceneLoader, refs.showUiDelay);
    return parts;
}
