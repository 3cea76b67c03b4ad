/*
 * Follows a high score from a single-player game to the text of the winner screen. A new record
 * updates the score and the time scope held in static members of WinScreenHandler, and the winner
 * scene reads them after the game scene is gone. A fresh game scene puts the scope back to the
 * daily one, so a test either plays in a loaded game scene or sets the statics itself before
 * loading "winner". ShowWinScreen does not change scenes at once: it starts a timed hand-over,
 * after which the scene loader takes over.
 */
#include "app/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/StoredDateTime.h"
#include "gear/PlayerSelector.h"
#include "match/WinScreenHandler.h"
#include "match/WinScreenInjector.h"
#include "match/WinnerBat.h"
#include "rally/Player.h"
#include "scenes/SceneFlowBuilder.h"
#include "scenes/ScoreHudBuilder.h"
#include "scenes/WinnerScene.h"
#include "scoring/Score.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>

namespace {
const DateTime Now(2024, 6, 10, 18, 30, 0, DateTimeKind::Local);
}

// A single-player game scene with the score and the win-screen hand-over, and the real "winner" scene.
class WinScreenTest : public TestWorld {
  protected:
    WinScreenTest() {
        // The clock is pinned to Now, so the record ages written by StoreRecords mean the same on
        // whatever day the tests run.
        DeviceClock::Set(Now, 120);
        Player::IsSinglePlayer = true;
        // The builder stores score and handler as plain pointers into the scene it builds. They
        // are usable from the load of "win_game" until another scene replaces it.
        SceneManager::RegisterScene("win_game", [this](World& w) {
            BuildMenuCamera(w, Color::black());
            GameObject* canvas = BuildMenuCanvas(w)->gameObject();
            SceneFlowParts flow = BuildSceneFlow(w);
            score = BuildScoreDisplay(w, canvas);
            handler = BuildWinScreenHandler(w, canvas, flow.sceneLoader);
        });
        SceneManager::RegisterScene("winner", BuildWinnerScene);
        SceneManager::sceneLoaded.Subscribe([this](const std::string& name) { loads.push_back(name); });
    }
    // The event is static and its subscriber captures this fixture, so it has to be cleared before
    // the fixture goes away.
    ~WinScreenTest() override { SceneManager::sceneLoaded.Clear(); }
    // The daily record is dated an hour before 18:30, still the same day, and the weekly one two
    // days back. The all-time record has no date.
    void StoreRecords(int daily, int weekly, int allTime) {
        SettingsStore::SetInt(Score::DailyHighScoreKey, daily);
        SettingsStore::SetString(Score::DailyDateKey, StoredDateTime::Write(Now.AddHours(-1)));
        SettingsStore::SetInt(Score::WeeklyHighScoreKey, weekly);
        SettingsStore::SetString(Score::WeeklyDateKey, StoredDateTime::Write(Now.AddDays(-2)));
        SettingsStore::SetInt(Score::AllTimeHighScoreKey, allTime);
        SettingsStore::Save();
    }
    // Gives null when no object carries the tag, so callers assert the result before reading its
    // text.
    Text* ScoreTextOfWinner() const {
        GameObject* o = world->FindWithTag(WinScreenInjector::ScoreTextTag);
        return o ? o->GetComponent<Text>() : nullptr;
    }

    TempDataDir data;
    const std::string& dir = data.path;
    Score* score = nullptr;
    WinScreenHandler* handler = nullptr;
    std::vector<std::string> loads;
};

TEST_F(WinScreenTest, ScopeStrings) {
    EXPECT_EQ(WinScreenInjector::ScopeString(TimeScope::Today), "DAILY");
    EXPECT_EQ(WinScreenInjector::ScopeString(TimeScope::Week), "WEEKLY");
    EXPECT_EQ(WinScreenInjector::ScopeString(TimeScope::AllTime), "ALL TIME");
    // A value outside the enumerators falls back to the daily wording.
    EXPECT_EQ(WinScreenInjector::ScopeString(TimeScope(7)), "DAILY");
}

TEST_F(WinScreenTest, AGameThatBeatTheDailyAndWeeklyButNotTheAllTimeRecordShowsWeekly) {
    StoreRecords(100, 500, 2000);
    ASSERT_TRUE(world->LoadSceneNow("win_game"));
    Frames(1);
    // The first 1000 already beats 100 and 500 but not 2000. The next 234 raises the score to 1234
    // and leaves the scope at the week.
    score->AddNormalScore(1000);
    score->AddNormalScore(234);
    EXPECT_EQ(WinScreenHandler::NewHighScore, 1234);
    EXPECT_EQ(WinScreenHandler::TimeScope, TimeScope::Week);

    handler->ShowWinScreen();
    // The hand-over takes 1.2 s; the other 0.7 s gives the loader time to change the scene.
    RunFor(1.2f + 0.65f + 0.05f);
    ASSERT_EQ(world->activeSceneName(), "winner");
    Frames(1);
    EXPECT_TRUE(log.Contains("High Score TimeScope: Week"));
    ASSERT_NE(ScoreTextOfWinner(), nullptr);
    EXPECT_EQ(ScoreTextOfWinner()->text, "WEEKLY BEST: 1,234");
}

