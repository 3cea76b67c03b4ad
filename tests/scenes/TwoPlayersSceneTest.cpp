// The two-player match scene "2players" and the single-player game's way out of game over, as the game
// builds them, driven through the touch input and real physics.
#include "app/SceneLoader.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/MatchPoints.h"
#include "match/TwoPlayerMiss.h"
#include "match/TwoPlayerWinner.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "scenes/FieldBuilder.h"
#include "scenes/GamePellScene.h"
#include "scenes/Scenes.h"
#include "scoring/GameOverParent.h"
#include "scoring/Score.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace {
class TwoPlayersSceneTest : public TestWorld {
  protected:
    // Screen points of the lower and upper half of the 1080 x 1920 screen.
    static constexpr Vector2 LowerTap{540, 500};
    static constexpr Vector2 UpperTap{540, 1500};

    TwoPlayersSceneTest() {
        Input::Clear();
        RegisterScenes();
        subs.Add(Player::OnPlayerServing,
                 [this](bool isPlayerOne, GameObject*) { servers.push_back(isPlayerOne); });
        subs.Add(SceneManager::sceneLoaded, [this](std::string name) { loads.push_back(name); });
        subs.Add(Ball::OnMiss, [this] {
            missAt = ball()->transform().position();
            playerOneMissed = one()->isTurn();
        });
    }
    ~TwoPlayersSceneTest() override {
        subs.Clear();
        Input::Clear();
    }

    void SetPoints(int one, int two) {
        SettingsStore::SetInt(Score::PlayerOneScoreKey, one);
        SettingsStore::SetInt(Score::PlayerTwoScoreKey, two);
        SettingsStore::Save();
    }
    int PointsOne() const { return SettingsStore::GetInt(Score::PlayerOneScoreKey); }
    int PointsTwo() const { return SettingsStore::GetInt(Score::PlayerTwoScoreKey); }

    // A point of the match as the game opens it: a fresh "2players" scene on the stored points.
    void StartPoint(int one, int two) {
        SetPoints(one, two);
        servers.clear();
        ASSERT_TRUE(world->LoadSceneNow(TwoPlayersSceneName));
        loads.clear();
        Frames(1);
    }
    Player* PlayerNamed(const char* name) const {
        GameObject* o = world->Find(name);
        return o ? o->GetComponent<Player>() : nullptr;
    }
    Player* one() const { return PlayerNamed("Player"); }
    Player* two() const { return PlayerNamed("PlayerTwo"); }
    Ball* ball() const { return world->FindObjectOfType<Ball>(); }
    Rigidbody2D* ballBody() const { return ball()->GetComponent<Rigidbody2D>(); }
    bool Served() const { return ballBody()->simulated(); }
    SceneLoader* loader() const { return world->FindObjectOfType<SceneLoader>(); }
    // The line on the fade-out overlay, which stays inactive until a fade begins.
    GameObject* LoadingText() const {
        return world->FindObjectOfType<TwoPlayerMiss>()->LoadingText->gameObject();
    }

    void Tap(Vector2 screen) {
        Input::Tap(screen);
        Frames(2);
    }
    // Frames until `done` holds, at most `seconds`; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    TempDataDir data;
    const std::string& dir = data.path;
    EventSubscriptions subs;
    std::vector<bool> servers;      // isPlayerOne of each OnPlayerServing
    std::vector<std::string> loads; // scenes built since the test began
    Vector3 missAt{};               // where the ball was when it was missed
    bool playerOneMissed = false;   // player one had the turn at the miss
};
} // namespace

