// The small components of the boss screen, the boss button and the boss level's adapters, each on a small
// stage of its own, driven by the selection and state events they listen to.
#include "bosses/BossBtnPowerUpName.h"
#include "bosses/BossBtnToggler.h"
#include "bosses/BossBtnTotem.h"
#include "bosses/BossBtnTotemsToggler.h"
#include "bosses/BossDescriptionSelector.h"
#include "bosses/BossLevel.h"
#include "bosses/BossNameSelector.h"
#include "bosses/BossOrder.h"
#include "bosses/BossScreenAnalytics.h"
#include "bosses/BossScreenState.h"
#include "bosses/DefeatedBosses.h"
#include "bosses/DisableIfDifferentBoss.h"
#include "bosses/NextBossSelector.h"
#include "bosses/ShowChildOnBossScreenState.h"
#include "bosses/ShowDefeated.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "revive/PowerUps.h"
#include "scoring/GameCounter.h"
#include "scoring/HideUntilNumGamesText.h"
#include "support/FakeServices.h"
#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace {
// Drives each boss widget on its own by raising the static events it listens to, then reads back
// the widget's text, its active flag or what it sent. Make builds a widget and lets a frame pass;
// the test then raises a selection, a boss state or a level start and checks the result straight
// away or a frame later. The events carry the boss and an impossible flag, and a selection adds
// whether the boss is locked. Game counts and records of beaten bosses reach the widgets through
// SettingsStore, so a test writes them before the event or frame that makes a widget read them.
class BossWidgetsTest : public TestWorld {
  public:
    // The settings are static and outlive a test, so a beaten boss or a game count left by one
    // test would change the selection or the lock in the next.
    BossWidgetsTest() { SettingsStore::DeleteAll(); }

    // The Text goes on before the widget, so it is already there when the widget is added. The
    // frame at the end lets the widget start before the test raises its first event. Fields the
    // test sets on the returned widget therefore arrive after that first frame.
    template <class T> T* Make(const std::string& name, bool withText = false) {
        T* made = nullptr;
        world->Build([&] {
            GameObject* o = world->CreateObject(name);
            if (withText) o->AddComponent<Text>();
            made = o->AddComponent<T>();
        });
        Frames(1);
        return made;
    }
    // The result of GetComponent is used unchecked, so the component must sit on an object built
    // with withText.
    static std::string TextOf(Component* c) { return c->GetComponent<Text>()->text; }
};
} // namespace

TEST_F(BossWidgetsTest, TitlesFollowTheBossAndImpossibleModeWins) {
    auto* title = Make<BossNameSelector>("Title", true);
    struct Case {
        Boss boss;
        bool impossible;
        const char* text;
    };
    // The last two cases repeat bosses from the list with the impossible flag set: Cannon gives
    // "Beat THE LASERS!" without it and "IMPOSSIBLE MODE" with it, so the flag outranks the boss.
    for (Case c :
         {Case{Boss::ZigZag, false, "Beat THE ZIGZAG!"}, Case{Boss::Blackout, false, "Beat THE VOID!"},
          Case{Boss::Portals, false, "Beat THE PORTALS!"}, Case{Boss::Curves, false, "Beat THE BENDER!"},
          Case{Boss::Hungry, false, "Beat THE HUNGER!"}, Case{Boss::Flipper, false, "Beat THE FLIPPER!"},
          Case{Boss::Cerberus, false, "Beat THE DOGS!"}, Case{Boss::Cannon, false, "Beat THE LASERS!"},
          Case{Boss::Cannon, true, "IMPOSSIBLE MODE"}, Case{Boss::ZigZag, true, "IMPOSSIBLE MODE"}}) {
        // The title is reached by two routes, first the selection and then the screen's state, and
        // both must give the same words.
        NextBossSelector::OnBossSelected.Raise(c.boss, c.impossible, false);
        EXPECT_EQ(TextOf(title), c.text) << ToString(c.boss);
        // Puts the hunger's title in between, so the check after the next event can't pass on the
        // text the selection left behind. In the Hungry case itself the two texts are the same.
        BossScreenState::OnStateChange.Raise(BossScreenState::State::Ready, Boss::Hungry, false);
        BossScreenState::OnStateChange.Raise(BossScreenState::State::Complete, c.boss, c.impossible);
        EXPECT_EQ(TextOf(title), c.text) << ToString(c.boss);
    }
    // Twelve matches none of the bosses with a title. The title must keep what the last case left
    // there and the log must name the problem, so the case list has to end with an impossible one.
    BossScreenState::OnStateChange.Raise(BossScreenState::State::Ready, Boss(12), false);
    EXPECT_EQ(TextOf(title), "IMPOSSIBLE MODE") << "kept";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boss"));
}