TEST_F(WinScreenTest, TheWidestScopeBeatenStaysAndABrandNewSceneStartsFromDaily) {
    ASSERT_TRUE(world->LoadSceneNow("win_game"));
    Score::OnNewHighScore.Raise(0, 10, TimeScope::Today);
    Score::OnNewHighScore.Raise(0, 10, TimeScope::AllTime);
    // A narrower scope arriving later does not replace the wider one, but its score of 11 is still
    // taken: the scope only widens while the score follows the latest record.
    Score::OnNewHighScore.Raise(5, 11, TimeScope::Today);
    EXPECT_EQ(WinScreenHandler::TimeScope, TimeScope::AllTime);
    EXPECT_EQ(WinScreenHandler::NewHighScore, 11);

    // The scope is static and would otherwise carry over from the previous game.
    ASSERT_TRUE(world->LoadSceneNow("win_game"));
    EXPECT_EQ(WinScreenHandler::TimeScope, TimeScope::Today);
}

TEST_F(WinScreenTest, ShowingTheWinScreenTwiceFadesAndLoadsOnce) {
    StoreRecords(0, 0, 0);
    ASSERT_TRUE(world->LoadSceneNow("win_game"));
    // The load of "win_game" was recorded as well and would spoil the comparison with a single
    // "winner" at the end.
    loads.clear();
    Frames(1);
    auto* loader = world->FindObjectOfType<SceneLoader>();
    ASSERT_NE(loader, nullptr);
    handler->ShowWinScreen();
    EXPECT_TRUE(handler->FadeOutObj->activeSelf());
    // The hand-over lasts 1.2 s; calls during it change nothing. The game scene (and with it the handler
    // and the loader) is only touched while it is still there.
    RunFor(0.6f);
    ASSERT_TRUE(loads.empty()) << "the winner scene came early";
    handler->ShowWinScreen();
    // Brings the total to 1.15 s, just short of the hand-over. The next 0.1 s passes 1.2 s; had
    // the second call restarted the wait at 0.6 s, the fade would not begin before 1.8 s.
    RunFor(0.55f);
    ASSERT_TRUE(loads.empty()) << "the winner scene came early";
    EXPECT_TRUE(loader->_sceneName.empty()) << "the fade began before 1.2 s";
    handler->ShowWinScreen();
    RunFor(0.1f);
    ASSERT_TRUE(loads.empty()) << "the winner scene came early";
    EXPECT_EQ(loader->_sceneName, "winner") << "the fade begins at 1.2 s";
    // The loader disappears with the game scene during this run, so what follows is checked
    // through the recorded loads and the log.
    RunFor(2.0f);
    EXPECT_EQ(loads, std::vector<std::string>{"winner"});
    EXPECT_EQ(log.Count("Loading Scene: winner"), 1);
}

TEST_F(WinScreenTest, TheWinnerScreenKeepsOnlyTheChosenAvatarAndAnnouncesItsBat) {
    std::vector<SpriteRenderer*> bats;
    WinnerBat::OnWinnerBatStart.Subscribe([&](SpriteRenderer* r) { bats.push_back(r); });
    // Setting the statics before the load takes the place of a played game. Seven digits make the
    // text need two separators.
    WinScreenHandler::NewHighScore = 1234567;
    WinScreenHandler::TimeScope = TimeScope::AllTime;

    PlayerSelector::Select(PlayerAvatar::PlayerOne);
    ASSERT_TRUE(world->LoadSceneNow("winner"));
    Frames(1);
    EXPECT_NE(world->Find("WinnerPlayerOne"), nullptr);
    // Only one bat may announce itself, so the avatars that were not chosen stay silent.
    ASSERT_EQ(bats.size(), 1u);
    ASSERT_NE(world->Find("WinnerBat"), nullptr);
    EXPECT_EQ(bats[0], world->Find("WinnerBat")->GetComponent<SpriteRenderer>());
    ASSERT_NE(ScoreTextOfWinner(), nullptr);
    EXPECT_EQ(ScoreTextOfWinner()->text, "ALL TIME BEST: 1,234,567");

    PlayerSelector::Select(PlayerAvatar::WhackBoy);
    ASSERT_TRUE(world->LoadSceneNow("winner"));
    Frames(1);
    EXPECT_EQ(world->Find("WinnerPlayerOne"), nullptr);
}
