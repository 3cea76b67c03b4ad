/*
 * Plays single points of a two-player match without physics: the points are written to the
 * settings store, the scene is loaded, and the rally is raised as hit and miss events. The load
 * builds the scene through the callback registered by the fixture, which also refreshes the
 * pointers the tests look at, so a test loads before it uses them. What follows a miss is checked
 * by running time forward, through the pause and the scene load, and then reading the store, the
 * active scene and the recorded servers.
 */
#include "app/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "match/MatchPoints.h"
#include "match/PlayerNumberSelector.h"
#include "match/TwoPlayerMiss.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "scenes/SceneFlowBuilder.h"
#include "scenes/ScoreHudBuilder.h"
#include "scenes/TwoPlayersScene.h"
#include "scenes/Winner2Scene.h"
#include "scoring/Score.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

// A point of a match on one device: "2players" holds the score, the mission hub, two players and the
// match parts from the game's own builders; "winner2" is the game's winner screen.
class TwoPlayerMatchTest : public TestWorld {
  protected:
    TwoPlayerMatchTest() {
        Player::IsSinglePlayer = false;
        // Runs again at each load of "2players", also when the game itself reloads it after a
        // miss, so parts, loadingText and scoreText belong to the latest scene built.
        SceneManager::RegisterScene("2players", [this](World& w) {
            BuildMenuCamera(w, Color::black());
            GameObject* canvas = BuildMenuCanvas(w)->gameObject();
            SceneFlowParts flow = BuildSceneFlow(w);
            Score* score = BuildScoreDisplay(w, canvas);
            BuildMissionHub(w);
            Player* one = w.CreateObject("PlayerOne")->AddComponent<Player>();
            Player* two = w.CreateObject("PlayerTwo")->AddComponent<Player>();
            one->IsPlayerOne = true;
            two->IsPlayerOne = false;
            one->OtherPlayer = two;
            two->OtherPlayer = one;
            parts = BuildTwoPlayersParts(
                w, {canvas, flow.sceneLoader, flow.loadingText, score->ScoreText, winScore});
            loadingText = flow.loadingText;
            scoreText = score->ScoreText;
        });
        SceneManager::RegisterScene("winner2", BuildWinner2Scene);
        Player::OnPlayerServing.Subscribe(
            [this](bool isPlayerOne, GameObject*) { servers.push_back(isPlayerOne); });
    }

    void SetPoints(int one, int two) {
        SettingsStore::SetInt(Score::PlayerOneScoreKey, one);
        SettingsStore::SetInt(Score::PlayerTwoScoreKey, two);
        // Saved at once, so the old points would come back from disk if a later change to them
        // were not flushed before the store is closed and reopened.
        SettingsStore::Save();
    }
    int PointsOne() const { return SettingsStore::GetInt(Score::PlayerOneScoreKey); }
    int PointsTwo() const { return SettingsStore::GetInt(Score::PlayerTwoScoreKey); }
    void StartPoint() {
        // Emptied before the load, so that the list holds just the serves announced by the new
        // point.
        servers.clear();
        ASSERT_TRUE(world->LoadSceneNow("2players"));
        Frames(1);
    }
    // The ball is hit `hits` times, then falls into the miss zone.
    void PlayRally(int hits) {
        for (int i = 0; i < hits; ++i)
            Ball::OnHitBat.Raise(i + 1, nullptr);
        Ball::OnMiss.Raise();
    }

    TempDataDir data;
    // Bound to data.path, so data has to be declared first.
    const std::string& dir = data.path;
    int winScore = 5;
    TwoPlayersParts parts;
    Text* loadingText = nullptr;
    Text* scoreText = nullptr;
    std::vector<bool> servers; // isPlayerOne of each OnPlayerServing
};

TEST_F(TwoPlayerMatchTest, TheServerFollowsTheParityOfThePoints) {
    struct Case {
        int one, two;
        bool playerOneServes;
    };
    // The sum decides, not who leads: 2-1 gives 3, odd, so player two serves, while 4-2 gives 6
    // and 3-3 gives 6, so player one does.
    for (Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}, Case{2, 1, false},
                   Case{3, 3, true}, Case{4, 2, true}}) {
        SetPoints(c.one, c.two);
        StartPoint();
        // Exactly one announcement per point; this also guards the index below.
        ASSERT_EQ(servers.size(), 1u) << c.one << "-" << c.two;
        EXPECT_EQ(servers[0], c.playerOneServes) << c.one << "-" << c.two;
    }
}

TEST_F(TwoPlayerMatchTest, TheMatchPointShowsFromTheStartOfAWinningPointUntilTheServe) {
    struct Case {
        int one, two;
        bool shown;
    };
    // With a win score of 5, a point is a match point when either side stands at 4. The 5-0 case
    // shows that a score already at 5 does not count.
    for (Case c : {Case{4, 2, true}, Case{2, 4, true}, Case{4, 4, true}, Case{3, 3, false}, Case{0, 0, false},
                   Case{5, 0, false}}) {
        SetPoints(c.one, c.two);
        StartPoint();
        ASSERT_NE(parts.matchPointUi, nullptr);
        EXPECT_EQ(parts.matchPointUi->activeSelf(), c.shown) << c.one << "-" << c.two;
        Player::OnServe.Raise();
        // No frame runs in between, so the display has to go within the serve event itself.
        EXPECT_FALSE(parts.matchPointUi->activeSelf()) << c.one << "-" << c.two;
    }
}

