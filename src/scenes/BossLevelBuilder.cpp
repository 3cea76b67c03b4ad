#include "scenes/BossLevelBuilder.h"

#include "bosses/BossGameoverListener.h"
#include "bosses/BossIntro.h"
#include "bosses/BossLevel.h"
#include "bosses/BossLevelEnd.h"
#include "bosses/BossNameSelector.h"
#include "bosses/BossPopUpHider.h"
#include "bosses/BossPopUpWillShow.h"
#include "bosses/BossType.h"
#include "bosses/DeactivateOnEnable.h"
#include "bosses/DestoryWithBoss.h"
#include "bosses/DestroyIfBossLevel.h"
#include "bosses/DisableIfDifferentBoss.h"
#include "bosses/Egg.h"
#include "bosses/EnableChildIfBossLevel.h"
#include "bosses/HideBossProgress.h"
#include "bosses/InGameBossProgressBar.h"
#include "bosses/ReplaceSpriteOnBossGameOver.h"
#include "bosses/ShowChildOnBossPopupShow.h"
#include "bosses/ShowWithGameOverUi.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "scenes/BossButtonBuilder.h"
#include "scenes/BossMechanicsBuilder.h"
#include "scenes/ControllerCache.h"
#include "scenes/ScoreHudBuilder.h"
#include "scenes/art/BossArt.h"
#include "scoring/GameOver.h"
#include "scoring/GameOverBestScore.h"
#include "scoring/GameOverTotalScore.h"
#include "scoring/MedalHider.h"
#include "scoring/SuperlativeShower.h"
#include "wall/Wall.h"
#include "wall/WallDestroyer.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace {

// The faces are looked up as Face1 to Face5 under Bricks, both for painting them and for animating
// them.
constexpr int FaceCount = 5;
// A boss stands a little deeper in the ground and higher over the ceiling than the wall, so that its
// movement never opens a gap; it is a little thicker too.
constexpr float BossExtraHeight = 2.4f;
constexpr float BossWidth = 1.6f;
// Must stay below half of BossExtraHeight: the body reaches 1.2 past the normal wall at either
// end, so a swing of 0.9 still leaves 0.3 of cover.
constexpr float ZigZagAmplitude = 0.9f; // metres up and down
constexpr float ZigZagPeriod = 1.6f;
// Both the length of the intro clip and the moment its closing event fires.
constexpr float IntroSeconds = 1.4f;
constexpr int BehindTheGround = -7; // the ground's art is drawn at -5 and -6

// How each boss moves once its intro is over; everything else about a boss is its art and its mechanics.
struct BossMotion {
    // The key MotionOf searches by.
    Boss boss;
    float amplitude;
    float period;
    bool zigzag; // straight up-and-down legs instead of a smooth bob
};
// A new boss needs a row here, or MotionOf gives it the zigzag of the first row. Amplitudes are in
// world units and periods in seconds for one full cycle.
constexpr BossMotion Motions[] = {
    {Boss::ZigZag, ZigZagAmplitude, ZigZagPeriod, true},
    {Boss::Blackout, 0.12f, 2.4f, false},
    {Boss::Portals, 0.12f, 2.0f, false},
    {Boss::Curves, 0.15f, 2.2f, false},
    {Boss::Hungry, 0.10f, 1.2f, false},
    {Boss::Flipper, 0.12f, 1.8f, false},
    {Boss::Cerberus, 0.10f, 1.0f, false},
    {Boss::Cannon, 0.08f, 2.6f, false},
};

// Linear search by boss. The returned reference points into the constant table, so it stays valid
// for the whole run.
const BossMotion& MotionOf(Boss boss) {
    for (const BossMotion& m : Motions)
        if (m.boss == boss) return m;
    // A boss without a row moves like the first one instead of failing.
    return Motions[0];
}

// Turns a zero-based index into the path of a one-based face, so 0 gives "Wall/Bricks/Face1". The
// path starts at the boss object, which carries the Animator.
std::string FacePath(int i) { return "Wall/Bricks/Face" + std::to_string(i + 1); }