TEST_F(TwoPlayersSceneTest, PlayerTwoHangsUpsideDownAtTheCeilingAndTheServeFollowsTheStoredPoints) {
    struct Case {
        int one, two;
        bool playerOneServes;
    };
    for (Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{2, 1, false}, Case{1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.one << "-" << c.two);
        StartPoint(c.one, c.two);
        ASSERT_TRUE(one() && two());
        EXPECT_FALSE(Player::IsSinglePlayer);
        EXPECT_TRUE(one()->IsPlayerOne);
        EXPECT_FALSE(two()->IsPlayerOne);
        EXPECT_EQ(one()->OtherPlayer, two());
        EXPECT_EQ(two()->OtherPlayer, one());
        EXPECT_LT(two()->transform().lossyScale().y, 0); // upside down
        EXPECT_GT(two()->transform().position().y, 3);   // under the ceiling
        EXPECT_LT(one()->transform().position().y, -3);  // on the ground

        EXPECT_EQ(servers, std::vector<bool>{c.playerOneServes});
        Player* server = c.playerOneServes ? one() : two();
        Player* other = c.playerOneServes ? two() : one();
        EXPECT_TRUE(server->isTurn());
        EXPECT_TRUE(server->shouldServe());
        EXPECT_FALSE(other->isTurn());
        EXPECT_FALSE(other->shouldServe());
        // Player two's ball waits in the middle of the field, player one's above the character.
        EXPECT_NEAR(ball()->transform().position().y, c.playerOneServes ? FieldLayout::BallStartY : 0.5f,
                    0.01f);
    }
}

TEST_F(TwoPlayersSceneTest, TapsOnTheUpperHalfGoToPlayerTwoAndOnTheLowerHalfToPlayerOne) {
    struct Case {
        int one, two;
        Vector2 serverTap, otherTap;
        float throwDirection; // the served ball's y velocity: up for player one, down for player two
    };
    for (Case c : {Case{0, 0, LowerTap, UpperTap, +1}, Case{1, 0, UpperTap, LowerTap, -1}}) {
        SCOPED_TRACE(testing::Message() << c.one << "-" << c.two);
        StartPoint(c.one, c.two);
        Frames(20);
        Tap(c.otherTap); // the other half's player may not act
        Frames(10);
        EXPECT_FALSE(Served());
        Tap(c.serverTap);
        Frames(3);
        ASSERT_TRUE(Served());
        EXPECT_GT(ballBody()->velocity().y * c.throwDirection, 0.5f);
    }
}

TEST_F(TwoPlayersSceneTest, PlayerTwoJumpsDownAndReturnsItsOwnServe) {
    StartPoint(1, 0);
    Frames(20);
    Tap(UpperTap); // serve
    float standY = two()->transform().position().y;
    Frames(3);
    Tap(UpperTap); // jump at the falling ball
    ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 1; }, 1.0f));
    EXPECT_LT(two()->transform().position().y, standY - 1); // it went down to the ball
    // The hit sends the ball to the wall and passes the turn to player one.
    EXPECT_GT(ballBody()->velocity().x, 5);
    EXPECT_TRUE(one()->isTurn());
    EXPECT_FALSE(two()->isTurn());
}

TEST_F(TwoPlayersSceneTest, AMissEndsThePointAndTheNextPointIsServedByTheOtherPlayer) {
    StartPoint(0, 0);
    GameObject* loadingText = LoadingText();
    Frames(20);
    Tap(LowerTap);
    // Player one returns its own serve by itself; nobody taps for player two, so the ball comes back past
    // both of them, off the end of the ground.
    ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 1; }, 3));
    ASSERT_TRUE(RunUntil([&] { return !loader()->_sceneName.empty(); }, 10));
    EXPECT_LT(missAt.x, -10);
    // The point goes to the player who did not have to hit.
    EXPECT_EQ(PointsOne(), playerOneMissed ? 0 : 1);
    EXPECT_EQ(PointsTwo(), playerOneMissed ? 1 : 0);
    EXPECT_FALSE(loadingText->activeSelf()); // no loading line between two points
    servers.clear();
    ASSERT_TRUE(RunUntil([&] { return !loads.empty(); }, 2));
    EXPECT_EQ(loads, std::vector<std::string>{TwoPlayersSceneName});
    Frames(1);
    // 1-0 or 0-1: player two serves the next point.
    EXPECT_EQ(servers, std::vector<bool>{false});
    EXPECT_TRUE(two()->shouldServe());
    EXPECT_FALSE(one()->shouldServe());
}

