#include "scenes/GamePellScene.h"

#include "app/AndroidBackButton.h"
#include "app/ResetTimeScale.h"
#include "app/SceneLoader.h"
#include "camera/CameraShake.h"
#include "camera/CameraZoomV2.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "match/PlayerControlsHint.h"
#include "match/WinScreenHandler.h"
#include "missions/MissionBanner.h"
#include "rally/Ball.h"
#include "rally/BallCollideBox.h"
#include "rally/BallShadow.h"
#include "rally/BallStart.h"
#include "rally/InputHandler.h"
#include "rally/Player.h"
#include "rally/ServeText.h"
#include "rally/ServeToolTip.h"
#include "revive/PowerUps.h"
#include "scenes/AdsBuilder.h"
#include "scenes/BackgroundBuilder.h"
#include "scenes/BallTemplate.h"
#include "scenes/BonusTextBuilder.h"
#include "scenes/BossLevelBuilder.h"
#include "scenes/FieldBuilder.h"
#include "scenes/GearDressingBuilder.h"
#include "scenes/MatchSmashBuilder.h"
#include "scenes/MissionsBuilder.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/PlayerTemplate.h"
#include "scenes/ReviveBuilder.h"
#include "scenes/SceneFlowBuilder.h"
#include "scenes/ScoreHudBuilder.h"
#include "scenes/TwoPlayersScene.h"
#include "scenes/WallBuilder.h"
#include "scenes/WinnerScene.h"
#include "scenes/art/RallyArt.h"
#include "scoring/Score.h"
#include "scoring/ScoreBonus.h"
#include "scoring/SuperlativeShower.h"
#include "services/AnalyticsGameOver.h"
#include "ui/MessageLane.h"
#include "wall/TopWhackNow.h"

#include <utility>

namespace {

using L = FieldLayout;

// The framing of the rally: close on the character (t = 0) to the whole field (t = 1), for a 9:16 screen.
struct Framing {
    float closeSize;
    float closeX;
    float closeY;
    float wideSize;
    float wideX;
    float wideY;
    float sizeAfterWallHit; // the close view widens to this + 1.5 after a wall hit
};

constexpr Framing SinglePlayerFraming{6.2f, -3.9f, -0.6f, 28.0f, 8.0f, 4.0f, 6.0f};
// A match keeps the field's middle at the middle of the screen, where the taps of the two players part,
// so each player stays on their own half of the device at every zoom.
constexpr float FieldMiddleY = (L::GroundTop + L::CeilingBottom) / 2;
constexpr Framing TwoPlayersFraming{6.2f, -4.4f, FieldMiddleY, 28.0f, 8.0f, FieldMiddleY, 6.0f};

// Player two hangs from the ceiling as player one stands on the ground.
constexpr float PlayerTwoY = L::CeilingBottom - L::PlayerHalfHeight;
// Gravity and the force field pull the ball away from player two and towards player one, so player two
// jumps much further down than player one jumps up: far enough for its bat to meet a ball that comes back
// along the ground.
constexpr int PlayerTwoJumpForce = 920; // 18.4 m/s on the 1 kg body: about 6.9 m
// The sidestep of a match: a player moves back, away from the ball's path, as the other jumps at them.
constexpr float SidestepX = -1.0f;
constexpr float SidestepJumpRange = 4.0f;
// Player two's score and hint text colour.
constexpr Color PlayerTwoText = Color::Rgb(0xFF9A9E);

std::shared_ptr<const AnimatorController> ServeTipController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto serve = AnimationClip::Make("tip_serve", 0.9f, true);
        serve->Active("serve_tip", {{0, true}})
            .Active("jump_tip", {{0, false}})
            .Scale("serve_tip", {{0, {1, 1}}, {0.45f, {1.15f, 1.15f}}, {0.9f, {1, 1}}},
                   KeyInterpolation::Smooth);
        auto jump = AnimationClip::Make("tip_jump", 0.6f, true);
        jump->Active("serve_tip", {{0, false}})
            .Active("jump_tip", {{0, true}})
            .Scale("jump_tip", {{0, {1, 1}}, {0.3f, {1.1f, 1.1f}}, {0.6f, {1, 1}}}, KeyInterpolation::Smooth);
        auto hidden = AnimationClip::Make("tip_hidden", 1);
        hidden->Active("serve_tip", {{0, false}}).Active("jump_tip", {{0, false}});
        auto c = AnimatorController::Make("serve_tip");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("serve", serve).Loop(true);
        base.AddState("jump", jump).Loop(true);
        base.AddState("hidden", hidden);
        base.AddTransition("serve", "jump").OnTrigger("on_serve");
        base.AddTransition("serve", "hidden").OnTrigger("on_jump");
        base.AddTransition("jump", "hidden").OnTrigger("on_jump");
        return c;
    }();
    return controller;
}

