// Rules that only a match has: the serving hand's throw for each player, the pause after a miss before the
// next point or the winner screen, and each player stepping aside as the other jumps towards it. The
// scenes are the game's own, driven by taps through the input module and real physics.
#include "app/SceneLoader.h"
#include "engine/animation/Animator.h"
#include "engine/core/EventSubscriptions.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/Time.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "rally/RallyRig.h"
#include "scenes/Scenes.h"
#include "scoring/Score.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

class TwoPlayerRulesTest : public TestWorld {
  protected:
    // Screen points of the lower and upper half of the 1080 x 1920 screen.
    static constexpr Vector2 LowerTap{540, 500};
    static constexpr Vector2 UpperTap{540, 1500};

    TwoPlayerRulesTest() {
        RegisterScenes();
        subs.Add(Ball::OnMiss, [this] { missedAt = Time::time(); });
    }
    ~TwoPlayerRulesTest() override { subs.Clear(); }

    // A fresh scene on the stored match points, after its first frame.
    void Open(const char* scene, bool singlePlayer, int one = 0, int two = 0) {
        Player::IsSinglePlayer = singlePlayer;
        SettingsStore::SetInt(Score::PlayerOneScoreKey, one);
        SettingsStore::SetInt(Score::PlayerTwoScoreKey, two);
        SettingsStore::Save();
        missedAt = -1;
        ASSERT_TRUE(world->LoadSceneNow(scene));
        Frames(1);
    }
    Player* PlayerNamed(const char* name) const {
        GameObject* o = world->Find(name);
        return o ? o->GetComponent<Player>() : nullptr;
    }
    Ball* ball() const { return world->FindObjectOfType<Ball>(); }
    Rigidbody2D* ballBody() const { return ball()->GetComponent<Rigidbody2D>(); }
    SceneLoader* loader() const { return world->FindObjectOfType<SceneLoader>(); }

    TempDataDir data;
    EventSubscriptions subs;
    float missedAt = -1; // game time of the last Ball::OnMiss
};

TEST_F(TwoPlayerRulesTest, TheHandThrowsUpForPlayerOneAndDownForPlayerTwo) {
    struct Case {
        const char* scene;
        bool singlePlayer;
        int one, two; // the match points; their sum picks the server
        Vector2 serveTap;
        float holdY;            // the hand's local y while it holds the ball
        const char* throwState; // the hand's animation after the serve
    };
    const Case cases[] = {
        {"game_pell", true, 0, 0, LowerTap, -0.345f, "throw_up"},
        {"2players", false, 0, 0, LowerTap, -0.345f, "throw_up_2_players"},
        {"2players", false, 1, 0, UpperTap, 0.345f, "throw_down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " " << c.one << "-" << c.two);
        Open(c.scene, c.singlePlayer, c.one, c.two);
        ASSERT_NE(ball(), nullptr);
        GameObject* hand = ball()->Hand;
        ASSERT_NE(hand, nullptr);
        auto* animator = hand->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_NEAR(hand->transform.localPosition().y, c.holdY, 1e-4f);
        EXPECT_FALSE(animator->enabled()) << "held still until the throw";
        Frames(20);
        Tap(c.serveTap);
        ASSERT_TRUE(ballBody()->simulated()) << "served";
        EXPECT_TRUE(animator->enabled());
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.throwState));
    }
}

TEST_F(TwoPlayerRulesTest, AMissPausesHalfASecondBeforeTheNextPointOrTheWinnerScreen) {
    struct Case {
        int one, two;
        const char* next;
    };
    for (Case c : {Case{1, 1, "2players"}, Case{4, 4, "winner2"}}) {
        SCOPED_TRACE(testing::Message() << c.one << "-" << c.two);
        Open("2players", false, c.one, c.two);
        Frames(20);
        Tap(LowerTap); // an even sum: player one serves
        Frames(5);
        ballBody()->SetPosition({-14, -1}); // behind both players, in the miss zone
        ASSERT_TRUE(RunUntil([&] { return missedAt >= 0; }, 1)) << "the ball is missed";
        ASSERT_NE(loader(), nullptr);
        RunFor(0.45f);
        EXPECT_TRUE(loader()->_sceneName.empty()) << "nothing starts within the pause";
        RunFor(0.1f);
        EXPECT_EQ(loader()->_sceneName, c.next);
    }
}

