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
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/TimeScope.h"
#include "match/MatchPoints.h"
#include "match/TwoPlayerMiss.h"
#include "match/TwoPlayerScoreText.h"
#include "match/TwoPlayerWinner.h"
#include "match/WinScreenHandler.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "scenes/FieldBuilder.h"
#include "scenes/GamePellScene.h"
#include "scenes/ObjectNames.h"
#include "scenes/Scenes.h"
#include "scoring/BottomSmashChecker.h"
#include "scoring/BottomSmashCombo.h"
#include "scoring/GameOverBestScore.h"
#include "scoring/GameOverParent.h"
#include "scoring/GameOverText.h"
#include "scoring/GameOverTotalScore.h"
#include "scoring/Score.h"
#include "scoring/SuperlativeShower.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"
#include "wall/TopWhackNow.h"
#include "wall/Wall.h"
#include "wall/WallExploder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {
class TwoPlayersSceneTest : public TestWorld {
  protected:
    // Screen points of the lower and upper half of the 1080 x 1920 screen.
    static constexpr Vector2 LowerTap{540, 500};
    static constexpr Vector2 UpperTap{540, 1500};

    TwoPlayersSceneTest() {
        RegisterScenes();
        subs.Add(Player::OnPlayerServing,
                 [this](bool isPlayerOne, GameObject*) { servers.push_back(isPlayerOne); });
        subs.Add(SceneManager::sceneLoaded, [this](std::string name) { loads.push_back(name); });
        subs.Add(Ball::OnMiss, [this] {
            missAt = ball()->transform().position();
            playerOneMissed = one()->isTurn();
        });
    }
    ~TwoPlayersSceneTest() override { subs.Clear(); }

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

    // At a point starting at `one`-`two`, what the other player does (`other`) does not serve; what the
    // server does (`server`) throws the ball up from player one's ground or down from player two's ceiling.
    void OnlyTheServerServes(int one, int two, const std::function<void()>& other,
                             const std::function<void()>& server) {
        StartPoint(one, two);
        Frames(20);
        other();
        Frames(10);
        EXPECT_FALSE(Served());
        server();
        Frames(3);
        ASSERT_TRUE(Served());
        float throwDirection = (one + two) % 2 == 0 ? 1 : -1; // an even sum: player one serves
        EXPECT_GT(ballBody()->velocity().y * throwDirection, 0.5f);
    }

    // The wall of this point rushes to its near limit and is explodable at once.
    void HurryTheWall() {
        Wall* wall = world->FindObjectOfType<Wall>();
        wall->ForwardSpeed = 2;
        wall->TimeInMin = 0;
    }
    WallExploder* exploder() const { return world->FindObjectOfType<WallExploder>(); }

    // `hitter`, whose turn it is, jumps (a tap on its half) and meets a ball sent at it `belowFeet` below
    // its feet in its own frame (negative: above them); the rest is the scene's: its swing in the air, the
    // contact, the classification and what follows. The ball waits out of play until it is sent.
    void SwingInTheAirAtABall(Player* hitter, float belowFeet) {
        const bool top = !hitter->IsPlayerOne;
        auto hold = [&] {
            ballBody()->SetPosition({0, 0});
            ballBody()->SetVelocity({0, 0});
        };
        hold();
        Input::Tap(top ? UpperTap : LowerTap);
        for (int f = 0; f < 18; ++f) { // until the jump has carried it well clear of its end of the field
            hold();
            Frames(1);
        }
        Vector3 feet = hitter->gameObject()->FindChild("bottom")->transform.position();
        ballBody()->SetPosition(
            {hitter->transform().position().x + 2.5f, feet.y + (top ? 1 : -1) * belowFeet});
        ballBody()->SetVelocity({-12, 0});
    }

    // The server serves and the ball is returned: player one's swing takes its own serve by itself,
    // player two jumps down at its serve.
    void ServeAndReturn() {
        Frames(20);
        bool top = two()->isTurn();
        Tap(top ? UpperTap : LowerTap);
        if (top) {
            Frames(3);
            Tap(UpperTap);
        }
        ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 1; }, 3)) << "the serve's return";
    }

    // Records no game of a test beats: single-player games end on the game-over panel.
    static void RecordsOutOfReach() {
        Score::WriteNewRecordIfNeeded(0, 1000000, Score::DailyHighScoreKey, TimeScope::Today);
        Score::WriteNewRecordIfNeeded(0, 1000000, Score::WeeklyHighScoreKey, TimeScope::Week);
        Score::WriteNewRecordIfNeeded(0, 1000000, Score::AllTimeHighScoreKey, TimeScope::AllTime);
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
    };
    for (Case c : {Case{0, 0, LowerTap, UpperTap}, Case{1, 0, UpperTap, LowerTap}}) {
        SCOPED_TRACE(testing::Message() << c.one << "-" << c.two);
        OnlyTheServerServes(
            c.one, c.two, [&] { Tap(c.otherTap); }, [&] { Tap(c.serverTap); });
    }
}

