/*
 * Runs the rally from the first serve to the end of the level and checks who may serve, jump, hit
 * and take the next turn. GamePellTest cases load the whole scene with Load(), feed it taps, step
 * frames until a state or an event arrives, and then read the player, the ball and the log.
 * PlayerTurnTest cases build bare players by hand and call their methods or raise events directly.
 * Both rest on static state, such as Player::IsSinglePlayer and the events, so the mode has to be
 * set before the players start.
 */
#include "RallyRig.h"
#include "support/GamePellFixture.h"

#include "app/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "match/WinScreenHandler.h"
#include "missions/MissionListener.h"
#include "rally/BallCollideBox.h"
#include "rally/CanJump.h"
#include "rally/IsLanding.h"
#include "rally/IsWhackingOnGround.h"
#include "rally/WhackTrigger.h"
#include "scenes/PlayerTemplate.h"
#include "scoring/GameOverParent.h"
#include "scoring/Score.h"
#include "scoring/ScoreBonus.h"

#include <algorithm>
#include <string>

namespace {
GameObject* Part(Player* p, const char* path) { return p->gameObject()->FindChild(path); }

// The whole line, so that "Player Jump()" does not pass for "PlayerJump()".
bool HasLine(const Log::Capture& log, const std::string& line) {
    // Kept in a local so that begin() and end() belong to the same container.
    auto texts = log.Texts();
    return std::find(texts.begin(), texts.end(), line) != texts.end();
}

// Counts events from the moment it is constructed. The handlers capture this, so an instance has
// to stay where it is while they are subscribed: a copy would not be counted into.
struct Counts {
    int serves = 0, jumps = 0, serving = 0, hits = 0;
    EventSubscriptions subs;
    Counts() {
        subs.Add(Player::OnServe, [this] { ++serves; });
        subs.Add(Player::OnPlayerJump, [this] { ++jumps; });
        subs.Add(Player::OnPlayerServing, [this](bool, GameObject*) { ++serving; });
        subs.Add(Ball::OnHitBat, [this](int, Transform*) { ++hits; });
    }
};
} // namespace

TEST_F(GamePellTest, FirstTapServesLaterTapsJump) {
    // Subscribed before Load(), because the serving event is raised while the scene starts; made
    // afterwards, n.serving would still be 0 below.
    Counts n;
    Load();
    Player* p = player();
    EXPECT_EQ(n.serving, 1);
    EXPECT_TRUE(p->isTurn());
    EXPECT_TRUE(p->shouldServe());
    // Before the serve the ball takes no part in the physics and the hand is shown. The tap lets
    // it go with an upward speed and a quarter of the gravity.
    EXPECT_FALSE(ballBody()->simulated());
    EXPECT_TRUE(ball()->Hand->activeSelf());

    Tap();
    EXPECT_EQ(n.serves, 1);
    EXPECT_EQ(n.jumps, 0);
    EXPECT_FALSE(p->shouldServe());
    EXPECT_TRUE(HasLine(log, "PlayerServe()"));
    EXPECT_TRUE(ballBody()->simulated());
    EXPECT_FLOAT_EQ(ballBody()->gravityScale(), 0.25f);
    EXPECT_GT(ballBody()->velocity().y, 0);
    // The event count alone would not reveal a Jump trigger that the serving tap left set in the
    // animator.
    EXPECT_FALSE(p->animator()->IsTriggerSet(Player::Trigger::Jump));

    Frames(10);
    Tap();
    EXPECT_EQ(n.serves, 1);
    EXPECT_EQ(n.jumps, 1);
    EXPECT_TRUE(p->didJump());
    EXPECT_TRUE(HasLine(log, "PlayerJump()"));
    EXPECT_GT(p->body()->velocity().y, 0);
    EXPECT_FALSE(ball()->Hand->activeSelf()); // the hand goes at the first jump
    // The first jump switched the hit boxes and the swing area on.
    for (auto* box : p->GetComponentsInChildren<BallCollideBox>(true))
        EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(Part(p, "whack_trigger")->GetComponent<WhackTrigger>()->enabled());
}

