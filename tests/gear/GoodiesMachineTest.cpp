// The goodies pop-up of the game-over panel and the prize machine it leads to: when the pop-up is offered,
// the video, the draw of the prize among what is locked, the machine's show and the gear screen after it.
#include "app/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gear/BallSelector.h"
#include "gear/BatSelector.h"
#include "gear/GearLocker.h"
#include "gear/GearScreenBall.h"
#include "gear/GearScreenBat.h"
#include "gear/GoodiesButton.h"
#include "gear/PopUp.h"
#include "gear/PrizeChooser.h"
#include "rally/Ball.h"
#include "scenes/GoodiesMachineScene.h"
#include "scenes/GoodiesScene.h"
#include "scenes/ObjectNames.h"
#include "scoring/GameOverParent.h"
#include "scoring/ScoringTestWorld.h"
#include "services/AdService.h"
#include "services/AdsShower.h"
#include "services/HouseAds.h"
#include "ui/GreyScaler.h"

#include <map>
#include <set>

namespace {
// Leaves no ball to win, so that a prize has to be a bat. The locks live in the settings store;
// SettingsStore::DeleteAll brings them back.
void UnlockAllBalls() {
    for (BallSprite b : EnumValues<BallSprite>())
        GearLocker::Unlock(b);
}
// The counterpart for bats. After both calls nothing is left to win and the pop-up has no reason
// to appear.
void UnlockAllBats() {
    for (BatSprite b : EnumValues<BatSprite>())
        GearLocker::Unlock(b);
}

// Plays the way from the game-over panel to the gear screen with an ad service that has a video
// ready, and notes the pop-up's events and the drawn prize in one journal, in the order they
// happen. Tests of the whole way call GameOver first and then tap real buttons; tests of the draw
// build a PrizeChooser alone and read the prize's name from the journal.
class GoodiesMachineTest : public ScoringTestWorld {
  public:
    GoodiesMachineTest() {
        auto ads = std::make_unique<HouseAds>(HouseAds::Fill::Always);
        // The service takes ownership on the next line, so the raw pointer is fetched before the
        // move. It is borrowed: a test that installs another service must not use it afterwards.
        house = ads.get();
        AdService::Use(std::move(ads));
        subs.Add(PopUp::OnNoPopUp, [this] { journal.push_back("no pop-up"); });
        subs.Add(PopUp::OnPopUp, [this] { journal.push_back("pop-up"); });
        subs.Add(PopUp::OnPopUpClick, [this] { journal.push_back("click"); });
        // Balls and bats are both noted by name; the tests tell them apart by trying to parse the
        // name as one enum or the other.
        subs.Add(PrizeChooser::OnBallChoosen, [this](BallSprite b) { journal.push_back(ToString(b)); });
        subs.Add(PrizeChooser::OnBatChoosen, [this](BatSprite b) { journal.push_back(ToString(b)); });
        // The tests and the scene loader reach these scenes by name, so they are registered before
        // any test body runs.
        SceneManager::RegisterScene(GoodiesMachineSceneName, BuildGoodiesMachineScene);
        SceneManager::RegisterScene(GoodiesSceneName, BuildGoodiesScene);
    }
    // The lambdas capture this, so they are dropped before the journal of the base class goes
    // away.
    ~GoodiesMachineTest() override { subs.Clear(); }