// "intro": the body rises out of the ground and calls FireBossIntroDone; then "move" loops.
std::shared_ptr<const AnimatorController> BossController(Boss boss, float height) {
    static ControllerCache<std::pair<Boss, float>> made; // once per process for each boss and height
    return made.Get(std::pair(boss, height), [boss, height] {
        const BossMotion& m = MotionOf(boss);
        auto intro = AnimationClip::Make("boss_intro_" + ToString(boss), IntroSeconds);
        auto move = AnimationClip::Make("boss_move_" + ToString(boss), m.period, true);
        for (int i = 0; i < FaceCount; ++i) {
            intro->Position(FacePath(i),
                            {{0, {0, -height}},
                             {IntroSeconds * 0.7f, {0, 0.35f}},
                             {IntroSeconds * 0.85f, {0, -0.1f}},
                             {IntroSeconds, {0, 0}}},
                            KeyInterpolation::Smooth);
            if (m.zigzag)
                move->Position(FacePath(i), {{0, {0, 0}},
                                             {m.period * 0.25f, {0, m.amplitude}},
                                             {m.period * 0.75f, {0, -m.amplitude}},
                                             {m.period, {0, 0}}});
            else
                move->Position(FacePath(i),
                               {{0, {0, 0}}, {m.period * 0.5f, {0, m.amplitude}}, {m.period, {0, 0}}},
                               KeyInterpolation::Smooth);
        }
        intro->Event(IntroSeconds, "FireBossIntroDone");
        auto c = AnimatorController::Make("boss_" + ToString(boss));
        auto& base = c->AddLayer("Base Layer");
        base.AddState("intro", intro);
        base.AddState("move", move).Loop(true);
        base.AddTransition("intro", "move").AtExitTime(1);
        AddBossMechanicsLayer(*c, boss);
        return c;
    });
}

// Looks the tune up by name first and synthesises it only when no clip of that name is found.
const AudioClip* BossTune() {
    if (const AudioClip* c = AudioClip::Find("boss_popup_tune")) return c;
    SoundRecipe r;
    r.Notes("E3 - E3 G3 - E3 D3 - C3 - B2 - E3 - - -", 0.16f, 0.3f, Wave::Square);
    return AudioClip::Create("boss_popup_tune", r);
}

// One boss: an inactive object under the boss wall parent with its type, its intro and its wall.
void BuildBoss(World& world, GameObject* parent, Boss boss, const WallSceneRefs& normal,
               const BossMechanicsRefs& mechanics) {
    GameObject* obj = world.CreateObject("Boss" + ToString(boss), parent);
    // The type tells the components on this object which boss they belong to.
    obj->AddComponent<BossType>()->Boss = boss;
    obj->AddComponent<BossIntro>();
    obj->AddComponent<DestoryWithBoss>();

    // Starts from a copy, so whatever is not overridden below, such as the horizontal position, is
    // the normal wall's.
    WallSceneRefs refs = normal;
    refs.parent = obj;
    refs.height = normal.height + BossExtraHeight;
    // Half of the extra height goes below and half above, so the boss keeps the normal wall's
    // vertical centre.
    refs.bottomY = normal.bottomY - BossExtraHeight / 2;
    refs.width = BossWidth;
    refs.lifes = 1;
    refs.boss = boss;
    WallSceneParts wall = BuildWall(refs);
    // The animation clips address the faces as "Wall/Bricks/...", so this name is needed for them
    // to find anything.
    wall.object->name = "Wall";

    // The boss's own body in place of the bricks; the face sits at the middle of the field.
    const int w = int(std::lround(BossWidth * BossArt::PixelsPerUnit));
    // The picture is drawn at the body's exact size in pixels, so the sprite needs no scaling to
    // fit.
    const int h = int(std::lround(refs.height * BossArt::PixelsPerUnit));
    const float fieldMiddle = (normal.bottomY + normal.bottomY + normal.height - 2) / 2;
    // Height of the face above the foot of the body, in pixels. With a normal wall 10 high the
    // field's middle is 4 above the wall's foot, and the boss's foot is 1.2 lower, so the face
    // lands 5.2 units up.
    const int faceY = int(std::lround((fieldMiddle - refs.bottomY) * BossArt::PixelsPerUnit));
    GameObject* bricks = wall.object->FindChild("Bricks");
    for (int i = 0; i < FaceCount; ++i)
        if (GameObject* face = bricks ? bricks->FindChild("Face" + std::to_string(i + 1)) : nullptr)
            if (auto* r = face->GetComponent<SpriteRenderer>()) {
                r->sprite = BossArt::Body(boss, i, w, h, faceY);
                r->sortingOrder = BehindTheGround; // it rises out of the ground and reaches past the ceiling
            }
    // The normal wall's base would show through the boss's picture. Its renderer is switched off
    // and the object itself stays.
    if (GameObject* base = bricks ? bricks->FindChild("a_Base") : nullptr)
        if (auto* r = base->GetComponent<SpriteRenderer>()) r->SetEnabled(false);

    // The clips of some bosses already name props, such as Mouth and Hurt, that the next call
    // creates under Face1.
    obj->AddComponent<Animator>(BossController(boss, refs.height));
    BuildBossMechanics(world, mechanics, boss, obj, wall.object);

    if (boss == Boss::Hungry) {
        // Eggs left in front of the hungry boss, somewhere different every time.
        for (int i = 0; i < 2; ++i) {
            GameObject* egg = world.CreateObject("Egg" + std::to_string(i), obj);
            // The two starting spots are 4 and 6.5 units in front of the wall. The eggs are
            // children of the boss, so they appear and vanish with it.
            egg->transform.SetPosition({normal.startX - 4.0f - 2.5f * float(i), normal.bottomY + 2.3f, 0});
            egg->transform.SetLocalScale({0.35f, 0.45f, 1});
            egg->AddComponent<SpriteRenderer>(BossArt::Glow(), Color::Rgb(0xFEF3C7, 0.9f))->sortingOrder = 3;
            egg->AddComponent<Egg>();
        }
    }
    // Every boss is built in advance and left off, so that none shows before its fight.
    obj->SetActive(false);
}