TEST_F(GamePellTest, OnlyTheBatHitsUntilTheFirstHitThenTheWholeBody) {
    Load();
    Player* p = player();
    EXPECT_TRUE(Part(p, "shoulder/bat")->activeSelf());
    EXPECT_FALSE(Part(p, "body_hitbox")->activeSelf());

    // The serve comes down into the swing area; the swing takes the bat into it: a real contact.
    bool batTouching = false;
    EventSubscriptions subs;
    subs.Add(Ball::OnHitBat, [&](int count, Transform*) {
        // Later hits are ignored so that they can't overwrite the answer. The contact is asked for
        // inside the event because the ball flies off afterwards, and by the time RunUntil()
        // returns it may be gone.
        if (count != 1) return;
        auto* ballCollider = ball()->BallCollider;
        GameObject* bat = Part(p, "shoulder/bat");
        // The bat has two colliders, and either may be the one that meets the ball.
        batTouching = bat->GetComponent<BoxCollider2D>()->IsTouching(ballCollider) ||
                      bat->GetComponent<CircleCollider2D>()->IsTouching(ballCollider);
    });
    Tap();
    ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 1; }, 4));
    EXPECT_TRUE(batTouching);
    EXPECT_TRUE(HasLine(log, "PlayerWhack()"));
    EXPECT_TRUE(p->didHitBall());
    EXPECT_TRUE(Part(p, "body_hitbox")->activeSelf());
    EXPECT_GT(ballBody()->velocity().x, 0);
    // Back from the wall, the ball lifts the bat.
    EXPECT_TRUE(RunUntil([&] { return HasLine(log, "PlayerBallNear()"); }, 6));
}

TEST_F(GamePellTest, GroundHitIsClassifiedDuringTheHitAndPaidAfterIt) {
    // Listeners of the test subscribe before the scene's, so each sees an event before the scene reacts.
    std::vector<std::string> order;
    EventSubscriptions subs;
    subs.Add(IsWhackingOnGround::OnHitBallOnGround, [&] { order.push_back("ground"); });
    subs.Add(Ball::OnAfterHitBatEvents, [&](int, Transform*) { order.push_back("after"); });
    subs.Add(ScoreBonus::OnBonusScore,
             [&](int amount) { order.push_back("bonus " + std::to_string(amount)); });
    // Recorded next to the bonus, so that a normal point paid instead of it, or on top of it,
    // would change the list.
    subs.Add(ScoreBonus::OnNormalScore,
             [&](int amount) { order.push_back("normal " + std::to_string(amount)); });
    // The counter test drops velocity changes from before the first hit, such as the serve. The
    // size test stops after one trail entry: with "ground", "after" and the bonus in the list the
    // size is 3, the trail makes it 4, and further changes are left out. A change raised before
    // the bonus would take an earlier place and fail the comparison.
    subs.Add(Ball::OnVelocityChange, [&] {
        if (ball()->whackComboCounter() == 1 && order.size() < 4)
            order.push_back(ball()->Trails[0]->activeSelf() ? "trail0" : "no trail");
    });
    Load();
    Tap();
    ASSERT_TRUE(RunUntil([&] { return ball()->whackComboCounter() == 1; }, 4));
    // Classified during OnHitBat; the bonus (not the normal point) paid at OnAfterHitBatEvents; then the
    // trail.
    EXPECT_EQ(order, (std::vector<std::string>{"ground", "after", "bonus 2", "trail0"}));
}