TEST_F(BossWidgetsTest, RewardTextsFollowTheBossesPowerUps) {
    auto* reward = Make<BossBtnPowerUpName>("Reward", true);
    struct Case {
        Boss boss;
        bool impossible;
        const char* text;
    };
    // ZigZag stands here twice: "Get EXTRA LIFE!" as a plain boss and "Get MAX POWER!" in
    // impossible mode, so the reward depends on the flag before the boss.
    for (Case c :
         {Case{Boss::ZigZag, false, "Get EXTRA LIFE!"}, Case{Boss::Blackout, false, "Get Score Boost!"},
          Case{Boss::Portals, false, "Get Score Boost!"}, Case{Boss::Curves, false, "Get EXTRA LIFE!"},
          Case{Boss::Hungry, false, "Get EXTRA LIFE!"}, Case{Boss::Flipper, false, "Get Score Boost!"},
          Case{Boss::Cerberus, false, "Get Smash Boost!"}, Case{Boss::Cannon, false, "Get Smash Boost!"},
          Case{Boss::ZigZag, true, "Get MAX POWER!"}, Case{Boss::Cerberus, true, "Get MAX POWER!"}}) {
        NextBossSelector::OnBossSelected.Raise(c.boss, c.impossible, false);
        EXPECT_EQ(TextOf(reward), c.text) << ToString(c.boss);
    }
    NextBossSelector::OnBossSelected.Raise(Boss(20), false, false); // no power-up: left as it was
    // This is the text of the last case above; a different last case would need a different text
    // here.
    EXPECT_EQ(TextOf(reward), "Get MAX POWER!");
}

TEST_F(BossWidgetsTest, TheButtonIsLockedForNewPlayersThenFollowsTheLock) {
    struct Case {
        int games;
        bool isLocked;
        bool openShows;
        bool lockedShows;
        int gamesLeft; // announced by the locked variant, 0: none
    };
    // Below three games the locked button shows whatever the selection says, and the caption
    // counts 3 minus the games played: 1 game gives "Opens in: 2 Games". From three games on the
    // selection's lock flag decides, and the caption stays empty even when the boss is locked, as
    // in the case of 3 games with the lock set.
    for (Case c :
         {Case{0, false, false, true, 3}, Case{1, true, false, true, 2}, Case{2, false, false, true, 1},
          Case{3, false, true, false, 0}, Case{3, true, false, true, 0}, Case{40, false, true, false, 0}}) {
        // A new stage for each case, since a button hidden by the previous case would otherwise
        // take part in this one. The game count is written before the widgets are built, so they
        // find it whenever they first look.
        NewWorld();
        SettingsStore::SetInt(GameCounter::GameCounterKey, c.games);
        BossBtnToggler* open = Make<BossBtnToggler>("Open");
        BossBtnToggler* locked = Make<BossBtnToggler>("Locked");
        // Set after the widget's first frame, so the variant has to be read when the selection
        // arrives and not at the start.
        locked->IsLocked = true;
        HideUntilNumGamesText* caption = Make<HideUntilNumGamesText>("Caption", true);
        NextBossSelector::OnBossSelected.Raise(Boss::Portals, false, c.isLocked);
        EXPECT_EQ(open->gameObject()->activeSelf(), c.openShows) << c.games;
        EXPECT_EQ(locked->gameObject()->activeSelf(), c.lockedShows) << c.games;
        EXPECT_EQ(TextOf(caption), c.gamesLeft ? "Opens in: " + std::to_string(c.gamesLeft) + " Games" : "")
            << c.games;
    }
    // Runs in the world of the last case, where 40 games and no lock left the open button shown
    // and the locked one hidden. With no boss to fight, neither may be found.
    NextBossSelector::OnNoBossSelected.Raise();
    EXPECT_EQ(world->Find("Open"), nullptr);
    EXPECT_EQ(world->Find("Locked"), nullptr);
}