void BuildServeHints(World& world) {
    Canvas* canvas = UiFactory::CreateCanvas(world, "ServeHints", {1080, 1920}, 0.5f, 4);
    GameObject* root = canvas->gameObject();
    Text* serveText =
        UiFactory::CreateText("ServeText", root, {0, 420}, {1000, 120}, "TAP TO SERVE", 90, Color::white());
    serveText->fontStyle = FontStyle::Bold;
    serveText->gameObject()->AddComponent<ServeText>()->ShowForPlayerOne = true;

    RectTransform* tip = UiFactory::CreateRect("ServeToolTip", root, {0, 240}, {600, 160});
    Image* icon =
        UiFactory::CreateImage("serve_tip", tip->gameObject(), {0, 0}, {160, 160}, RallyArt::TapIcon());
    icon->raycastTarget = false;
    Text* jumpTip = UiFactory::CreateText("jump_tip", tip->gameObject(), {0, 0}, {1000, 120},
                                          "TAP AGAIN TO JUMP!", 70, Color::Rgb(0xFFE066));
    jumpTip->fontStyle = FontStyle::Bold;
    jumpTip->gameObject()->SetActive(false);
    tip->gameObject()->AddComponent<Animator>(ServeTipController());
    tip->gameObject()->AddComponent<ServeToolTip>();
}

// Each player's serve hint sits on their own half and reads from their own side of the device; only the
// server's stays.
void BuildTwoPlayerServeHints(World& world) {
    Canvas* canvas = UiFactory::CreateCanvas(world, "ServeHints", {1080, 1920}, 0.5f, 4);
    GameObject* root = canvas->gameObject();
    for (bool playerOne : {true, false}) {
        Text* text = UiFactory::CreateText(playerOne ? "ServeText" : "ServeTextPlayerTwo", root,
                                           {170, playerOne ? -300.0f : 300.0f}, {800, 240},
                                           playerOne ? "PLAYER 1\nTAP TO SERVE" : "PLAYER 2\nTAP TO SERVE",
                                           80, playerOne ? Color::white() : PlayerTwoText);
        text->fontStyle = FontStyle::Bold;
        text->horizontalOverflow = HorizontalWrapMode::Overflow;
        text->verticalOverflow = VerticalWrapMode::Overflow;
        if (!playerOne) text->transform().SetLocalEulerAngles({0, 0, 180});
        text->gameObject()->AddComponent<ServeText>()->ShowForPlayerOne = playerOne;

        // Between the serve prompt and the middle line, so that it fits a landscape screen too.
        Text* hint = UiFactory::CreateText(
            playerOne ? "ControlsHint" : "ControlsHintPlayerTwo", root, {200, playerOne ? -100.0f : 100.0f},
            {640, 150}, playerOne ? PlayerControlsHint::PlayerOneText : PlayerControlsHint::PlayerTwoText, 44,
            playerOne ? Color::white() : PlayerTwoText);
        hint->fontStyle = FontStyle::Bold;
        hint->horizontalOverflow = HorizontalWrapMode::Overflow;
        if (!playerOne) hint->transform().SetLocalEulerAngles({0, 0, 180});
        hint->gameObject()->AddComponent<PlayerControlsHint>();
    }
}

Player* BuildPlayer(World& world, const char* name, Vector3 position, Ball* ball) {
    GameObject* obj = world.Instantiate(BuildPlayerOneTemplate(world), position);
    obj->name = name;
    Player* player = obj->GetComponent<Player>();
    player->Ball = ball;
    for (BallCollideBox* box : obj->GetComponentsInChildren<BallCollideBox>(true))
        box->Ball = ball->GetComponent<CircleCollider2D>();
    return player;
}