TEST_F(TwoPlayersSceneTest, EachPlayerHasAKeyOfTheirOwn) {
    struct Case {
        int one, two;
        KeyCode serverKey, otherKey;
    };
    auto press = [&](KeyCode key) {
        Input::KeyDown(key);
        Frames(2);
        Input::KeyUp(key);
        Frames(2);
    };
    for (Case c : {Case{0, 0, KeyCode::Space, KeyCode::RightShift},
                   Case{2, 2, KeyCode::LeftShift, KeyCode::RightShift},
                   Case{1, 0, KeyCode::RightShift, KeyCode::Space},
                   Case{1, 2, KeyCode::RightShift, KeyCode::LeftShift}}) {
        SCOPED_TRACE(testing::Message() << c.one << "-" << c.two);
        OnlyTheServerServes(
            c.one, c.two, [&] { press(c.otherKey); }, [&] { press(c.serverKey); });
    }
    // Outside a match every tapping key plays for the one player.
    world->LoadSceneNow("splash");
    Frames(1);
    EXPECT_EQ(Input::PlayerTwoKeyTapPosition(), Input::SpaceTapPosition());
}

TEST_F(TwoPlayersSceneTest, EachHalfShowsItsControlsAtTheMatchStartAndTheScoreStaysUpBetweenPoints) {
    auto shown = [&](const char* name) { return world->Find(name) != nullptr; };
    auto scoreShown = [&] {
        return world->FindObjectOfType<TwoPlayerScoreText>()->GetComponent<Text>()->enabled();
    };
    StartPoint(0, 0);
    Frames(5);
    EXPECT_TRUE(shown("ControlsHint"));
    EXPECT_TRUE(shown("ControlsHintPlayerTwo"));
    EXPECT_FALSE(scoreShown()); // nothing to show at 0-0
    Tap(LowerTap);
    Frames(3);
    ASSERT_TRUE(Served());
    EXPECT_FALSE(shown("ControlsHint"));
    EXPECT_FALSE(shown("ControlsHintPlayerTwo"));

    StartPoint(1, 0); // a later point: the score, and no hints
    Frames(5);
    EXPECT_FALSE(shown("ControlsHint"));
    EXPECT_FALSE(shown("ControlsHintPlayerTwo"));
    EXPECT_TRUE(scoreShown());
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

// Player two hangs from the ceiling, and most returns come back low, on player one's side. Whatever the
// height, down to a ball bouncing along the ground, a dive from the ceiling at the right moment meets it.
TEST_F(TwoPlayersSceneTest, PlayerTwoDivesToAReturnAtAnyHeightDownToTheGround) {
    constexpr int MaxLead = 50; // frames
    // Player one serves and returns its serve; the ball then comes back from mid-field, launched flat at
    // `y` at a rally's speed, and player two taps `lead` frames before the last moment tried. Whether
    // player two hit it, passing the turn back to player one.
    auto met = [&](float y, int lead) {
        StartPoint(0, 0);
        Frames(20);
        Tap(LowerTap);
        if (!RunUntil([&] { return ball()->whackComboCounter() == 1; }, 3)) return false;
        ballBody()->SetPosition({8, y});
        ballBody()->SetVelocity({-20, 0});
        for (int frame = 0; frame < 3 * 60; ++frame) {
            if (frame == MaxLead - lead) Input::Tap(UpperTap);
            Frames(1);
            if (ball()->whackComboCounter() == 2) return one()->isTurn();
            if (ballBody()->position().x < FieldLayout::PlayerX - 2) return false;
        }
        return false;
    };
    for (float y : {FieldLayout::GroundTop + FieldLayout::BallRadius + 0.1f, -3.7f, -3.3f, -2.5f, -1.7f}) {
        SCOPED_TRACE(testing::Message() << "launched at y " << y);
        bool hit = false;
        for (int lead = 0; lead <= MaxLead && !hit; ++lead)
            hit = met(y, lead);
        EXPECT_TRUE(hit) << "no moment of the dive meets the ball";
    }
}

// The force field under the ceiling keeps a single player's returns low, within its swing. A match shares
// the returns between the two halves of the field: the steepest hit from the ground flies higher there.
TEST_F(TwoPlayersSceneTest, AMatchLetsASteepHitFlyHigherThanASinglePlayerGame) {
    // The highest the ball gets between player one's hit, which sends it up at 8 m/s at a rally's speed,
    // and its return to the players' end.
    auto highest = [&](const char* scene) {
        Player::IsSinglePlayer = scene != std::string(TwoPlayersSceneName);
        SetPoints(0, 0);
        EXPECT_TRUE(world->LoadSceneNow(scene));
        Frames(20);
        Tap(LowerTap);
        EXPECT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 1; }, 3)) << scene;
        ballBody()->SetVelocity({20, 8});
        float top = ballBody()->position().y;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            Frames(1);
            top = std::max(top, ballBody()->position().y);
            if (ballBody()->velocity().x < 0 && ballBody()->position().x < FieldLayout::PlayerX + 1) break;
        }
        return top;
    };
    float single = highest("game_pell");
    EXPECT_GT(highest(TwoPlayersSceneName), single + 0.25f);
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