TEST_F(TwoPlayerMatchTest, TheScoreShowsFromTheFirstHitOnAndBetweenPoints) {
    SetPoints(0, 0);
    StartPoint();
    Player::OnServe.Raise();
    // The serve alone, even with frames to react in, does not bring up the score at 0-0; the first
    // hit does so at once.
    Frames(2);
    EXPECT_FALSE(scoreText->enabled());
    Ball::OnHitBat.Raise(1, nullptr);
    EXPECT_TRUE(scoreText->enabled());

    SetPoints(1, 2); // a later point: the score is up from its start
    StartPoint();
    Frames(2);
    EXPECT_TRUE(scoreText->enabled());
}

TEST_F(TwoPlayerMatchTest, AMissBelowTheWinScoreReloadsThePointWithoutTheLoadingTextAndTheOtherServes) {
    SetPoints(1, 1);
    StartPoint();
    ASSERT_EQ(servers, std::vector<bool>{true});
    PlayRally(0); // player one misses their own serve: the point goes to player two
    Frames(1);
    EXPECT_EQ(PointsTwo(), 2);
    EXPECT_TRUE(loadingText->gameObject()->activeSelf());
    RunFor(0.5f);
    EXPECT_FALSE(loadingText->gameObject()->activeSelf());
    // The half second since the miss is the pause before the reload. The list is emptied here,
    // ahead of the reload, so that it then holds only the server of the next point.
    servers.clear();
    RunFor(0.7f);
    EXPECT_EQ(world->activeSceneName(), "2players");
    EXPECT_TRUE(log.Contains("Loading Scene: 2players"));
    // The reloaded scene gets a first frame, as StartPoint gives to the one it loads.
    Frames(1);
    EXPECT_EQ(servers, std::vector<bool>{false}); // 1-2: an odd sum, player two serves
}

TEST_F(TwoPlayerMatchTest, FourAllEndsInTheWinnerScreenWithOnlyTheWinnersDisplay) {
    SetPoints(4, 4);
    StartPoint();
    PlayRally(1); // player one hits, player two misses
    // Just past the half-second pause: the point is counted, 4-4 to 5-4, and the load has begun
    // but the winner screen is not in yet.
    RunFor(0.55f);
    EXPECT_EQ(PointsOne(), 5);
    EXPECT_EQ(PointsTwo(), 4);
    EXPECT_TRUE(loadingText->gameObject()->activeInHierarchy()); // stays up while the winner screen loads
    RunFor(0.7f);
    ASSERT_EQ(world->activeSceneName(), "winner2");
    Frames(1);
    EXPECT_NE(world->Find("PlayerOneWinner"), nullptr);
    EXPECT_EQ(world->Find("PlayerTwoWinner"), nullptr);
    // Reaching the winner screen leaves the points as they are.
    EXPECT_EQ(PointsOne(), 5);
    EXPECT_EQ(PointsTwo(), 4);
}

TEST_F(TwoPlayerMatchTest, AWinByPlayerTwoKeepsPlayerTwosDisplayAndADrawKeepsBoth) {
    // No rally is needed, as the winner screen picks its displays from the stored points: 3-5
    // drops player one's, and 5-5 has no loser to drop.
    SetPoints(3, 5);
    ASSERT_TRUE(world->LoadSceneNow("winner2"));
    Frames(1);
    EXPECT_EQ(world->Find("PlayerOneWinner"), nullptr);
    EXPECT_NE(world->Find("PlayerTwoWinner"), nullptr);

    SetPoints(5, 5);
    ASSERT_TRUE(world->LoadSceneNow("winner2"));
    Frames(1);
    EXPECT_NE(world->Find("PlayerOneWinner"), nullptr);
    EXPECT_NE(world->Find("PlayerTwoWinner"), nullptr);
}

TEST_F(TwoPlayerMatchTest, PlayerNumberSelectorStartsAFreshMatch) {
    SetPoints(5, 3);
    GameObject* menu = world->CreateObject("Menu");
    auto* selector = menu->AddComponent<PlayerNumberSelector>();
    // Set to the opposite of what the next call should leave, so that the check fails if the call
    // does nothing.
    Player::IsSinglePlayer = true;
    selector->TwoPlayers();
    EXPECT_FALSE(Player::IsSinglePlayer);
    SettingsStore::Close(); // only flushed writes count
    SettingsStore::Open(dir);
    EXPECT_EQ(PointsOne(), 0);
    EXPECT_EQ(PointsTwo(), 0);
    SetPoints(2, 1);
    selector->SinglePlayer();
    EXPECT_TRUE(Player::IsSinglePlayer);
    EXPECT_EQ(PointsOne(), 2); // a single-player game leaves the match alone
}