// The second character of a match: the same character mirrored upside down at the ceiling (it still faces
// the wall), falling up against the ceiling, jumping down and throwing its serve down.
void MakePlayerTwo(Player* two, Player* one, const FieldParts& field) {
    GameObject* obj = two->gameObject();
    obj->transform.SetLocalScale({1, -1, 1});
    two->IsPlayerOne = false;
    two->JumpForce = -PlayerTwoJumpForce;
    two->GroundCollider2D = field.ceiling->GetComponent<BoxCollider2D>();
    two->HandSprite = RallyArt::ServeHandFromAbove();
    if (auto* body = obj->GetComponent<Rigidbody2D>()) body->SetGravityScale(-body->gravityScale());
    for (auto [part, sprite] : {std::pair{"body/torso", RallyArt::PlayerTwoTorso()},
                                std::pair{"shoulder/arm", RallyArt::PlayerTwoArm()}})
        if (Transform* t = obj->transform.Find(part))
            if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>()) r->sprite = sprite;

    one->OtherPlayer = two;
    two->OtherPlayer = one;
    one->XMoveAway = SidestepX;
    one->YOtherPlayerStart = PlayerTwoY;
    one->YJumpRange = -SidestepJumpRange; // player two jumps down at player one
    two->XMoveAway = SidestepX;
    two->YOtherPlayerStart = L::PlayerY;
    two->YJumpRange = SidestepJumpRange;
}

void BuildCameraZoom(GameObject* camObj, GameObject* ballObj, const Framing& framing) {
    auto* zoom = camObj->AddComponent<CameraZoomV2>();
    zoom->BallObj = ballObj;
    zoom->MinX = framing.closeX;
    zoom->MinY = framing.closeY;
    zoom->MaxX = framing.wideX;
    zoom->MaxY = framing.wideY;
    zoom->MaxSize = framing.wideSize;
    zoom->MinSizeAfterHittingWall = framing.sizeAfterWallHit;
    zoom->ZoomInTime = 1.5f;
    zoom->BossIntroMaxSizeIncrease = 4;
}

// The boss's name and progress, the bonus, the praise and the smash prompt share one lane under the score.
// Only holders that live as long as the scene go in: the boss header's own names and bar come and go.
void BuildMessageLane(World& world, const BonusTextParts& texts) {
    auto* lane = world.CreateObject("MessageLane")->AddComponent<MessageLane>();
    auto add = [lane](GameObject* o) {
        if (o)
            if (auto* rt = o->GetComponent<RectTransform>()) lane->Items.push_back(rt);
    };
    for (const auto& o : world.objects()) // switched off until the boss level turns it on
        if (o->name == "BossHeader") add(o.get());
    add(world.Find("ServeText"));
    add(world.Find("ServeToolTip"));
    add(texts.bonus ? texts.bonus->gameObject() : nullptr);
    add(texts.superlatives ? texts.superlatives->gameObject() : nullptr);
    add(texts.topWhackNow ? texts.topWhackNow->gameObject() : nullptr);
    if (auto* banner = world.FindObjectOfType<MissionBanner>(true); banner && banner->Panel)
        lane->Over.push_back(banner->Panel->GetComponent<RectTransform>());
}
} // namespace