TEST_F(TwoPlayersSceneTest, EitherPlayerSmashesFromAboveToSlowTimeAndBlowUpTheWall) {
    struct Case {
        int one, two; // the stored points: the server returns its serve, the other player smashes
        const char* smasher;
    };
    for (Case c : {Case{0, 0, "PlayerTwo"}, Case{1, 0, "Player"}}) {
        SCOPED_TRACE(c.smasher);
        StartPoint(c.one, c.two);
        HurryTheWall();
        std::vector<int> combos;
        float scaleAtSmash = 0;
        int explosions = 0;
        EventSubscriptions watch;
        watch.Add(BottomSmashCombo::OnBottomSmashCombo, [&](int combo) { combos.push_back(combo); });
        watch.Add(WallExploder::OnPrepareToExplode, [&] { scaleAtSmash = Time::timeScale; });
        watch.Add(WallExploder::OnExplode, [&] { ++explosions; });
        auto* topWhackNow = world->FindObjectOfType<TopWhackNow>();
        ASSERT_NE(topWhackNow, nullptr);
        GameObject* prompt = topWhackNow->gameObject()->children().at(0);
        EXPECT_FALSE(prompt->activeSelf());

        ServeAndReturn();
        ASSERT_TRUE(RunUntil([&] { return exploder()->allowExplode(); }, 10));
        EXPECT_TRUE(prompt->activeInHierarchy()) << "the prompt shows while the wall is explodable";

        Player* smasher = PlayerNamed(c.smasher);
        ASSERT_TRUE(smasher->isTurn());
        SwingInTheAirAtABall(smasher, 0.3f);
        ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 2; }, 1));
        EXPECT_EQ(combos, std::vector<int>{1});
        ASSERT_FALSE(ball()->RedTrails.empty());
        EXPECT_TRUE(ball()->RedTrails[0]->activeSelf()) << "the smash's red trail";
        EXPECT_FLOAT_EQ(scaleAtSmash, 0.25f);
        EXPECT_TRUE(exploder()->isSlowMo() || Time::timeScale == 1) << "slowed until the landing at most";

        ASSERT_TRUE(RunUntil([&] { return explosions == 1; }, 6)) << "the ball flies into the wall";
        EXPECT_EQ(Time::timeScale, 1);
        EXPECT_FALSE(exploder()->allowExplode());
        EXPECT_FALSE(prompt->activeInHierarchy());
        EXPECT_NEAR(world->FindObjectOfType<Wall>()->transform().position().x, FieldLayout::WallStartX, 0.1f);
        int praised = 0;
        auto* superlatives = world->FindObjectOfType<SuperlativeShower>();
        ASSERT_NE(superlatives, nullptr);
        for (GameObject* word : superlatives->Texts)
            praised += word->activeSelf();
        EXPECT_EQ(praised, 1);
        // No points for hits in a match: the score is still the stored points.
        EXPECT_EQ(PointsOne(), c.one);
        EXPECT_EQ(PointsTwo(), c.two);
    }
}

