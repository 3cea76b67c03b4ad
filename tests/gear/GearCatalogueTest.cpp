// The balls and bats a player owns: what a fresh install holds, how a selection is stored and read back
// (a damaged store included), and the selected gear dressing the scenes' ball and bats.
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "gear/BallSelector.h"
#include "gear/BatSelector.h"
#include "gear/GearLocker.h"
#include "gear/PlayerSelector.h"
#include "match/WinnerBat.h"
#include "rally/Ball.h"
#include "rally/Bat.h"
#include "scenes/GamePellScene.h"
#include "scenes/SplashScene.h"
#include "scenes/WinnerScene.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/BatArt.h"
#include "support/TestWorld.h"

namespace {
// The store is reached through static calls, so the fixture empties it before each test body; the
// fresh-install expectations rely on no selection or win being left in it.
class GearCatalogueTest : public TestWorld {
  public:
    GearCatalogueTest() { SettingsStore::DeleteAll(); }
};
} // namespace

TEST_F(GearCatalogueTest, AFreshInstallHasTheFirstOfEachKindAndEverythingElseLocked) {
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::PlayerOne);
    EXPECT_EQ(BallSelector::GetSelectedFromDb(), BallSprite::FreshSnow);
    EXPECT_EQ(BatSelector::GetSelectedBatFromDb(), BatSprite::GameTime);
    // Comparing whole vectors pins the order as well as the content, so a reordered list of locked
    // balls fails here too.
    EXPECT_EQ(
        GearLocker::LockedBalls(),
        (std::vector<BallSprite>{BallSprite::PinotNoir, BallSprite::GarterSnake, BallSprite::ClassicGold}));
    EXPECT_EQ(GearLocker::LockedBats().size(), 11u);
    EXPECT_EQ(GearLocker::LockedBats().front(), BatSprite::GoldenBoy);
    EXPECT_FALSE(GearLocker::UnlockedAll());
}

TEST_F(GearCatalogueTest, ASelectionIsStoredByNameBeforeItIsAnnounced) {
    // Each handler joins the announced name with what the store holds at that moment. If the event
    // were raised before the write, the half after the slash would still be the earlier value.
    std::string seen;
    EventSubscriptions subs;
    subs.Add(BatSelector::OnBatSelected,
             [&](BatSprite b) { seen = ToString(b) + "/" + SettingsStore::GetString("i_like_ike"); });
    subs.Add(BallSelector::OnBallSelected,
             [&](BallSprite b) { seen = ToString(b) + "/" + SettingsStore::GetString("a_man_on_da_moon"); });
    BatSelector::Select(BatSprite::DarkScepter);
    EXPECT_EQ(seen, "DarkScepter/DarkScepter");
    EXPECT_TRUE(BatSelector::IsSelected(BatSprite::DarkScepter));
    // ClassicGold is locked in an emptied store, yet it is stored and read back: Select does not
    // ask whether the item is won, so callers must check that themselves.
    BallSelector::Select(BallSprite::ClassicGold);
    EXPECT_EQ(seen, "ClassicGold/ClassicGold");
    EXPECT_EQ(BallSelector::GetSelectedFromDb(), BallSprite::ClassicGold);
}

TEST_F(GearCatalogueTest, AStoredNameTheGameDoesNotKnowReadsAsTheFirstWithOneWarning) {
    struct Case {
        const char* key;
        const char* stored;
        std::function<int()> read; // the value read, as a number
    };
    // An unknown name, a name in the wrong case and a name with a trailing space: names must match
    // exactly, with no trimming or case folding.
    const Case cases[] = {
        {"obfuscation_is_silly", "Nobody", [] { return int(PlayerSelector::GetSelectedAvatarFromDb()); }},
        {"a_man_on_da_moon", "pinotnoir", [] { return int(BallSelector::GetSelectedFromDb()); }},
        {"i_like_ike", "DarkScepter ", [] { return int(BatSelector::GetSelectedBatFromDb()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SettingsStore::SetString(c.key, c.stored);
        EXPECT_EQ(c.read(), 0);
        // The second read must give the same answer without logging again, which is why the count
        // below is 1 after two reads. The log is searched for the stored text, so each row needs a
        // text of its own.
        EXPECT_EQ(c.read(), 0);
        EXPECT_EQ(log.Count(c.stored), 1);
    }
}

TEST_F(GearCatalogueTest, TheSelectedBallAndBatDressTheGameTheHomeFigureAndTheWinnerScreen) {
    GearLocker::Unlock(BallSprite::GarterSnake);
    GearLocker::Unlock(BatSprite::NightsFury);
    BallSelector::Select(BallSprite::GarterSnake);
    BatSelector::Select(BatSprite::NightsFury);

    SceneManager::RegisterScene("game_pell", BuildGamePell);
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Frames(2);
    Ball* ball = world->FindObjectOfType<Ball>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetComponent<SpriteRenderer>()->sprite, BallArt::Picture(BallSprite::GarterSnake));
    Bat* bat = world->FindObjectOfType<Bat>();
    ASSERT_NE(bat, nullptr);
    // The array order is the pose index passed to BatArt::Pose: 0 is the resting bat, 1 to 3 are
    // the whacks. Reordering it would compare the wrong pictures.
    const SpriteRenderer* poses[] = {bat->BatResting, bat->BatWhack1, bat->BatWhack2, bat->BatWhack3};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(poses[k]->sprite, BatArt::Pose(BatSprite::NightsFury, k)) << k;

    SceneManager::RegisterScene("splash", BuildSplashScene);
    ASSERT_TRUE(world->LoadSceneNow("splash"));
    Frames(2);
    // The loop would pass silently if no object were called bat_rest, so the matches are counted
    // and exactly one is required.
    int freeBats = 0;
    for (SpriteRenderer* r : world->FindObjectsOfType<SpriteRenderer>())
        if (r->gameObject()->name == "bat_rest") {
            EXPECT_EQ(r->sprite, BatArt::FreeBat(BatSprite::NightsFury));
            ++freeBats;
        }
    EXPECT_EQ(freeBats, 1); // the chosen avatar's figure

    SceneManager::RegisterScene("winner", BuildWinnerScene);
    ASSERT_TRUE(world->LoadSceneNow("winner"));
    Frames(2);
    WinnerBat* winner = world->FindObjectOfType<WinnerBat>();
    ASSERT_NE(winner, nullptr);
    EXPECT_EQ(winner->GetComponent<SpriteRenderer>()->sprite, BatArt::WinnerBat(BatSprite::NightsFury));
}
