/*
 * Builds the boss screen, where a column of totems rolls past a marker and stops at the next boss.
 * ColumnController holds the roll and one stopping state per totem, and BuildColumn lays the
 * totems out with the same spacing so that both agree. StateBound ties the victory, reward and
 * start panels to the states of BossScreenState, so just the panel for the current stage shows.
 * BuildBossChallengeScene first makes the shared objects and the scene loader, then the parts on
 * the canvas that use them. The fight button turns on the boss level before it changes the scene.
 */
#include "scenes/BossChallengeScene.h"

#include "app/ResetTimeScale.h"
#include "app/SceneLoader.h"
#include "bosses/AnimateOnAxisStop.h"
#include "bosses/BossBtnToggler.h"
#include "bosses/BossDescriptionSelector.h"
#include "bosses/BossLevelEnabler.h"
#include "bosses/BossNameSelector.h"
#include "bosses/BossScreenAnalytics.h"
#include "bosses/BossScreenState.h"
#include "bosses/NextBossSelector.h"
#include "bosses/ResetBossMode.h"
#include "bosses/ShowChildOnBossScreenState.h"
#include "bosses/ShowDefeated.h"
#include "bosses/TotemsAxisStop.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "gear/ClaimItButton.h"
#include "rally/Player.h"
#include "revive/PowerUps.h"
#include "scenes/AdsBuilder.h"
#include "scenes/BossButtonBuilder.h"
#include "scenes/MenuArt.h"
#include "scenes/PauseMenuBuilder.h"
#include "scenes/ObjectNames.h"
#include "scenes/Palette.h"
#include "scenes/SceneFlowBuilder.h"
#include "scenes/art/BossArt.h"

#include <memory>
#include <string>