// Hand-built players: the one under test stands at x 0; the other moves along y.
TEST_F(TwoPlayerRulesTest, APlayerStepsAsideInProportionToHowFarTheOtherHasJumpedTowardsIt) {
    Player::IsSinglePlayer = false;
    SettingsStore::DeleteAll();
    BallRig rig = MakeBall(*world);
    Player* one = MakePlayer(*world, {0, 0}, "one");
    Player* two = MakePlayer(*world, {0, 5}, "two");
    two->IsPlayerOne = false;
    one->OtherPlayer = two;
    two->OtherPlayer = one;
    one->Ball = two->Ball = rig.ball;
    // Player one steps 2 to the right as player two comes down from 5 to 1; player two steps 1 to the
    // left as player one goes up from 0 to 2.
    one->XMoveAway = 2;
    one->YOtherPlayerStart = 5;
    one->YJumpRange = -4;
    two->XMoveAway = -1;
    two->YOtherPlayerStart = 0;
    two->YJumpRange = 2;
    Frames(1);

    struct Case {
        const char* mover;
        float moverY;
        float expectedX; // of the other one
    };
    const Case cases[] = {
        {"two", 5, 0},         {"two", 4, 0.5f}, {"two", 3, 1},  {"two", 1, 2},
        {"two", -3, 2},        {"two", 8, 0},    {"one", 0, 0},  {"one", 0.5f, -0.25f},
        {"one", 1.5f, -0.75f}, {"one", 2, -1},   {"one", 6, -1}, {"one", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mover << " at y " << c.moverY);
        bool twoMoves = std::string_view(c.mover) == "two";
        Player* mover = twoMoves ? two : one;
        Player* watcher = twoMoves ? one : two;
        // Each case starts from both players at their own start.
        one->body()->SetPosition({one->body()->position().x, 0});
        two->body()->SetPosition({two->body()->position().x, 5});
        world->Frame(0.02f);
        const float watcherY = watcher->body()->position().y;
        mover->body()->SetPosition({mover->body()->position().x, c.moverY});
        world->Frame(0.02f);
        EXPECT_NEAR(watcher->body()->position().x, c.expectedX, 1e-4f);
        EXPECT_FLOAT_EQ(watcher->body()->position().y, watcherY) << "only x changes";
    }

    // A single-player game has no sidestep.
    Player::IsSinglePlayer = true;
    one->body()->SetPosition({0, 0});
    two->body()->SetPosition({0, 3});
    world->Frame(0.02f);
    EXPECT_FLOAT_EQ(one->body()->position().x, 0);
}

TEST_F(TwoPlayerRulesTest, PlayerOneStepsAsideWhilePlayerTwoJumpsDownAndBackAfterwards) {
    Open("2players", false, 1, 0); // an odd sum: player two serves
    Player* one = PlayerNamed("Player");
    Player* two = PlayerNamed("PlayerTwo");
    ASSERT_TRUE(one && two);
    Frames(20);
    const float startX = one->body()->position().x;
    Tap(UpperTap); // serve
    Frames(3);
    Tap(UpperTap); // jump down at the falling ball
    float lowestTwo = two->body()->position().y, minX = startX;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        lowestTwo = std::min(lowestTwo, two->body()->position().y);
        minX = std::min(minX, one->body()->position().x);
    }
    EXPECT_LT(minX, startX - 0.3f) << "player one made room, down to player two's lowest " << lowestTwo;
    ASSERT_TRUE(RunUntil([&] { return two->IsOnGround(); }, 3)) << "player two is back at the ceiling";
    Frames(2);
    EXPECT_NEAR(one->body()->position().x, startX, 1e-3f);
}

} // namespace