TEST_F(GamePellTest, NoLandingInTheFirstFifthOfASecondThenLandsOnce) {
    Load();
    Tap(); // serve
    Frames(5);
    int landed = 0;
    EventSubscriptions subs;
    subs.Add(IsLanding::OnPlayerLanded, [&] { ++landed; });
    Input::Tap(LowerTap);
    ASSERT_TRUE(RunUntil([&] { return BodyState("jump"); }, 0.1f));
    // Adds up 1/60 s for each frame from the jump state to the land state, so 0.2 s is about 12
    // frames. The limit of 3 s ends the loop for a player who never lands, and EXPECT_LT then
    // reports it.
    float airborne = 0;
    while (!BodyState("land") && airborne < 3) {
        Frames(1);
        airborne += 1.0f / 60;
    }
    EXPECT_GE(airborne, 0.2f);
    EXPECT_LT(airborne, 3);
    ASSERT_TRUE(RunUntil([&] { return landed == 1; }, 1));
    EXPECT_TRUE(player()->IsOnGround());
    // Another 30 frames on the ground give a repeated landing event the time to show up.
    Frames(30);
    EXPECT_EQ(landed, 1);
}

TEST_F(GamePellTest, JumpDuringAGroundSwingCancelsItsFinish) {
    Load();
    Tap(); // serve; the ball comes down into the swing area
    ASSERT_TRUE(RunUntil([&] { return BodyState("whack_ground"); }, 4));
    Input::Tap(LowerTap);
    Frames(1);
    // The flag is static, so it has to come down again after the swing it was raised for. The jump
    // raises it, and once the bat has left bat_whack it is false without WhackFinished having been
    // set.
    EXPECT_TRUE(CanJump::IgnoreWhackFinish);
    ASSERT_TRUE(RunUntil([&] { return !BatState("bat_whack"); }, 1));
    EXPECT_FALSE(CanJump::IgnoreWhackFinish);
    EXPECT_FALSE(player()->animator()->IsTriggerSet(Player::Trigger::WhackFinished));
}

TEST_F(GamePellTest, GameOverWithoutRecordEndsTheLevelOnceOnTheGameOverPanel) {
    Load();
    int ends = 0, misses = 0;
    EventSubscriptions subs;
    subs.Add(Player::OnBeforeLevelEnd, [&] { ++ends; });
    subs.Add(Player::OnMiss, [&] { ++misses; });
    GameObject* playerObj = player()->gameObject();
    // Fetched before the game over, since afterwards there is no Player left in the scene to reach
    // the panel through.
    GameOverParent* panel = player()->GameOverParent;
    ASSERT_NE(panel, nullptr);
    Score::OnGameOver.Raise(3, false);
    // The miss is expected within Raise() itself, before a frame has run; the end of the level
    // gets 30 frames.
    EXPECT_EQ(misses, 1);
    Frames(30);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(panel->GameOver->activeInHierarchy());
    EXPECT_EQ(world->FindObjectOfType<Player>(), nullptr);
    (void)playerObj;
}

TEST_F(GamePellTest, GameOverWithRecordKeepsThePlayerInTheWonState) {
    Load();
    int ends = 0, misses = 0;
    EventSubscriptions subs;
    subs.Add(Player::OnBeforeLevelEnd, [&] { ++ends; });
    subs.Add(Player::OnMiss, [&] { ++misses; });
    Score::OnGameOver.Raise(30, true);
    Frames(60);
    // With the record flag the game over is no miss, and the player has to outlive the end of the
    // level to show the win screen.
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(ends, 1);
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(player()->IsState(Player::State::Won));
    ASSERT_NE(player()->WinScreenHandler, nullptr);
    EXPECT_TRUE(player()->WinScreenHandler->_showingWinScreen);
}

TEST_F(GamePellTest, ACompletedMissionFadesToTheHomeScreenInstead) {
    Load();
    player()->MissionCompletedHandler(nullptr); // as on MissionListener::OnMissionEvent
    SceneLoader* loader = player()->SceneLoader;
    ASSERT_NE(loader, nullptr);
    // The same arguments lead to the game over panel in the test without a record, so the
    // completed mission alone makes the difference here.
    Score::OnGameOver.Raise(3, false);
    Frames(2);
    EXPECT_FLOAT_EQ(loader->fadeOutTime, 1);
    EXPECT_EQ(loader->_sceneName, "splash");
    EXPECT_FALSE(player()->GameOverParent->GameOver->activeInHierarchy());
}