    // The game-over panel of a game that just ended, with the scene's ad gateway and scene loader.
    void GameOver() {
        ScoreHudRefs refs;
        LoadHud(
            [&](World& w) {
                w.CreateObject("AdsShower")->AddComponent<AdsShower>();
                loader = w.CreateObject("SceneLoader")->AddComponent<SceneLoader>();
            },
            refs);
        loader = world->FindObjectOfType<SceneLoader>();
        // The pop-up leaves the scene through this loader, so it is handed over before the panel
        // is shown and the offer can be tapped.
        for (PopUp* p : world->FindObjectsOfType<PopUp>(true))
            p->SceneLoader = loader;
        Ball::OnMiss.Raise();
        hud.gameOver.parent->ShowGameOver();
        Frames(1);
    }
    // Gives null when no pop-up is on offer, which is also the case after it has removed itself.
    PopUp* OfferedPopUp() const { return world->FindObjectOfType<PopUp>(); }
    void TapButton(const char* name) {
        GameObject* o = world->Find(name);
        // A failed assertion returns from this helper only, not from the test that called it; here
        // it keeps the missing object from being used below.
        ASSERT_NE(o, nullptr) << name;
        // Goes through the input at the button's place on screen and not through its click
        // handler, so a button that is covered or disabled is noticed.
        Input::Tap(o->GetComponent<Button>()->rectTransform()->screenRect().center());
        Frames(2);
    }
    bool Loaded(const char* scene, float seconds) {
        // Steps frame by frame and stops as soon as the scene is active, so the time is an upper
        // limit: 8 s are at most about 480 frames. The caller is then at the start of the new
        // scene and not somewhere inside it.
        for (float t = 0; t < seconds && world->activeSceneName() != scene; t += 1.0f / 60)
            Frames(1);
        return world->activeSceneName() == scene;
    }

    // An entry's tile on screen (its tap box is the tile) lies between the title's band and the play
    // button's band, where the player sees it.
    ::testing::AssertionResult TileInView(const std::string& entry) const {
        GameObject* o = world->Find(entry);
        if (!o) return ::testing::AssertionFailure() << "no " << entry;
        Vector2 half = o->GetComponent<BoxCollider2D>()->size() * 0.5f;
        Vector3 c = o->transform.position();
        // The box is measured in world units and the bands in pixels, so two opposite corners are
        // converted to screen points before they are compared.
        Vector3 lo = Camera::main()->WorldToScreenPoint(c - Vector3{half.x, half.y, 0});
        Vector3 hi = Camera::main()->WorldToScreenPoint(c + Vector3{half.x, half.y, 0});
        Rect top = world->Find("HeaderBackdrop")->GetComponent<RectTransform>()->screenRect();
        Rect bottom = world->Find("FooterBackdrop")->GetComponent<RectTransform>()->screenRect();
        // Screen y grows upwards: the tile's lower edge must be above the top of the footer and
        // its upper edge below the bottom of the header. The footer also gives the left and right
        // limits.
        if (lo.x >= bottom.xMin() && hi.x <= bottom.xMax() && lo.y >= bottom.yMax() && hi.y <= top.yMin())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << entry << " spans y " << lo.y << ".." << hi.y << ", view "
                                             << bottom.yMax() << ".." << top.yMin();
    }

    HouseAds* house = nullptr;
    SceneLoader* loader = nullptr;
    EventSubscriptions subs;
};
} // namespace