namespace {
// Canvas units of the 1080x1920 reference screen, (0, 0) at its centre.
constexpr float ColumnX = -300;
// The height at which a totem counts as chosen; the marker, the column's keys and its start
// position are all derived from it.
constexpr float StopY = 180;
// Used both for the totems' places in the column and for the column's travel, so a change here
// keeps them in step.
constexpr float Spacing = 250;
constexpr float TotemSize = 210;
constexpr float SpinLead = 0.6f; // from the reset to the first totem at the stop
constexpr float SecondsPerTotem = 0.28f;
// As the number of bosses it is also the index just behind the last one, so loops that run up to
// and including it cover the extra totem.
constexpr int ImpossibleStop = EnumCount<Boss>(); // the impossible-mode totem stands after the bosses

// The descriptions of the boss screen, one per boss.
const std::vector<BossDescriptionSelector::BossDescription>& Descriptions() {
    // Each entry carries its Boss value, so a text is tied to its boss by that value and not by
    // its place in the list.
    static const std::vector<BossDescriptionSelector::BossDescription> list{
        {Boss::ZigZag, "A wall with a temper. It zigzags up and down: time your smash as it passes."},
        {Boss::Blackout, "The lights go out after every serve and hit. Remember where the ball went."},
        {Boss::Portals, "Portals open where the ball will cross them and throw it somewhere else."},
        {Boss::Curves, "It bends the ball on its way back. Watch the curve and meet it."},
        {Boss::Hungry, "It swallows the ball and spits it back at you when it likes."},
        {Boss::Flipper, "The whole field turns over. Up is down until you smash it."},
        {Boss::Cerberus, "Three heads, three smashes. Each head swallows one before it gives way."},
        {Boss::Cannon, "It catches the ball and fires it back like a laser shot."},
    };
    return list;
}

// One "spin" state carries the column past all stops, and each stop has a state named after its
// boss, entered by a trigger of the same name. The last one is called "Impossible". Whatever stops
// the column has to use exactly these names.
std::shared_ptr<const AnimatorController> ColumnController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto spin =
            AnimationClip::Make("totems_spin", SpinLead + SecondsPerTotem * float(ImpossibleStop) + 0.3f);
        // The roll begins three spacings below the stop, at y -570, which is also where
        // BuildColumn places the column.
        std::vector<AnimationClip::Vector2Key> keys{{0, {ColumnX, StopY - 3 * Spacing}}};
        for (int k = 0; k <= ImpossibleStop; ++k) {
            float t = SpinLead + SecondsPerTotem * float(k);
            // Totem k hangs k spacings below the column's origin, so the column has to rise by as
            // much to bring it to the stop. For k = 2 the column is at 180 + 500 = 680 after 1.16
            // s, and the totem at 680 - 500 = 180.
            keys.push_back({t, {ColumnX, StopY + Spacing * float(k)}});
            // An event goes out each time a totem reaches the stop, so the roll can end there. The
            // last totem sends "ForceStop" instead, as nothing comes after it.
            spin->Event(t, k < ImpossibleStop ? "BossStop" : "ForceStop");
        }
        spin->Position("", keys);
        auto c = AnimatorController::Make("totems");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("spin", spin);
        for (int k = 0; k <= ImpossibleStop; ++k) {
            std::string name = k < ImpossibleStop ? ToString(Boss(k)) : "Impossible";
            float y = StopY + Spacing * float(k);
            auto hold = AnimationClip::Make("totems_stop_" + name, 0.5f);
            // The column settles with a small bounce, 24 units too high, then 10 too low, then
            // exact. Its y must equal the matching key of the spin, or the column would jump to
            // another totem.
            hold->Position("", {{0, {ColumnX, y + 24}}, {0.2f, {ColumnX, y - 10}}, {0.5f, {ColumnX, y}}},
                           KeyInterpolation::Smooth);
            base.AddState(name, hold);
            base.AddTransition("spin", name).OnTrigger(name);
        }
        // Works from any state, so the column can be rolled again from whichever totem it stopped
        // at.
        base.AddAnyStateTransition("spin").OnTrigger("reset");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// "alive" -> "dead" on "dead": the stamp comes down on the totem.
std::shared_ptr<const AnimatorController> DefeatedController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto alive = AnimationClip::Make("totem_alive", 0.1f);
        // "Stamp" is the name of the child that BuildColumn gives every totem; with another name
        // the clips would find nothing to switch.
        alive->Active("Stamp", {{0, false}});
        auto dead = AnimationClip::Make("totem_dead", 0.35f);
        // The stamp is switched on at twice its size, shrinks to 0.9 and settles at 1 after 0.35
        // s, like a stamp pressed down.
        dead->Active("Stamp", {{0, true}})
            .Scale("Stamp", {{0, {2, 2}}, {0.25f, {0.9f, 0.9f}}, {0.35f, {1, 1}}}, KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("totem_defeated");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("alive", alive);
        base.AddState("dead", dead);
        // There is no transition back, so a totem marked as beaten stays so for as long as this
        // scene's animator lives.
        base.AddTransition("alive", "dead").OnTrigger("dead");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// The lock drops onto the locked start button when the column stops.
std::shared_ptr<const AnimatorController> LockController() {
    static std::shared_ptr<const AnimatorController> controller = [] {
        auto waiting = AnimationClip::Make("lock_waiting", 0.1f);
        // Holds the lock at zero scale, so its object is active but unseen until "show_lock"
        // arrives.
        waiting->Scale("", {{0, {0, 0}}});
        auto shown = AnimationClip::Make("lock_shown", 0.4f);
        // Starting larger than its final size makes the lock seem to fall onto the button from the
        // front.
        shown->Scale("", {{0, {1.8f, 1.8f}}, {0.3f, {0.9f, 0.9f}}, {0.4f, {1, 1}}}, KeyInterpolation::Smooth);
        auto c = AnimatorController::Make("boss_lock");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("waiting", waiting);
        base.AddState("shown", shown);
        base.AddTransition("waiting", "shown").OnTrigger("show_lock");
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, const std::string& text,
            int fontSize, Color color, bool bold = true) {
    Text* t = UiFactory::CreateText(name, parent, pos, size, text, fontSize, color);
    if (bold) t->fontStyle = FontStyle::Bold;
    // Labels lie over buttons and slabs, and must not catch the touches meant for them.
    t->raycastTarget = false;
    return t;
}

const Sprite* CardSprite() {
    if (const Sprite* s = Sprite::Find("boss_screen_card")) return s;
    SpriteRecipe r(180, 120);
    // White, so that the colour given to each image or button comes out unchanged; this one sprite
    // serves the reward card, the buttons and the locked slabs.
    r.RoundedRect(0, 0, 180, 120, 26, Color::white());
    return Sprite::Create("boss_screen_card", r);
}

// A holder whose first child shows only in `state` (or in every other state with `hideOnState`).
GameObject* StateBound(const std::string& name, GameObject* parent, BossScreenState::State state,
                       bool hideOnState) {
    RectTransform* holder = UiFactory::CreateRect(name, parent, {0, 0}, {1080, 1920});
    holder->Stretch();
    auto* show = holder->gameObject()->AddComponent<ShowChildOnBossScreenState>();
    show->State = state;
    show->IsHideOnState = hideOnState;
    RectTransform* child =
        UiFactory::CreateRect(name + "Content", holder->gameObject(), {0, 0}, {1080, 1920});
    child->Stretch();
    // Off from the start, so that no panel shows before the screen has settled on a state.
    child->gameObject()->SetActive(false);
    return child->gameObject();
}

void BuildColumn(GameObject* canvas) {
    // The marker is not part of the column, so it stays in place while the totems pass, and it is
    // made first so that they are drawn over it. It measures 300 across, 45 more than a totem on
    // each side.
    Image* marker =
        UiFactory::CreateImage("StopMarker", canvas, {ColumnX, StopY}, {TotemSize + 90, TotemSize + 90},
                               BossArt::Glow(), Color::Rgb(0xFDE047, 0.55f));
    marker->raycastTarget = false;
    RectTransform* column =
        UiFactory::CreateRect("TotemColumn", canvas, {ColumnX, StopY - 3 * Spacing}, {260, 260});
    GameObject* col = column->gameObject();
    // Relies on the Boss values running from 0 without gaps, since k is cast to a Boss. The last
    // round has no such value and takes the impossible emblem, name and flag instead.
    for (int k = 0; k <= ImpossibleStop; ++k) {
        bool impossible = k == ImpossibleStop;
        Image* totem = UiFactory::CreateImage(
            impossible ? "TotemImpossible" : "Totem" + ToString(Boss(k)), col, {0, -Spacing * float(k)},
            {TotemSize, TotemSize}, impossible ? BossArt::ImpossibleEmblem() : BossArt::Emblem(Boss(k)));
        totem->raycastTarget = false;
        Image* stamp = UiFactory::CreateImage("Stamp", totem->gameObject(), {0, 0}, {TotemSize, TotemSize},
                                              BossArt::DefeatedStamp());
        stamp->raycastTarget = false;
        // Agrees with the "alive" clip, so no stamp shows before the animator has run.
        stamp->gameObject()->SetActive(false);
        totem->gameObject()->AddComponent<Animator>(DefeatedController());
        auto* mark = totem->gameObject()->AddComponent<ShowDefeated>();
        if (impossible)
            mark->IsImpossibleMode = true;
        else
            mark->Boss = Boss(k);
    }
    // The Animator and TotemsAxisStop share the column's object, which is also the one the clip
    // events are played on.
    col->AddComponent<Animator>(ColumnController());
    col->AddComponent<TotemsAxisStop>();
}

void BuildTexts(GameObject* canvas) {
    Label("Heading", canvas, {0, 820}, {1000, 110}, "BOSS CHALLENGE", 78, Color::white());
    // The box spans -120 to 520 and so stays right of the marker, which ends at -150. The text is
    // empty until BossNameSelector fills it in.
    Label("BossTitle", canvas, {200, 330}, {640, 130}, "", 58, Color::Rgb(0xFDE047))
        ->gameObject()
        ->AddComponent<BossNameSelector>();
    Text* description =
        Label("BossDescription", canvas, {200, 130}, {600, 280}, "", 40, Color::Rgb(0xE2E8F0), false);
    auto* describe = description->gameObject()->AddComponent<BossDescriptionSelector>();
    describe->BossDescriptions = Descriptions();
    // Kept apart from the list because the impossible mode has no Boss value to be listed under.
    describe->ImpossibleModeDescription =
        "Every boss, one after another, in one game. Beat them all for MAX POWER.";
}

void BuildVictory(GameObject* canvas, SceneLoader* loader) {
    // Victory and reward belong to different states, so the banner is gone by the time the reward
    // card comes up.
    GameObject* defeated = StateBound("Victory", canvas, BossScreenState::State::Complete, false);
    Label(ObjectNames::DefeatedBanner, defeated, {200, -90}, {640, 120}, "DEFEATED!", 92,
          Color::Rgb(0xF87171));

    GameObject* reward = StateBound("Reward", canvas, BossScreenState::State::Reward, false);
    // Made first so that the title, text and button are drawn on top. The card covers y -540 to
    // -120, and all three lie within that.
    UiFactory::CreateImage("RewardCard", reward, {0, -330}, {900, 420}, CardSprite(),
                           Color::Rgb(0x312E81, 0.95f))
        ->raycastTarget = false;
    Label("RewardTitle", reward, {0, -200}, {860, 110}, "YOUR REWARD!", 70, Color::Rgb(0xFDE047));
    // The 24 hours are plain words here and follow no setting, so a change to the power-up's
    // length must be carried over by hand.
    Label("RewardText", reward, {0, -300}, {860, 90}, "Your power-up is on for the next 24 hours", 38,
          Color::white(), false);
    Button* claim =
        UiFactory::CreateButton(ObjectNames::ClaimButton, reward, {0, -440}, {520, 140}, CardSprite(),
                                Palette::MenuGreen, "CLAIM IT!", 60, Color::white());
    auto* claimIt = claim->gameObject()->AddComponent<ClaimItButton>();
    // The component sits on the button's own object, so the captured pointer lives as long as the
    // button that uses it.
    claim->onClick.Subscribe([claimIt] { claimIt->Click(); });
    (void)loader;
}

void BuildStart(World& world, GameObject* canvas, SceneLoader* loader) {
    auto* enabler = world.CreateObject("BossLevelEnabler")->AddComponent<BossLevelEnabler>();
    // Both settings are made before the scene change, so that "game_pell" starts as a
    // single-player boss game. The pointers are captured by value, which keeps the handler valid
    // after this function returns.
    auto startFight = [enabler, loader] {
        enabler->EnableBossLevel();
        Player::IsSinglePlayer = true;
        if (loader)
            loader->FadeOutToScene("game_pell");
        else
            SceneManager::LoadScene("game_pell");
    };

    // Ready: the fight, or its lock while a power-up runs. The variants listen to the selection from the
    // start; each shows its button only in the Ready state.
    RectTransform* open = UiFactory::CreateRect("StartFight", canvas, {0, 0}, {1080, 1920});
    open->Stretch();
    open->gameObject()->AddComponent<BossBtnToggler>()->IsLocked = false;
    // Two conditions are nested: the toggler works on the outer object and the screen state on the
    // inner one. FIGHT! shows only when the boss is open and the state is Ready.
    GameObject* ready = StateBound("ReadyStart", open->gameObject(), BossScreenState::State::Ready, false);
    Button* start = UiFactory::CreateButton(ObjectNames::StartFightButton, ready, {190, -560}, {620, 170},
                                            CardSprite(), Color::Rgb(0xEF4444), "FIGHT!", 80, Color::white());
    start->onClick.Subscribe(startFight);

    RectTransform* closed = UiFactory::CreateRect("StartLocked", canvas, {0, 0}, {1080, 1920});
    closed->Stretch();
    closed->gameObject()->AddComponent<BossBtnToggler>()->IsLocked = true;
    GameObject* readyLocked =
        StateBound("ReadyLocked", closed->gameObject(), BossScreenState::State::Ready, false);
    // Same place and size as the fight button, so one seems to replace the other. It is a plain
    // image without a click handler, so a tap on it starts nothing.
    Image* locked = UiFactory::CreateImage("StartFightLocked", readyLocked, {190, -560}, {620, 170},
                                           CardSprite(), Color::Rgb(0x475569));
    Label("LockedText", locked->gameObject(), {60, 0}, {500, 150}, "Locked while a power-up runs", 38,
          Color::Rgb(0xFBBF24));
    Image* lock =
        UiFactory::CreateImage("LockIcon", locked->gameObject(), {-250, 0}, {100, 125}, BossArt::Lock());
    lock->raycastTarget = false;
    lock->gameObject()->AddComponent<Animator>(LockController());
    // Stands beside the Animator that has the "show_lock" trigger, so that the lock can drop when
    // the column comes to rest.
    lock->gameObject()->AddComponent<AnimateOnAxisStop>();

    // After the reward: the next boss waits behind the lock.
    GameObject* after = StateBound("LockedStart", canvas, BossScreenState::State::Locked, false);
    Image* next = UiFactory::CreateImage("NextBossLocked", after, {190, -560}, {620, 170}, CardSprite(),
                                         Color::Rgb(0x475569));
    Label("NextLockedText", next->gameObject(), {60, 0}, {500, 150},
          "Next boss opens when your power-up ends", 36, Color::Rgb(0xFBBF24));
    Image* nextLock =
        UiFactory::CreateImage("LockIcon", next->gameObject(), {-250, 0}, {100, 125}, BossArt::Lock());
    nextLock->raycastTarget = false;
    nextLock->gameObject()->AddComponent<Animator>(LockController());
    nextLock->gameObject()->AddComponent<AnimateOnAxisStop>();
}
} // namespace

void BuildBossChallengeScene(World& world) {
    // Time scale and boss mode are put back first, since the player may arrive here from a game
    // that changed them.
    GameObject* setup = world.CreateObject("Setup");
    setup->AddComponent<ResetTimeScale>();
    setup->AddComponent<ResetBossMode>();
    BuildBossSingletons(world);
    world.CreateObject("PowerUps")->AddComponent<PowerUps>();
    world.CreateObject("NextBossSelector")->AddComponent<NextBossSelector>();

    BuildMenuCamera(world, Color::Rgb(0x1E1B4B));
    GameObject* canvas = BuildMenuCanvas(world)->gameObject();
    // The first child of the canvas, so everything added later is drawn in front of it. It ignores
    // touches, as it fills the whole reference screen.
    UiFactory::CreateImage("Backdrop", canvas, {0, 0}, {1080, 1920},
                           MenuArt::Backdrop(Color::Rgb(0x4C1D95), Color::Rgb(0x0F0A2E)))
        ->raycastTarget = false;
    // Has to come before the screen state and the buttons, which are all handed its loader.
    SceneFlowParts flow = BuildSceneFlow(world);
    BuildBannerHider(world);

    auto* state = world.CreateObject("BossScreenState")->AddComponent<BossScreenState>();
    state->SceneLoader = flow.sceneLoader;
    world.CreateObject("BossScreenAnalytics")->AddComponent<BossScreenAnalytics>();

    // The order of these calls is also the drawing order: where they overlap, the victory and
    // start panels lie over the column and the texts.
    BuildColumn(canvas);
    BuildTexts(canvas);
    BuildVictory(canvas, flow.sceneLoader);
    BuildStart(world, canvas, flow.sceneLoader);

    // Belongs to no state, so the way home is open at every stage. Its top edge at -725 stays 80
    // units below the start slab, which ends at -645.
    Button* home = UiFactory::CreateButton(ObjectNames::HomeButton, canvas, {190, -790}, {420, 130},
                                           CardSprite(), Color::Rgb(0x3D8BFF), "HOME", 56, Color::white());
    // A local copy of the pointer lets the handler capture just the loader and not the whole
    // `flow`.
    SceneLoader* loader = flow.sceneLoader;
    home->onClick.Subscribe([loader] {
        if (loader)
            loader->FadeOutToScene("splash");
        else
            SceneManager::LoadScene("splash");
    });
    BuildScreenBackKey(world, flow.sceneLoader, home);
}
