/*
 * Assembles the result screen after a two-player match: backdrop and confetti, a display for each
 * player, and two buttons between them. Both displays are built regardless of the result, each
 * carrying a TwoPlayerWinner with its player's number; nothing here compares the scores, which are
 * read from the settings only for the text. The scene flow comes before the buttons, because the
 * back key needs its loader and both buttons need its fade object.
 */
#include "scenes/Winner2Scene.h"

#include "app/AndroidBackButton.h"
#include "app/LoadSceneButton.h"
#include "app/ResetTimeScale.h"
#include "app/SceneLoader.h"
#include "app/StartGameButton.h"
#include "app/limitFramerate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapProxy.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "match/TwoPlayerWinner.h"
#include "scenes/AdsBuilder.h"
#include "scenes/MenuArt.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/SceneFlowBuilder.h"
#include "scoring/Score.h"

#include <string>

namespace {
// Holds bare pointers, so the texts must outlive the call; the callers here pass string literals.
struct PlayerLook {
    const char* name;
    const char* caption;
    Color color;
};

GameObject* BuildWinnerDisplay(GameObject* canvas, TwoPlayerWinner::PlayerNum player, const PlayerLook& look,
                               const std::string& points) {
    // The displays sit at y 520 and -520 and are 820 tall, which leaves the strip from -110 to 110
    // free for the buttons.
    bool top = player == TwoPlayerWinner::PlayerNum::PlayerTwo;
    RectTransform* root = UiFactory::CreateRect(look.name, canvas, {0, top ? 520.0f : -520.0f}, {1080, 820});
    GameObject* obj = root->gameObject();
    // Turning the root turns the children's offsets with it: the caption at -220 ends up at 520 +
    // 220 = 740, nearer to player two's edge.
    if (top) obj->transform.SetLocalEulerAngles({0, 0, 180}); // faces player two across the device
    obj->AddComponent<TwoPlayerWinner>()->PlayerNumber = player;

    Image* glow = UiFactory::CreateImage("Glow", obj, {0, 90}, {560, 560}, MenuArt::Glow(),
                                         look.color.WithAlpha(0.55f));
    // Decoration must not catch taps, so the glow and the trophy are both taken out of hit
    // testing.
    glow->raycastTarget = false;
    Image* cup = UiFactory::CreateImage("Trophy", obj, {0, 90}, {360, 400}, MenuArt::Trophy());
    cup->raycastTarget = false;
    Text* caption =
        UiFactory::CreateText("Caption", obj, {0, -220}, {1040, 150}, look.caption, 104, look.color);
    caption->fontStyle = FontStyle::Bold;
    caption->horizontalOverflow = HorizontalWrapMode::Overflow;
    UiFactory::CreateText("Points", obj, {0, -330}, {1000, 100}, points, 72, Color::Rgb(0xf5f6fa));
    return obj;
}
} // namespace

void BuildWinner2Scene(World& world) {
    // Going back through gameObject() puts both components on the same "Setup" object.
    world.CreateObject("Setup")->AddComponent<ResetTimeScale>()->gameObject()->AddComponent<limitFramerate>();
    BuildMenuCamera(world, Color::Rgb(0x140f2e));
    GameObject* bg = world.CreateObject("Background");
    bg->AddComponent<SpriteRenderer>(MenuArt::Backdrop(Color::Rgb(0x312e81), Color::Rgb(0x0f0a24)))
        ->sortingLayer = SortingLayer::Background;
    MenuArt::Confetti(world, 26, 0x5eed);

    Canvas* canvas = BuildMenuCanvas(world);
    GameObject* c = canvas->gameObject();

    // Each player reads their own points first: with 11 and 7 stored, player one's display says
    // "11 - 7" and player two's "7 - 11".
    int one = SettingsStore::GetInt(Score::PlayerOneScoreKey);
    int two = SettingsStore::GetInt(Score::PlayerTwoScoreKey);
    BuildWinnerDisplay(c, TwoPlayerWinner::PlayerNum::PlayerOne,
                       {"PlayerOneWinner", "PLAYER 1 WINS!", Color::Rgb(0x38bdf8)},
                       std::to_string(one) + " - " + std::to_string(two));
    BuildWinnerDisplay(c, TwoPlayerWinner::PlayerNum::PlayerTwo,
                       {"PlayerTwoWinner", "PLAYER 2 WINS!", Color::Rgb(0xfb7185)},
                       std::to_string(two) + " - " + std::to_string(one));

    SceneFlowParts flow = BuildSceneFlow(world);
    BuildBannerHider(world);
    AndroidBackButton* back = BuildScreenBackKey(world, flow.sceneLoader);
    InputHandler* input = BuildMenuInput(world);

    WorldButton rematch = BuildWorldButton(world, c, ObjectNames::RematchButton, {-2.45f, 0}, {4.3f, 1.5f},
                                           Palette::MenuGreen, "REMATCH", 64);
    auto* start = rematch.object->AddComponent<StartGameButton>();
    start->InputHandler = input;
    start->BoxCollider2D = rematch.box;
    // Makes the rematch a two-player game; the same component on the single-player winner screen
    // has this set to true.
    start->IsSinglePlayer = false;
    start->FaderTime = SceneLoader::DefaultFadeOutTime;
    start->FadeOutObj = flow.fadeOut;

    WorldButton home = BuildWorldButton(world, c, ObjectNames::HomeButton, {2.45f, 0}, {4.3f, 1.5f},
                                        Palette::MenuIndigo, "HOME", 64);
    LoadSceneOnTap(home, input, "splash", flow.fadeOut);
    // Can only be set now: the back key is made before the home button it refers to.
    back->HomeButton = home.focus;
}