TEST_F(BossWidgetsTest, OnlyTheTotemOfTheSelectionStaysShownOrNot) {
    std::vector<BossBtnTotem*> totems;
    BossBtnTotemsToggler* toggler = nullptr;
    world->Build([&] {
        GameObject* panel = world->CreateObject("Panel");
        // The order of building fixes the indices used below: 0 is ZigZag, 1 is Hungry and 2 is
        // the impossible totem.
        for (Boss b : {Boss::ZigZag, Boss::Hungry}) {
            auto* t = world->CreateObject("Totem" + ToString(b), panel)->AddComponent<BossBtnTotem>();
            t->Boss = b;
            totems.push_back(t);
        }
        auto* imp = world->CreateObject("TotemImpossible", panel)->AddComponent<BossBtnTotem>();
        imp->IsImpossible = true;
        totems.push_back(imp);
        panel->SetActive(false); // the panel is not up yet: only the toggler hears the selection
        toggler = world->CreateObject("Toggler")->AddComponent<BossBtnTotemsToggler>();
        toggler->Totems = totems;
    });
    Frames(1);
    NextBossSelector::OnBossSelected.Raise(Boss::Hungry, false, false);
    // activeSelf reads the totem's own flag, so the answer is right although the panel above it is
    // still inactive.
    EXPECT_EQ(totems[0]->gameObject()->activeSelf(), false);
    EXPECT_EQ(totems[1]->gameObject()->activeSelf(), true);
    EXPECT_EQ(totems[2]->gameObject()->activeSelf(), false);
    EXPECT_FALSE(totems[1]->Fits(Boss::Hungry, true)) << "impossible mode hides every boss totem";
    // The impossible totem was given no boss; it fits by the flag alone, here with ZigZag.
    EXPECT_TRUE(totems[2]->Fits(Boss::ZigZag, true));
}

TEST_F(BossWidgetsTest, TheSelectionFollowsTheOrderTheRecordsAndThePowerUp) {
    world->Build([&] {
        auto* order = world->CreateObject("Order")->AddComponent<BossOrder>();
        // Cannon comes first in this list, so it is the first boss to be selected while none is
        // beaten.
        order->Bosses = {Boss::Cannon, Boss::ZigZag, Boss::Portals};
        world->CreateObject("Selector")->AddComponent<NextBossSelector>();
    });
    Frames(1);
    std::vector<std::string> got;
    // Listening starts after the selector's first frame, so whatever it announces while starting
    // is not in the list. From here on, each power-up event adds one entry.
    NextBossSelector::OnBossSelected.Subscribe([&](Boss b, bool imp, bool locked) {
        got.push_back(ToString(b) + (imp ? " imp" : "") + (locked ? " locked" : ""));
    });
    NextBossSelector::OnNoBossSelected.Subscribe([&] { got.push_back("none"); });
    PowerUps::OnPowerUpActive.Raise(PowerUps::Type::None, DateTime{});
    SettingsStore::SetInt(DefeatedBosses::Key(Boss::Cannon), 1);
    SettingsStore::SetInt(DefeatedBosses::Key(Boss::Portals), 2); // only 1 counts as beaten
    // Cannon is beaten, so the choice moves on to ZigZag, and the active power-up makes it locked.
    PowerUps::OnPowerUpActive.Raise(PowerUps::Type::SuperBall, DateTime{});
    SettingsStore::SetInt(DefeatedBosses::Key(Boss::ZigZag), 1);
    SettingsStore::SetInt(DefeatedBosses::Key(Boss::Portals), 1);
    // The three bosses of the order are now beaten, which brings up impossible mode. It is
    // announced with Blackout, a boss that isn't in the order. No power-up is active, so it is not
    // locked.
    PowerUps::OnPowerUpActive.Raise(PowerUps::Type::None, DateTime{});
    // With impossible mode beaten too nothing is left to select, and the active power-up in the
    // next event makes no difference: "none" is announced instead of a locked boss.
    DefeatedBosses::SaveImpossibleModeDefeated();
    PowerUps::OnPowerUpActive.Raise(PowerUps::Type::AllPowerUps, DateTime{});
    EXPECT_EQ(got, (std::vector<std::string>{"Cannon", "ZigZag locked", "Blackout imp", "none"}));
}