TEST_F(GoodiesMachineTest, WhenThePopUpIsOffered) {
    struct Case {
        const char* what;
        bool videoReady;
        bool allWon;
        bool shownBefore;
        int oddsOneTo;
        bool forTesting;
        bool offered;
    };
    // Each refusal has one cause. Without a video or without a prize left the odds are one in one,
    // so the odds cannot be what stops the offer. The first offer ignores the odds, as 1000 shows,
    // and the debug switch wins over everything else.
    const Case cases[] = {
        {"the first eligible game over", true, false, false, 1000, false, true},
        {"shown before, one in one", true, false, true, 1, false, true},
        {"shown before, one in a thousand", true, false, true, 1000, false, false},
        {"no video", false, false, false, 1, false, false},
        {"everything won", true, true, false, 1, false, false},
        {"debug switch", false, true, true, 1000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wipes the locks and the shown flag of the previous case; otherwise the row with
        // everything won would spoil the ones after it.
        SettingsStore::DeleteAll();
        AdService::Use(
            std::make_unique<HouseAds>(c.videoReady ? HouseAds::Fill::Always : HouseAds::Fill::Never));
        if (c.allWon) {
            UnlockAllBalls();
            UnlockAllBats();
        }
        if (c.shownBefore) SettingsStore::SetInt(PopUp::DidShowKey, 1);
        // Made on the stack and not added to the world, so only the decision is tested, without
        // the pop-up's life on the panel.
        PopUp popUp;
        popUp.OddsToShowPopUpOneToX = c.oddsOneTo;
        popUp.ShowForTesting = c.forTesting;
        EXPECT_EQ(popUp.ShouldShow(), c.offered);
    }
}

TEST_F(GoodiesMachineTest, WithEverythingWonThePopUpRemovesItselfAndTheMusicPlays) {
    UnlockAllBalls();
    UnlockAllBats();
    GameOver();
    Frames(1);
    // The list is compared as a whole: the refusal is announced once and no offer comes before or
    // after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"no pop-up"}));
    EXPECT_EQ(OfferedPopUp(), nullptr);
    EXPECT_TRUE(log.Contains("Gear.UnlockedAll == true"));
}

TEST_F(GoodiesMachineTest, TheOfferLeadsThroughTheVideoAndTheMachineToTheGearScreenWithThePrizeSelected) {
    UnlockAllBalls(); // the prize is a bat
    GameOver();
    ASSERT_NE(OfferedPopUp(), nullptr);
    EXPECT_TRUE(log.Contains("Popup never shown, will show"));
    RunFor(0.6f); // it grows in, and then it counts as shown
    EXPECT_EQ(journal, (std::vector<std::string>{"pop-up"}));
    // The key is written out here, so changing the name under which the flag is stored makes this
    // check fail.
    EXPECT_EQ(SettingsStore::GetInt("datPoptja30iphone"), 1);

    TapButton(ObjectNames::GoodiesPopUpButton);
    EXPECT_EQ(journal.back(), "click");
    RunFor(0.7f);
    // While the video runs the button is off, so a second tap cannot ask for another one.
    EXPECT_FALSE(world->Find(ObjectNames::GoodiesPopUpButton)->GetComponent<Button>()->enabled());
    EXPECT_EQ(house->showing(), HouseAds::Showing::RewardedVideo);
    RunFor(HouseAds::RewardedSeconds + AdsShower::ResultWaitRealSeconds + 0.9f);
    EXPECT_EQ(world->activeSceneName(), "score_hud_test"); // a second of real time after the reward
    // Together with the check before it this brackets the pause: 0.9 s after the result wait the
    // old scene is still there, and within another 1.5 s the machine has to be loaded.
    ASSERT_TRUE(Loaded(GoodiesMachineSceneName, 1.5f));
    EXPECT_TRUE(log.Contains("Rewarded ad was successfully shown!"));

    // The prize is drawn, won and selected before anything is pressed.
    Frames(1);
    // The pop-up, the click and the prize: the machine has drawn exactly once.
    ASSERT_EQ(journal.size(), 3u);
    // Parsing fails for a ball's name, so this also confirms that only bats were left to draw.
    auto bat = ParseEnum<BatSprite>(journal.back());
    ASSERT_TRUE(bat.has_value());
    EXPECT_FALSE(GearLocker::IsLocked(*bat));
    EXPECT_EQ(BatSelector::GetSelectedBatFromDb(), *bat);

    int presses = 0;
    subs.Add(GoodiesButton::OnButtonPressed, [&] { ++presses; });
    Frames(40);
    // The position is kept in a variable because the button is destroyed by the first press and
    // could not be looked up for the second tap.
    Vector2 bigButton =
        world->Find(ObjectNames::GoodiesInvisbleButton)->GetComponent<RectTransform>()->screenRect().center();
    Input::Tap(bigButton);
    Frames(2);
    EXPECT_EQ(presses, 1);
    Input::Tap(bigButton); // the invisible button is gone: a second press does nothing
    Frames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(world->Find(ObjectNames::GoodiesInvisbleButton), nullptr);

    // The limit has to cover the machine's whole show, which ends by loading the gear screen
    // itself.
    ASSERT_TRUE(Loaded(GoodiesSceneName, 8));
    Frames(2);
    GameObject* entry = world->Find("Bat" + ToString(*bat));
    ASSERT_NE(entry, nullptr);
    // The entry must look won and chosen as well as be so: not grey, its glow switched on, and
    // selected in its component.
    EXPECT_FALSE(entry->GetComponent<GreyScaler>()->Grey);
    EXPECT_TRUE(entry->transform.Find("glow")->gameObject()->activeSelf());
    EXPECT_TRUE(entry->GetComponent<GearScreenBat>()->IsSelected());
}

TEST_F(GoodiesMachineTest, TheGearScreenOpensOnThePrizeJustWonAndAPlainVisitAtTheTop) {
    struct Case {
        std::string entry; // the prize, as the only thing left locked
        bool ball;
    };
    // With a single item left locked the draw has only one possible result, so the test knows the
    // prize without fixing the random numbers.
    for (const Case& c : {Case{"BatBlingKing", false}, Case{"BallClassicGold", true}}) {
        SCOPED_TRACE(c.entry);
        SettingsStore::DeleteAll();
        // In the bat's case the first condition unlocks every ball; in the ball's case every ball
        // except the entry. The loop over the bats mirrors this.
        for (BallSprite b : EnumValues<BallSprite>())
            if (!c.ball || "Ball" + ToString(b) != c.entry) GearLocker::Unlock(b);
        for (BatSprite b : EnumValues<BatSprite>())
            if (c.ball || "Bat" + ToString(b) != c.entry) GearLocker::Unlock(b);

        ASSERT_TRUE(world->LoadSceneNow(GoodiesMachineSceneName));
        Frames(40);
        auto* press = world->Find(ObjectNames::GoodiesInvisbleButton)->GetComponent<RectTransform>();
        Input::Tap(press->screenRect().center());
        ASSERT_TRUE(Loaded(GoodiesSceneName, 8));
        Frames(2);
        // The prize is far enough down the list to be off screen at the top, so the screen must
        // have scrolled to it.
        EXPECT_TRUE(TileInView(c.entry));

        // Coming back later, the screen opens at the top as always.
        ASSERT_TRUE(world->LoadSceneNow(GoodiesSceneName));
        Frames(2);
        EXPECT_EQ(Camera::main()->transform().position().y, 0);
        // The same tile is out of sight from the top. Without this the check after the win would
        // prove nothing, as the tile might be visible at any position.
        EXPECT_FALSE(TileInView(c.entry));
    }
}

TEST_F(GoodiesMachineTest, AVideoWithoutRewardLeavesThePlayerOnTheGameOverScreenWithTheButtonBack) {
    GameOver();
    ASSERT_NE(OfferedPopUp(), nullptr);
    RunFor(0.6f);
    TapButton(ObjectNames::GoodiesPopUpButton);
    RunFor(2);
    ASSERT_EQ(house->showing(), HouseAds::Showing::RewardedVideo);
    // Closes the video before its time is up, the one way in this test to end it without a reward.
    Input::Tap(house->CloseButton().center());
    // The 3 s after the result wait are longer than the 2.4 s in which the rewarded way must reach
    // the machine, so a wrongly started change of scene would be seen here.
    RunFor(AdsShower::ResultWaitRealSeconds + 3);
    EXPECT_EQ(world->activeSceneName(), "score_hud_test");
    EXPECT_TRUE(world->Find(ObjectNames::GoodiesPopUpButton)->GetComponent<Button>()->enabled());
    EXPECT_NE(OfferedPopUp(), nullptr);
}

TEST_F(GoodiesMachineTest, ThePrizeIsAnythingLockedAndTheKindThatIsLeftWhenOnlyOneIs) {
    struct Case {
        const char* what;
        bool ballsWon, batsWon;
        bool expectBalls, expectBats;
    };
    for (Case c :
         {Case{"only bats locked", true, false, false, true},
          Case{"only balls locked", false, true, true, false}, Case{"both", false, false, true, true}}) {
        SCOPED_TRACE(c.what);
        std::set<std::string> kinds;
        // With both kinds open each comes up about half the time, so the chance that 40 draws miss
        // one of them is around two in a trillion.
        for (int draw = 0; draw < 40; ++draw) {
            // Every draw starts from the same locks, whatever the one before it left in the store.
            SettingsStore::DeleteAll();
            if (c.ballsWon) UnlockAllBalls();
            if (c.batsWon) UnlockAllBats();
            journal.clear();
            PrizeChooser* chooser = nullptr;
            world->Build([&] {
                GameObject* o = world->CreateObject("PrizeChooser");
                o->transform.SetLocalPosition({1, -8.6f, 2});
                chooser = o->AddComponent<PrizeChooser>();
            });
            Frames(1);
            ASSERT_EQ(journal.size(), 1u);
            bool ball = ParseEnum<BallSprite>(journal[0]).has_value();
            kinds.insert(ball ? "ball" : "bat");
            EXPECT_NE(journal[0], ball ? "FreshSnow" : "GameTime")
                << "the first of each kind is never a prize";
            Vector3 p = chooser->transform().localPosition();
            // A ball moves the chooser to -9, while a bat leaves it at the -8.6 it was given. x
            // keeps its value of 1 in both cases, so only the height depends on the kind.
            EXPECT_FLOAT_EQ(p.y, ball ? -9 : -8.6f);
            EXPECT_FLOAT_EQ(p.x, 1);
            // Removes the chooser before the next draw, so that each journal holds the prize of
            // one chooser only.
            world->Destroy(chooser->gameObject());
            Frames(1);
        }
        EXPECT_EQ(kinds.count("ball") == 1, c.expectBalls);
        EXPECT_EQ(kinds.count("bat") == 1, c.expectBats);
    }
}

TEST_F(GoodiesMachineTest, ABatOrABallComesUpEvenlyAndEveryLockedItemCanBeDrawn) {
    SettingsStore::DeleteAll();
    // A fixed seed makes the thousand draws the same on every run, so the check of the share
    // cannot fail by chance now and then.
    Random::InitState(11);
    GearLocker::Unlock(BallSprite(2)); // won already, so never drawn again
    GearLocker::Unlock(BatSprite(3));
    GearLocker::Unlock(BatSprite(5));
    std::set<std::string> locked;
    for (BallSprite b : GearLocker::LockedBalls())
        locked.insert(ToString(b));
    for (BatSprite b : GearLocker::LockedBats())
        locked.insert(ToString(b));
    // Two balls and nine bats. As all names go into one set, the sum also shows that no ball
    // shares its name with a bat, on which the counting below relies.
    ASSERT_EQ(locked.size(), 2u + 9u);

    constexpr int Draws = 1000;
    std::map<std::string, int> drawn;
    // An even choice of kind gives about 500 bats with a deviation near 16, so the tolerance of 60
    // is wide enough. Drawing evenly over all 11 items would give about 818 bats and fail clearly.
    int bats = 0;
    // The store is not reset in this loop, because the test needs the same 11 items to stay locked
    // from the first draw to the last.
    for (int draw = 0; draw < Draws; ++draw) {
        journal.clear();
        PrizeChooser* chooser = nullptr;
        world->Build([&] { chooser = world->CreateObject("PrizeChooser")->AddComponent<PrizeChooser>(); });
        Frames(1);
        ASSERT_EQ(journal.size(), 1u);
        ++drawn[journal[0]];
        if (ParseEnum<BatSprite>(journal[0])) ++bats;
        world->Destroy(chooser->gameObject());
    }
    // Half and half whatever the number of each kind left (2 balls against 9 bats here).
    EXPECT_NEAR(double(bats) / Draws, 0.5, 0.06);
    std::set<std::string> seen;
    for (const auto& [name, count] : drawn)
        seen.insert(name);
    // Equal sets check both directions: nothing already won was drawn, and every locked item came
    // up. A single bat can expect about 55 of the 1000 draws, so a missing one is no accident.
    EXPECT_EQ(seen, locked);
}