TEST_F(TwoPlayersSceneTest, ABottomSmashIsJudgedAgainstTheHittersFeetInItsOwnFrame) {
    struct Case {
        int one, two;
        const char* hitter;
        float belowFeet; // in the hitter's frame; player two's is upside down
        bool bottomSmash;
    };
    for (Case c : {Case{0, 0, "PlayerTwo", 0.3f, true}, Case{0, 0, "PlayerTwo", -1.2f, false},
                   Case{1, 0, "Player", 0.3f, true}, Case{1, 0, "Player", -1.2f, false}}) {
        SCOPED_TRACE(testing::Message() << c.hitter << " " << c.belowFeet);
        StartPoint(c.one, c.two);
        std::vector<std::string> smashes;
        EventSubscriptions watch;
        watch.Add(BottomSmashChecker::OnBottomSmash, [&] { smashes.push_back("bottom"); });
        watch.Add(BottomSmashChecker::OnNormalSmash, [&] { smashes.push_back("normal"); });
        ServeAndReturn();
        ASSERT_TRUE(RunUntil([&] { return ballBody()->velocity().x < 0; }, 3)) << "back from the wall";
        smashes.clear();
        SwingInTheAirAtABall(PlayerNamed(c.hitter), c.belowFeet);
        ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 2; }, 1));
        EXPECT_EQ(smashes, std::vector<std::string>{c.bottomSmash ? "bottom" : "normal"});
    }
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
    for (auto [buttonName, scene] : {std::pair{ObjectNames::HomeButton, "splash"},
                                     std::pair{ObjectNames::PlayAgainButton, "game_pell"}}) {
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

TEST_F(GamePellGameOverTest, AGameEndedInSlowMotionPlaysAgainAtFullSpeed) {
    RecordsOutOfReach();
    Player::IsSinglePlayer = true;
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    HurryTheWall();
    Frames(20);
    Tap(LowerTap);
    ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 1; }, 3));
    ASSERT_TRUE(RunUntil([&] { return exploder()->allowExplode(); }, 10));
    SwingInTheAirAtABall(one(), 0.3f);
    ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 2; }, 1));
    ASSERT_TRUE(exploder()->isSlowMo());
    // Missed while slowed: the character goes with the game over before it lands.
    ballBody()->SetPosition({-14, -1});
    GameObject* controls = world->FindObjectOfType<GameOverParent>(true)->GameOverUi;
    ASSERT_TRUE(RunUntil([&] { return controls->activeInHierarchy(); }, 20));
    EXPECT_NE(Time::timeScale, 1) << "the slow motion outlived the game";
    Frames(2);
    auto corners =
        world->Find(ObjectNames::PlayAgainButton)->GetComponent<RectTransform>()->GetScreenCorners();
    loads.clear();
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    ASSERT_TRUE(RunUntil([&] { return !loads.empty(); }, 10));
    EXPECT_EQ(loads, std::vector<std::string>{"game_pell"});
    Frames(1);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.02f);
    // The new wall's slow motion is a quarter of the normal step, not of the slowed one.
    HurryTheWall();
    Frames(20);
    Tap(LowerTap);
    ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 1; }, 3));
    ASSERT_TRUE(RunUntil([&] { return exploder()->allowExplode(); }, 10));
    SwingInTheAirAtABall(one(), 0.3f);
    ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 2; }, 1));
    ASSERT_TRUE(exploder()->isSlowMo());
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime, 0.005f);
}

TEST_F(GamePellGameOverTest, OnlyAGameWithoutARecordShowsTheGameOverCaptions) {
    for (bool record : {true, false}) {
        SCOPED_TRACE(record ? "record" : "no record");
        SettingsStore::DeleteAll();
        if (!record) RecordsOutOfReach();
        Player::IsSinglePlayer = true;
        ASSERT_TRUE(world->LoadSceneNow("game_pell"));
        loads.clear();
        std::vector<Text*> captions;
        for (Component* c :
             std::initializer_list<Component*>{world->FindObjectOfType<GameOverText>(true),
                                               world->FindObjectOfType<GameOverBestScore>(true),
                                               world->FindObjectOfType<GameOverTotalScore>(true)}) {
            ASSERT_NE(c, nullptr);
            captions.push_back(c->GetComponent<Text>());
        }
        auto shown = [&](Text* t) {
            return t->isActiveAndEnabled() && t->drawColor().a > 0.01f && !t->text.empty();
        };
        Frames(20);
        Tap(LowerTap);
        ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 1; },
                             3)); // a point: a record on a fresh store
        ballBody()->SetPosition({-14, -1});
        if (record) {
            // The hand-over to the new-record screen, alone, until the screen opens.
            GameObject* handOver = world->FindObjectOfType<WinScreenHandler>()->FadeOutObj;
            ASSERT_TRUE(RunUntil([&] { return handOver->activeInHierarchy(); }, 5));
            for (int f = 0; f < 60 * 3 && loads.empty(); ++f) {
                for (Text* t : captions)
                    ASSERT_FALSE(shown(t)) << t->gameObject()->name << ": " << t->text;
                Frames(1);
            }
            EXPECT_EQ(loads, std::vector<std::string>{"winner"});
        } else {
            GameObject* controls = world->FindObjectOfType<GameOverParent>(true)->GameOverUi;
            ASSERT_TRUE(RunUntil([&] { return controls->activeInHierarchy(); }, 5));
            for (Text* t : captions)
                EXPECT_TRUE(shown(t)) << t->gameObject()->name;
            EXPECT_EQ(captions[1]->text, "Best Score: 1,000,000");
        }
    }
}