TEST_F(GamePellTest, TwoPlayerTapsSplitAtHalfTheScreenHeight) {
    Player::IsSinglePlayer = false; // player one serves at 0-0
    Load();
    Counts n;
    struct Case {
        float y;
        int serves;
    } cases[] = {{960, 0}, {1900, 0}, {959, 1}};
    for (const Case& c : cases) {
        Tap({540, c.y});
        EXPECT_EQ(n.serves, c.serves) << "screen y " << c.y;
    }
}

TEST_F(GamePellTest, APlayerTwoObjectInASinglePlayerSceneTakesNoPart) {
    Load();
    Player* two = nullptr;
    world->Build([&] {
        GameObject* obj = world->Instantiate(world->FindTemplate("PlayerOne"), Vector3{-2, -3.6f, 0});
        two = obj->GetComponent<Player>();
        // Changed inside Build(), before a frame runs with the new object, so that it is player
        // two from its first frame on.
        two->IsPlayerOne = false;
        two->Ball = ball();
    });
    Frames(2);
    EXPECT_FALSE(two->gameObject()->activeSelf());
    Counts n;
    Tap();
    // Two serves here would mean that the second player also answered the tap.
    EXPECT_EQ(n.serves, 1);
}

// Starts from an empty settings store, because the stored points decide who serves and a score
// left by another test would change that.
class PlayerTurnTest : public TestWorld {
  public:
    PlayerTurnTest() { SettingsStore::DeleteAll(); }
};

TEST_F(PlayerTurnTest, ServerFollowsTheTwoPlayerPoints) {
    Player::IsSinglePlayer = false;
    Player* one = MakePlayer(*world, {0, 0}, "one");
    Player* two = MakePlayer(*world, {0, 2}, "two");
    two->IsPlayerOne = false;
    struct Case {
        int p1, p2;
        bool playerOneServes;
    } cases[] = {{0, 0, true}, {1, 1, true}, {2, 0, true}, {1, 0, false}, {2, 1, false}};
    for (const Case& c : cases) {
        SettingsStore::SetInt(Score::PlayerOneScoreKey, c.p1);
        SettingsStore::SetInt(Score::PlayerTwoScoreKey, c.p2);
        EXPECT_EQ(one->IsPlayerServing(), c.playerOneServes) << c.p1 << "-" << c.p2;
        EXPECT_EQ(two->IsPlayerServing(), !c.playerOneServes) << c.p1 << "-" << c.p2;
    }
}

TEST_F(PlayerTurnTest, ATapOutOfTurnDoesNothingAndTheTurnPassesAtEveryHit) {
    Player::IsSinglePlayer = false;
    SettingsStore::SetInt(Score::PlayerOneScoreKey, 1); // 1-0: player two serves
    BallRig rig = MakeBall(*world);
    Player* one = MakePlayer(*world, {0, 0}, "one");
    Player* two = MakePlayer(*world, {0, 2}, "two");
    two->IsPlayerOne = false;
    // Each player needs the link to the other, as the turn is handed over through it after a hit.
    one->OtherPlayer = two;
    two->OtherPlayer = one;
    one->Ball = two->Ball = rig.ball;
    Counts n;
    Frames(1);
    EXPECT_FALSE(one->isTurn());
    EXPECT_TRUE(two->isTurn());
    EXPECT_TRUE(log.Contains("Ending Turn, Player: 1 startOtherPlayerTurn: False"));
    one->Jump();
    EXPECT_EQ(n.serves, 0);
    two->Jump();
    EXPECT_EQ(n.serves, 1);
    // Called directly in place of a real contact. The player passed in is the one who hit, so the
    // turn goes from two to one.
    rig.ball->CollideWithBat(two);
    EXPECT_FALSE(two->isTurn());
    EXPECT_TRUE(one->isTurn());
    EXPECT_TRUE(log.Contains("StartTurn: one"));
    // Two-player games have no level end here.
    int misses = 0;
    EventSubscriptions subs;
    subs.Add(Player::OnMiss, [&] { ++misses; });
    Score::OnGameOver.Raise(1, false);
    Frames(2);
    EXPECT_EQ(misses, 0);
    EXPECT_FALSE(one->didEndLevel());
}