std::shared_ptr<const AnimatorController> ProgressBarController() {
    // Made on the first call and shared by later ones, since nothing in it depends on the caller.
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = AnimationClip::Make("boss_progress_bar", 1);
        clip->Scale("Fill", {{0, {0, 1}}, {1, {1, 1}}});
        auto c = AnimatorController::Make("boss_progress");
        // Speed 0 keeps the clip from running by itself. It is one second long and scales the fill
        // from 0 to 1, so the position in the clip is the filled share: 0 is an empty bar and 1 a
        // full one.
        c->AddLayer("Base Layer").AddState("bar", clip).Speed(0);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// What only a boss level shows: the boss's name, the bar filling towards the boss, and the game over with
// score 0.
void BuildBossLevelOnly(GameObject* canvas) {
    GameObject* holder = UiFactory::CreateRect("BossLevelOnly", canvas, {0, 0}, {1080, 1920})->gameObject();
    holder->GetComponent<RectTransform>()->Stretch();
    holder->AddComponent<EnableChildIfBossLevel>();
    GameObject* setup = UiFactory::CreateRect("BossLevelSetup", holder, {0, 0}, {1080, 1920})->gameObject();
    setup->GetComponent<RectTransform>()->Stretch();
    setup->AddComponent<BossGameoverListener>();

    // The name and the bar go together, as the first message of the lane under the score.
    GameObject* header = UiFactory::CreateRect("BossHeader", setup, {0, 540}, {1000, 130})->gameObject();
    for (Boss boss : EnumValues<Boss>()) {
        // "Beat THE ZIGZAG!" on the boss screen, "THE ZIGZAG!" in the fight.
        std::string title = BossNameSelector::Title(boss, false).value_or("").substr(5);
        Text* name = UiFactory::CreateText("BossName" + ToString(boss), header, {0, 20}, {1000, 90}, title,
                                           64, Color::Rgb(0xFDE047));
        name->fontStyle = FontStyle::Bold;
        name->gameObject()->AddComponent<DisableIfDifferentBoss>()->Boss = boss;
    }
    Text* impossible = UiFactory::CreateText("BossNameImpossible", header, {0, 20}, {1000, 90},
                                             "IMPOSSIBLE MODE", 56, Color::Rgb(0xF87171));
    impossible->fontStyle = FontStyle::Bold;
    impossible->gameObject()->AddComponent<DisableIfDifferentBoss>()->IsImpossibleMode = true;

    Image* back = UiFactory::CreateImage("BossProgress", header, {0, -47}, {640, 36}, nullptr,
                                         Color::Rgb(0x0F172A, 0.6f));
    back->raycastTarget = false;
    GameObject* bar = back->gameObject();
    Image* fill = UiFactory::CreateImage("Fill", bar, {-320, 0}, {640, 36}, nullptr, Color::Rgb(0xEF4444));
    fill->raycastTarget = false;
    fill->rectTransform()->pivot = {0, 0.5f};
    fill->transform().SetLocalScale({0, 1, 1});
    bar->AddComponent<Animator>(ProgressBarController());
    bar->AddComponent<InGameBossProgressBar>();
    bar->AddComponent<HideBossProgress>();
    setup->SetActive(false);
}

// The boss pop-up of the game-over panel: the boss button, up with the game-over controls when a fight is
// open; with a tune of its own instead of the game-over music.
void BuildBossPopUp(World& world, const BossLevelRefs& refs) {
    GameObject* popUp = UiFactory::CreateRect("BossPopUp", refs.canvas, {0, -620}, {800, 260})->gameObject();
    popUp->AddComponent<ShowWithGameOverUi>();
    // The tune below starts switched off and is a child of this object.
    popUp->AddComponent<ShowChildOnBossPopupShow>();
    GameObject* fanfare = world.CreateObject("BossPopUpTune", popUp);
    auto* tune = fanfare->AddComponent<AudioSource>();
    tune->clip = BossTune();
    // Playing on awake ties the sound to the object being switched on, so no separate call has to
    // start it.
    tune->playOnAwake = true;
    tune->volume = 0.5f;
    fanfare->SetActive(false);
    BuildBossButton(world, popUp, {0, 0}, refs.sceneLoader);

    GameObject* willShow =
        world.CreateObject("BossPopUpWillShow", refs.gameOver ? refs.gameOver->ui : nullptr);
    willShow->AddComponent<BossPopUpWillShow>();
    // The hider object stands outside both objects it refers to, so hiding them does not switch it
    // off as well. It takes one component per target.
    GameObject* hiders = world.CreateObject("BossPopUpHider");
    hiders->AddComponent<BossPopUpHider>()->BossPopUp = popUp;
    hiders->AddComponent<BossPopUpHider>()->BossPopUp = willShow;
}

} // namespace