TEST_F(TwoPlayersSceneTest, AtFourAllTheNextMissEndsTheMatchOnTheWinnersScreen) {
    StartPoint(4, 4);
    GameObject* matchPoint = world->Find("MatchPoint");
    ASSERT_NE(matchPoint, nullptr);
    EXPECT_TRUE(matchPoint->activeSelf());
    EXPECT_EQ(world->FindObjectOfType<TwoPlayerMiss>()->WinScore, 5);
    GameObject* loadingText = LoadingText();
    Frames(20);
    Tap(LowerTap);
    EXPECT_FALSE(matchPoint->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return loader()->_sceneName == "winner2"; }, 12));
    const bool playerOneWon = !playerOneMissed;
    EXPECT_EQ(PointsOne(), playerOneWon ? 5 : 4);
    EXPECT_EQ(PointsTwo(), playerOneWon ? 4 : 5);
    EXPECT_TRUE(loadingText->activeSelf()); // the fade to the winner's screen keeps its loading line
    ASSERT_TRUE(RunUntil([&] { return !loads.empty(); }, 2));
    EXPECT_EQ(loads, std::vector<std::string>{"winner2"});
    Frames(2);
    // Only the winner's display stays.
    std::vector<std::string> shown;
    for (TwoPlayerWinner* display : world->FindObjectsOfType<TwoPlayerWinner>(true))
        if (display->gameObject()->activeSelf()) shown.push_back(display->gameObject()->name);
    EXPECT_EQ(shown, std::vector<std::string>{playerOneWon ? "PlayerOneWinner" : "PlayerTwoWinner"});
}

TEST_F(TwoPlayersSceneTest, TheHomeScreensTwoPlayersButtonOpensAFreshMatch) {
    SetPoints(3, 2);
    ASSERT_TRUE(world->LoadSceneNow("splash"));
    loads.clear();
    Frames(2);
    GameObject* button = world->Find("TwoPlayersButton");
    ASSERT_NE(button, nullptr);
    Vector3 screen = Camera::main()->WorldToScreenPoint(button->transform.position());
    Input::Tap({screen.x, screen.y});
    ASSERT_TRUE(RunUntil([&] { return !loads.empty(); }, 2));
    EXPECT_EQ(loads, std::vector<std::string>{TwoPlayersSceneName});
    Frames(1);
    EXPECT_EQ(PointsOne(), 0);
    EXPECT_EQ(PointsTwo(), 0);
    EXPECT_TRUE(one() && two());
    EXPECT_EQ(servers, std::vector<bool>{true});
}

// After a single-player game over, a finger on a button of the game-over panel leaves for its scene.
class GamePellGameOverTest : public TwoPlayersSceneTest {};

TEST_F(GamePellGameOverTest, TheGameOverButtonsWorkByTap) {
    for (auto [buttonName, scene] :
         {std::pair{"HomeButton", "splash"}, std::pair{"PlayAgainButton", "game_pell"}}) {
        SCOPED_TRACE(buttonName);
        Player::IsSinglePlayer = true;
        ASSERT_TRUE(world->LoadSceneNow("game_pell"));
        loads.clear();
        Frames(20);
        Tap(LowerTap);
        Frames(10);
        // The ball falls behind the character, into the miss zone.
        ballBody()->SetPosition({-14, -1});
        GameObject* controls = world->FindObjectOfType<GameOverParent>(true)->GameOverUi;
        ASSERT_TRUE(RunUntil([&] { return controls->activeInHierarchy(); }, 5));
        Frames(2);
        auto* rect = world->Find(buttonName)->GetComponent<RectTransform>();
        auto corners = rect->GetScreenCorners();
        Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        Tap(centre);
        ASSERT_TRUE(RunUntil([&] { return !loads.empty(); }, 2));
        EXPECT_EQ(loads, std::vector<std::string>{scene});
    }
}