TEST_F(BossWidgetsTest, StateBoundChildrenShowInTheirStateOrInEveryOtherOne) {
    struct Case {
        bool hideOnState;
        bool shownInReward;
        bool shownInLocked;
    };
    // The same child is checked in the bound state, Reward, and in another one, Locked. The flag
    // swaps the two results: shown then hidden without it, hidden then shown with it.
    for (Case c : {Case{false, true, false}, Case{true, false, true}}) {
        NewWorld();
        ShowChildOnBossScreenState* show = nullptr;
        GameObject* child = nullptr;
        world->Build([&] {
            GameObject* o = world->CreateObject("Holder");
            show = o->AddComponent<ShowChildOnBossScreenState>();
            show->State = BossScreenState::State::Reward;
            show->IsHideOnState = c.hideOnState;
            child = world->CreateObject("Child", o);
            world->CreateObject("Second", o);
        });
        Frames(1);
        BossScreenState::OnStateChange.Raise(BossScreenState::State::Reward, Boss::ZigZag, false);
        EXPECT_EQ(child->activeSelf(), c.shownInReward);
        BossScreenState::OnStateChange.Raise(BossScreenState::State::Locked, Boss::ZigZag, false);
        EXPECT_EQ(child->activeSelf(), c.shownInLocked);
    }
}

TEST_F(BossWidgetsTest, BeatenMarksPlayDeadForBeatenBossesAndInTestMode) {
    auto clip = AnimationClip::Make("dead", 0.1f);
    // The two clips differ in the Stamp's active flag alone, so whether the Stamp is shown tells
    // which state the Animator is in.
    clip->Active("Stamp", {{0, true}});
    auto idle = AnimationClip::Make("idle", 0.1f);
    idle->Active("Stamp", {{0, false}});
    auto c = AnimatorController::Make("mark");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("idle", idle);
    base.AddState("dead", clip);
    // The mark leaves idle on this trigger and has no way back, so a beaten boss stays marked.
    base.AddTransition("idle", "dead").OnTrigger("dead");
    std::shared_ptr<const AnimatorController> controller = c;

    // Two records are set, Curves and impossible mode. Hungry and ZigZag stay unbeaten, so their
    // marks can show just through test mode or through the impossible flag.
    SettingsStore::SetInt(DefeatedBosses::Key(Boss::Curves), 1);
    SettingsStore::SetInt(DefeatedBosses::ImpossibleDefeatedKey, 1);
    struct Case {
        Boss boss;
        bool impossible;
        bool test;
        bool dead;
    };
    std::vector<std::pair<Case, GameObject*>> marks;
    world->Build([&] {
        // The second and third marks are the same unbeaten boss and differ in the test flag. The
        // fourth is unbeaten ZigZag with the impossible flag, so it must go by the impossible
        // record and not by the boss's own.
        for (Case m : {Case{Boss::Curves, false, false, true}, Case{Boss::Hungry, false, false, false},
                       Case{Boss::Hungry, false, true, true}, Case{Boss::ZigZag, true, false, true}}) {
            GameObject* o = world->CreateObject("Mark");
            // Starts hidden, so a Stamp seen at the end was switched on by the dead clip.
            world->CreateObject("Stamp", o)->SetActive(false);
            o->AddComponent<Animator>(controller);
            auto* show = o->AddComponent<ShowDefeated>();
            show->Boss = m.boss;
            show->IsImpossibleMode = m.impossible;
            show->IsTest = m.test;
            marks.push_back({m, o});
        }
    });
    // Gives the marks time to start, fire the trigger and have the clip's first key applied.
    Frames(5);
    for (auto& [m, o] : marks)
        EXPECT_EQ(o->FindChild("Stamp")->activeSelf(), m.dead) << ToString(m.boss) << m.test;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ShowDefeated IsTest == true"));
}