void BuildBossLevel(World& world, const BossLevelRefs& refs) {
    // Comes before the level's own objects, so the singletons exist by the time those are created.
    BuildBossSingletons(world);

    GameObject* root = world.CreateObject("BossLevelRoot");
    auto* level = world.CreateObject("BossLevel", root)->AddComponent<BossLevel>();
    level->WallsUntilBoss = 1;
    level->ShowBossDelay = ShowBossDelay;
    level->ZoomInDelay = ZoomInDelay;
    level->InputHandler = refs.inputHandler;

    GameObject* remover = world.CreateObject("NormalWallRemover", root);
    remover->AddComponent<DeactivateOnEnable>()->Target = refs.normalWall;
    // Switching this object on is what takes the normal wall away, so it has to wait in the off
    // state.
    remover->SetActive(false);
    level->NormalWallRemover = remover;

    // The values are matched by position, so their order must follow the fields of
    // BossMechanicsRefs. The last one is the same middle of the field that BuildBoss computes for
    // the face; change both together or the props slip off the painted face. The search includes
    // inactive objects and finds only what has already been built.
    BossMechanicsRefs mechanics{refs.camera,
                                refs.player,
                                refs.ball,
                                world.FindObjectOfType<SuperlativeShower>(true),
                                refs.wall.bottomY,
                                refs.wall.bottomY + refs.wall.height - 2,
                                (refs.wall.bottomY + refs.wall.bottomY + refs.wall.height - 2) / 2};
    BuildBossMechanicsShared(world, mechanics);
    GameObject* bosses = world.CreateObject("BossWallParent", root);
    for (Boss boss : EnumValues<Boss>())
        BuildBoss(world, bosses, boss, refs.wall, mechanics);
    level->BossWallParent = bosses;

    world.CreateObject("BossLevelEnd")->AddComponent<BossLevelEnd>()->SceneLoader = refs.sceneLoader;

    // Without a canvas the fight itself is complete and only its labels, bar and pop-up are left
    // out.
    if (!refs.canvas) return;
    BuildBossLevelOnly(refs.canvas);
    if (!refs.gameOver) return;
    BuildBossPopUp(world, refs);
    // A boss fight sets no records: its game over leaves them out.
    if (refs.gameOver->bestScore) refs.gameOver->bestScore->gameObject()->AddComponent<DestroyIfBossLevel>();
    if (refs.gameOver->totalScore)
        refs.gameOver->totalScore->gameObject()->AddComponent<DestroyIfBossLevel>();
    // The beaten boss's stamp takes the place of the medal, so it needs the image that the medal
    // uses.
    if (refs.gameOver->medalHider && refs.gameOver->medalHider->Image) {
        auto* replace = refs.gameOver->panel->gameObject()->AddComponent<ReplaceSpriteOnBossGameOver>();
        replace->Image = refs.gameOver->medalHider->Image;
        replace->Sprite = BossArt::DefeatedStamp();
    }
}