void BuildGameScene(World& world, const GameSceneOptions& options) {
    const bool two = options.twoPlayers;
    const Framing& framing = two ? TwoPlayersFraming : SinglePlayerFraming;
    // A game never starts paused or slowed, whatever the last scene left behind.
    world.CreateObject("Setup")->AddComponent<ResetTimeScale>();

    GameObject* camObj = world.CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform.SetPosition({framing.closeX, framing.closeY, 0});
    auto* camera = camObj->AddComponent<Camera>();
    camera->orthographicSize = framing.closeSize;
    camera->backgroundColor = Color::Rgb(0x3F86C9);
    camObj->AddComponent<AudioListener>();

    FieldParts field = BuildField(world);
    BuildGearDressing(world);

    GameObject* ballObj = world.Instantiate(BuildBallTemplate(world));
    ballObj->name = "Ball";
    Ball* ball = ballObj->GetComponent<Ball>();
    ball->Hand = field.hand;
    auto* ballStart = ballObj->GetComponent<BallStart>();
    ballStart->PlayerOneStart = field.playerOneStart;
    ballStart->PlayerTwoStart = field.playerTwoStart;
    field.shadow->GetComponent<BallShadow>()->BallTransform = &ballObj->transform;

    Player* player = BuildPlayer(world, "Player", Vector3{L::PlayerX, L::PlayerY, 0}, ball);
    player->GroundCollider2D = field.groundCollider;
    Player* playerTwo = nullptr;
    if (two) {
        playerTwo = BuildPlayer(world, "PlayerTwo", Vector3{L::PlayerX, PlayerTwoY, 0}, ball);
        MakePlayerTwo(playerTwo, player, field);
        // The serving hand goes with the server's start point, as the ball does.
        GameObject* handAnchor = world.CreateObject("HandAnchor");
        handAnchor->transform.SetPosition(field.playerOneStart->position());
        auto* follow = handAnchor->AddComponent<BallStart>();
        follow->PlayerOneStart = field.playerOneStart;
        follow->PlayerTwoStart = field.playerTwoStart;
        field.hand->transform.SetParent(&handAnchor->transform, false);
    }

    WallSceneRefs wallRefs;
    wallRefs.startX = L::WallStartX;
    wallRefs.minX = L::WallMinX;
    wallRefs.bottomY = L::GroundTop;
    wallRefs.height = L::CeilingBottom - L::GroundTop + 2;
    wallRefs.forwardSpeed = 0.02f;
    wallRefs.timeInMin = 2.0f;
    WallSceneParts wallParts = BuildWall(wallRefs);

    InputHandler* input = world.CreateObject("InputHandler")->AddComponent<InputHandler>();
    if (!two) world.CreateObject("PowerUps")->AddComponent<PowerUps>();
    SceneFlowParts flow = BuildSceneFlow(world);
    player->SceneLoader = flow.sceneLoader;
    BuildPauseMenu(world, {.input = input, .sceneLoader = flow.sceneLoader});

    if (two) {
        // A match keeps only the points: no records, game count, total score, bonuses or game-over panel.
        playerTwo->SceneLoader = flow.sceneLoader;
        GameObject* canvas = BuildScoreCanvas(world)->gameObject();
        BuildMissionHub(world); // its gate lets Score award the point at the miss
        Score* score = BuildScoreDisplay(world, canvas);
        TwoPlayersSceneRefs refs;
        refs.canvas = canvas;
        refs.sceneLoader = flow.sceneLoader;
        refs.loadingText = flow.loadingText;
        refs.scoreText = score->ScoreText;
        refs.winScore = options.winScore;
        refs.forceField = field.forceField;
        BuildTwoPlayersParts(world, refs);
        BuildMatchSmash(player, playerTwo);
        BuildTwoPlayerServeHints(world);
        BuildBannerHider(world);
    } else {
        ScoreHudRefs hudRefs;
        hudRefs.sceneLoader = flow.sceneLoader;
        ScoreHudParts hud = BuildScoreHud(world, hudRefs);
        player->GameOverParent = hud.gameOver.parent;
        if (auto* back = world.FindObjectOfType<AndroidBackButton>())
            back->HomeButton = hud.gameOver.homeButton;
        player->WinScreenHandler = BuildWinScreenHandler(world, hud.canvas, flow.sceneLoader);

        BonusTextRefs bonusRefs;
        bonusRefs.playerBottom = &player->gameObject()->FindChild("bottom")->transform;
        BonusTextParts bonusTexts = BuildBonusTexts(bonusRefs);

        BuildServeHints(world);
        BuildLevelBackgrounds(world, field.background);
        world.CreateObject("Analytics")->AddComponent<AnalyticsGameOver>();
        BuildMissions(world, {.canvas = hud.canvas, .servingHand = field.hand, .player = player});
        BuildRevive(world, {.ball = ball, .input = input});
        BuildGameAds(world);
        BuildBossLevel(world, {wallParts.object, input, flow.sceneLoader, hud.canvas, &hud.gameOver, wallRefs,
                               camObj, player->gameObject(), ballObj});
        BuildMessageLane(world, bonusTexts);
    }

    BuildCameraZoom(camObj, ballObj, framing);
    camObj->AddComponent<CameraShake>(); // after the zoom, which places the camera first
}

void BuildGamePell(World& world) { BuildGameScene(world, {}); }

void BuildTwoPlayers(World& world) {
    Player::IsSinglePlayer = false;
    BuildGameScene(world, {.twoPlayers = true});
}