TEST_F(BossWidgetsTest, DescriptionsComeFromTheListAndAMissingOneIsReported) {
    auto* describe = Make<BossDescriptionSelector>("Description", true);
    // Filled after the widget's first frame, so the list has to be searched when a state arrives.
    describe->BossDescriptions = {{Boss::Portals, "Through the rings."}};
    describe->ImpossibleModeDescription = "All of them.";
    BossScreenState::OnStateChange.Raise(BossScreenState::State::Ready, Boss::Portals, false);
    EXPECT_EQ(TextOf(describe), "Through the rings.");
    BossScreenState::OnStateChange.Raise(BossScreenState::State::Ready, Boss::Portals, true);
    EXPECT_EQ(TextOf(describe), "All of them.");
    // Flipper has no entry in the list. The text from the event before must stay, and the error
    // must name the boss.
    BossScreenState::OnStateChange.Raise(BossScreenState::State::Ready, Boss::Flipper, false);
    EXPECT_EQ(TextOf(describe), "All of them.");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No text mapping found for boss: Flipper"));
}

TEST_F(BossWidgetsTest, EveryStateIsReported) {
    // The fakes are installed before the widget is built, so it finds them from its first frame.
    ServiceJournal services;
    InstallFakeServices(services);
    std::vector<std::string>& sent = services.lines;
    Make<BossScreenAnalytics>("Analytics");
    BossScreenState::OnStateChange.Raise(BossScreenState::State::Ready, Boss::Portals, false);
    BossScreenState::OnStateChange.Raise(BossScreenState::State::Complete, Boss::Blackout, true);
    // The whole list is compared, so building the widget must send nothing. The event name joins
    // state, boss and the impossible flag, which is written with a capital: Ready, Portals and
    // false give "boss_screen_Ready_Portals_False".
    EXPECT_EQ(sent, (std::vector<std::string>{"event boss_screen_Ready_Portals_False",
                                              "event boss_screen_Complete_Blackout_True"}));
}

TEST_F(BossWidgetsTest, BossOnlyObjectsStayOnlyInTheirOwnLevel) {
    struct Case {
        Boss objectBoss;
        bool objectImpossible;
        Boss levelBoss;
        bool levelImpossible;
        bool stays;
    };
    // Both flags must agree. Without them the bosses must match too; with both set the boss is
    // ignored, so ZigZag's impossible object stays in Cannon's impossible level. Hungry's own
    // object goes when Hungry is met in impossible mode.
    for (Case c : {Case{Boss::Hungry, false, Boss::Hungry, false, true},
                   Case{Boss::Hungry, false, Boss::Cannon, false, false},
                   Case{Boss::Hungry, false, Boss::Hungry, true, false},
                   Case{Boss::ZigZag, true, Boss::Cannon, true, true},
                   Case{Boss::ZigZag, true, Boss::ZigZag, false, false}}) {
        // The search below goes by name, so an object that stayed in an earlier case would be
        // found in place of this one.
        NewWorld();
        auto* only = Make<DisableIfDifferentBoss>("BossOnly");
        only->Boss = c.objectBoss;
        only->IsImpossibleMode = c.objectImpossible;
        BossLevel::OnBossLevelStart.Raise(c.levelBoss, c.levelImpossible);
        // Gives the removal a frame to take effect before the search.
        Frames(1);
        EXPECT_EQ(world->Find("BossOnly") != nullptr, c.stays)
            << ToString(c.objectBoss) << " in " << ToString(c.levelBoss);
    }
}
