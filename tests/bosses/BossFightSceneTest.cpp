// Each boss's fight in the real game scene: the boss brought in by the normal wall's explosion, the new
// serve against it, and the mechanic at work on the real ball.
#include "bosses/BallHitPredictor.h"
#include "bosses/Blackout.h"
#include "bosses/BossLevel.h"
#include "bosses/Canon.h"
#include "bosses/Cerberus.h"
#include "bosses/Flipper.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/store/SettingsStore.h"
#include "rally/Ball.h"
#include "rally/BallHitWall.h"
#include "rally/InputHandler.h"
#include "rally/Player.h"
#include "revive/PowerUps.h"
#include "scenes/BossChallengeScene.h"
#include "scenes/GamePellScene.h"
#include "support/TestWorld.h"
#include "wall/Wall.h"
#include "wall/WallDestroyer.h"
#include "wall/WallExploder.h"

#include <cmath>
#include <functional>
#include <string>

namespace {
// Sets up fights for the tests: FightBoss brings a boss in and returns the ball of the serve
// against it, SendAtBoss puts that ball on a straight path to the boss, and ExplodeActiveWall
// smashes whichever wall is in play, the normal one or a boss.
class BossFightSceneTest : public TestWorld {
  public:
    // The store is emptied first because boss level, impossible mode and defeats are all kept in
    // it; a value left by another test would change the level or the result. The boss_challenge
    // scene is needed because a won level ends there.
    BossFightSceneTest() {
        SettingsStore::DeleteAll();
        SceneManager::RegisterScene("game_pell", BuildGamePell);
        SceneManager::RegisterScene("boss_challenge", BuildBossChallengeScene);
    }

    // Loads a level against `boss` and brings the boss in through the normal wall's own explosion; returns
    // the ball of the serve against it.
    GameObject* FightBoss(const std::string& boss) {
        // Both keys must be set before the load, as the level is set up from them.
        SettingsStore::SetInt(BossLevel::IsBossLevelKey, 1);
        SettingsStore::SetString(BossLevel::NextBossKey, boss);
        if (!world->LoadSceneNow("game_pell")) return nullptr;
        Frames(2);
        GameObject* newBall = nullptr;
        // The handler writes to a local variable, so it is unsubscribed before this function
        // returns. If no new ball comes within 10 s the result is null, and callers check for that
        // before they use it.
        auto handle = BossLevel::OnNewBall.Subscribe([&](GameObject* b) { newBall = b; });
        Input::Tap({540, 500});
        Frames(60);
        ExplodeActiveWall();
        RunUntil([&] { return newBall != nullptr; }, 10);
        BossLevel::OnNewBall.Unsubscribe(handle);
        Frames(2);
        return newBall;
    }
    // Serves the ball and sends it at the boss's face at height `y`, as a hit would.
    void SendAtBoss(GameObject* ball, float y, Vector2 velocity = {15, 0}) {
        // The tap serves first, and then the flight is overridden. Without gravity the ball keeps
        // its height and meets the boss at `y`. It starts 3 units before the face, so at 15 units
        // a second it arrives after about 0.2 s.
        Input::Tap({540, 500});
        Frames(3);
        auto* body = ball->GetComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetPosition({BossFront() - 3, y});
        ball->GetComponent<Ball>()->SetVelocity(velocity);
    }
    // The face lies 0.8 to the left of the wall's centre: for a wall at x = 4 it is at 3.2, and
    // SendAtBoss would start the ball at 0.2. The result follows whichever wall is found at the
    // time of the call.
    float BossFront() const { return world->FindObjectOfType<Wall>()->transform().position().x - 0.8f; }
    // Takes the exploder through its steps in order: enabled, prepared, then exploded. The
    // explosion is given the ball's collider, or null when there is no ball. A failed assertion
    // leaves only this helper, and the calling test goes on.
    void ExplodeActiveWall() {
        WallExploder* exploder = world->FindObjectOfType<WallExploder>();
        ASSERT_NE(exploder, nullptr);
        exploder->EnableExploding();
        exploder->PrepareToExplode();
        Ball* ball = world->FindObjectOfType<Ball>();
        exploder->Explode(ball ? ball->BallCollider : nullptr);
    }
};
} // namespace

TEST_F(BossFightSceneTest, TheVoidFightsInTheDarkWithTheBallAndTheCharacterInSight) {
    GameObject* ball = FightBoss("Blackout");
    ASSERT_NE(ball, nullptr);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // A mask of ~0 has every bit set and draws all layers, so any other value means that something
    // is hidden.
    EXPECT_NE(camera->cullingMask, ~0) << "the dark layers since the boss's intro";
    // What a person must see is drawn: the ball's picture and trails, and the character's parts.
    for (SpriteRenderer* r : ball->GetComponentsInChildren<SpriteRenderer>(true))
        EXPECT_TRUE(camera->IsLayerVisible(r->gameObject()->layer)) << r->gameObject()->name;
    Player* player = world->FindObjectOfType<Player>();
    for (SpriteRenderer* r : player->GetComponentsInChildren<SpriteRenderer>(true))
        EXPECT_TRUE(camera->IsLayerVisible(r->gameObject()->layer)) << r->gameObject()->name;
    GameObject* background = world->Find("Background");
    ASSERT_NE(background, nullptr);
    // The counterpart to the checks above: the ball and the character are in sight while the
    // scenery is not, so the dark really hides something.
    EXPECT_FALSE(camera->IsLayerVisible(background->layer));
    GameObject* eyes = world->Find("VoidEyes");
    ASSERT_NE(eyes, nullptr);
    EXPECT_TRUE(camera->IsLayerVisible(eyes->layer)) << "the void's eyes shine in the dark";

    Input::Tap({540, 500}); // the serve fades the character out
    RunFor(2);
    auto* head = player->gameObject()->GetComponentInChildren<SpriteRenderer>();
    EXPECT_LT(head->color.a, 0.05f);

    // One explosion must undo both effects, the dark and the faded character, and a single frame
    // later at that.
    ExplodeActiveWall();
    Frames(1);
    EXPECT_EQ(camera->cullingMask, ~0) << "light again";
    EXPECT_FLOAT_EQ(head->color.a, 1);
}

TEST_F(BossFightSceneTest, TheLasersHoldTheStickyBallAndFireItBack) {
    GameObject* ball = FightBoss("Cannon");
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->GetComponent<Ball>()->IsSticky) << "the new ball is made sticky for this fight";
    // Counting starts after FightBoss has returned, so nothing from the boss's intro is included.
    int holds = 0, shots = 0;
    Canon::OnHoldBall.Subscribe([&] { ++holds; });
    Canon::OnShootBall.Subscribe([&] { ++shots; });
    SendAtBoss(ball, -1);
    ASSERT_TRUE(RunUntil([&] { return holds == 1; }, 2));
    auto* body = ball->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->velocity(), (Vector2{0, 0}));
    ASSERT_TRUE(RunUntil([&] { return shots == 1; }, 3));
    Vector2 v = body->velocity();
    EXPECT_LT(v.x, 0) << "back at the player";
    // The speed is measured over both axes because the shot may go up or down; only its direction
    // to the left is fixed.
    EXPECT_GT(std::hypot(v.x, v.y), 5);
}

TEST_F(BossFightSceneTest, TheHungerSwallowsTheBallAndSpitsItBackLevel) {
    GameObject* ball = FightBoss("Hungry");
    ASSERT_NE(ball, nullptr);
    int spits = 0;
    // The spit is announced by the same event as the cannon's shot.
    Canon::OnShootBall.Subscribe([&] { ++spits; });
    SendAtBoss(ball, 0);
    auto* picture = ball->GetComponent<SpriteRenderer>();
    // The swallowed ball still exists: only its picture is switched off, and the spit must switch
    // it on again.
    ASSERT_TRUE(RunUntil([&] { return !picture->enabled(); }, 2)) << "swallowed";
    ASSERT_TRUE(RunUntil([&] { return spits == 1; }, 3));
    EXPECT_TRUE(picture->enabled());
    Vector2 v = ball->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_LT(v.x, 0);
    // Exactly 0, not merely close to it: the ball leaves level.
    EXPECT_EQ(v.y, 0);
}

// A held ball hangs exactly where it struck until it is fired, whatever pushes on it: low on the boss,
// in the push of the field under the ceiling, and just under the ceiling.
TEST_F(BossFightSceneTest, TheCatchingBossesHoldTheBallStillAtEveryHeight) {
    for (const char* boss : {"Cannon", "Hungry"}) {
        for (float y : {-3.0f, 1.0f, 4.2f}) {
            SCOPED_TRACE(std::string(boss) + " at y " + std::to_string(y));
            // Each of the six rounds, two bosses at three heights, loads the level again and gets
            // a ball of its own.
            GameObject* ball = FightBoss(boss);
            ASSERT_NE(ball, nullptr);
            int shots = 0;
            auto shot = Canon::OnShootBall.Subscribe([&] { ++shots; });
            SendAtBoss(ball, y);
            auto* sticky = ball->GetComponent<Ball>();
            ASSERT_TRUE(RunUntil([&] { return sticky->frozen(); }, 2));
            auto* body = ball->GetComponent<Rigidbody2D>();
            // Compared exactly in every frame below, so even a slight drift under gravity or the
            // force field fails the test.
            const Vector2 heldAt = body->position();
            EXPECT_NEAR(heldAt.y, y, 1.0f) << "caught near where it was sent";
            // The cannon holds at least 1.5 s and the hungry boss its spit delay.
            for (int frame = 0; frame < 60 && shots == 0; ++frame) {
                Frames(1);
                // The frame that brings the shot may already move the ball, so it is left out of
                // the comparison.
                if (shots) break;
                ASSERT_EQ(body->position(), heldAt) << "frame " << frame;
                ASSERT_EQ(body->velocity(), (Vector2{0, 0})) << "frame " << frame;
            }
            ASSERT_TRUE(RunUntil([&] { return shots == 1; }, 3));
            Frames(3);
            EXPECT_NE(body->position(), heldAt) << "released by the shot";
            // The counter belongs to this round, so its handler has to go before the next one
            // starts.
            Canon::OnShootBall.Unsubscribe(shot);
        }
    }
}

// The ball of the last serve strikes the cannon during the boss's intro and is destroyed by the new
// serve while held: the hold ends without a shot, and the new ball is held for the full time.
TEST_F(BossFightSceneTest, TheCannonDropsTheHoldOfTheBallTheIntroTakesAway) {
    // Sets the fight up by hand, since FightBoss returns only after the new serve and this test
    // has to act during the intro.
    SettingsStore::SetInt(BossLevel::IsBossLevelKey, 1);
    SettingsStore::SetString(BossLevel::NextBossKey, "Cannon");
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Frames(2);
    Input::Tap({540, 500});
    Frames(60);
    // Found before the explosion, while it is the ball in play. The new serve destroys it, so
    // neither it nor its body may be used after newBall is set.
    GameObject* oldBall = world->FindObjectOfType<Ball>()->gameObject();
    bool zooming = false;
    GameObject* newBall = nullptr;
    BossLevel::OnZoomIn.Subscribe([&] { zooming = true; });
    BossLevel::OnNewBall.Subscribe([&](GameObject* b) { newBall = b; });
    int holds = 0, shots = 0;
    Canon::OnHoldBall.Subscribe([&] { ++holds; });
    Canon::OnShootBall.Subscribe([&] { ++shots; });
    ExplodeActiveWall();
    ASSERT_TRUE(RunUntil([&] { return zooming; }, 10));
    ASSERT_TRUE(oldBall->activeInHierarchy());
    auto* oldBody = oldBall->GetComponent<Rigidbody2D>();
    oldBody->SetGravityScale(0);
    // Just 1 unit before the face, which takes about 0.07 s at 15 units a second, so that it
    // strikes before the new serve.
    oldBody->SetPosition({BossFront() - 1, 0});
    // The fight makes the new ball sticky; the old one has to be given that by hand for the cannon
    // to catch it.
    oldBall->GetComponent<Ball>()->IsSticky = true;
    oldBall->GetComponent<Ball>()->SetVelocity({15, 0});
    // Ends on whichever comes first, the catch or the new serve; the next line then insists on the
    // catch.
    ASSERT_TRUE(RunUntil([&] { return holds == 1 || newBall != nullptr; }, 2));
    ASSERT_EQ(holds, 1) << "caught before the new serve";
    ASSERT_TRUE(RunUntil([&] { return newBall != nullptr; }, 3));
    ASSERT_EQ(shots, 0) << "the serve came while the old ball was held";
    // Longer than the longest hold of 2.5 s, so a shot still pending from the old hold would come
    // out in this time.
    RunFor(3);
    EXPECT_EQ(shots, 0) << "nothing fired for the ball that was destroyed";

    SendAtBoss(newBall, 0);
    // The second hold, because the counter also includes the one that was dropped.
    ASSERT_TRUE(RunUntil([&] { return holds == 2; }, 2));
    const float caughtAt = Time::time();
    ASSERT_TRUE(RunUntil([&] { return shots == 1; }, 3));
    const float held = Time::time() - caughtAt;
    // The hold lasts between 1.5 and 2.5 s, with 0.05 s of slack at either end because time
    // advances in frames. A hold that carried on from the old ball's timing could fall short of
    // this.
    EXPECT_GE(held, 1.5f - 0.05f);
    EXPECT_LE(held, 2.5f + 0.05f);
    EXPECT_LT(newBall->GetComponent<Rigidbody2D>()->velocity().x, 0);
}

TEST_F(BossFightSceneTest, ThePortalsTakeTheNewBallFromOneGateToTheOther) {
    GameObject* ball = FightBoss("Portals");
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->GetComponent<BallHitPredictor>(), nullptr) << "the spare ball carries the predictor";
    std::vector<float> predicted;
    // Collects the x of each predicted hit. Earlier flights may add entries too, so the last one
    // is used.
    BallHitPredictor::OnPredictBallHitPortal.Subscribe([&](float x) { predicted.push_back(x); });
    auto* body = ball->GetComponent<Rigidbody2D>();
    // Serves and places the ball directly, because SendAtBoss would start it in front of the boss
    // and not before the lower gate.
    Input::Tap({540, 500});
    Frames(3);
    body->SetGravityScale(0);
    body->SetPosition({-4, -3.8f}); // on the lower gate's height, short of it
    ball->GetComponent<Ball>()->SetVelocity({12, 0});
    // No frame has run since the velocity was set, so the prediction must be made in that very
    // call.
    ASSERT_FALSE(predicted.empty());
    const float gateX = predicted.back();
    // The ball flies level at -3.8 without gravity, so a height above 0 means that it went through
    // the gates.
    ASSERT_TRUE(RunUntil([&] { return body->position().y > 0; }, 2)) << "taken to the upper gate";
    EXPECT_NEAR(body->position().x, gateX, 0.5f) << "at the gate's x";
    EXPECT_FLOAT_EQ(body->velocity().x, 12);
    EXPECT_NEAR(body->velocity().y, 0, 1) << "only the force field under the ceiling has pushed it since";
}

TEST_F(BossFightSceneTest, TheBenderAndTheFlipperChangeTheRallyAtEachBounceOffTheBoss) {
    {
        GameObject* ball = FightBoss("Curves");
        ASSERT_NE(ball, nullptr);
        auto* body = ball->GetComponent<Rigidbody2D>();
        SendAtBoss(ball, 0);
        // The ball is sent to the right, so a negative x velocity marks the bounce off the boss.
        ASSERT_TRUE(RunUntil([&] { return body->velocity().x < 0; }, 2));
        EXPECT_NE(body->gravityScale(), ball->GetComponent<Ball>()->GravityAfterServe) << "curved";
    }
    {
        GameObject* ball = FightBoss("Flipper");
        ASSERT_NE(ball, nullptr);
        auto* body = ball->GetComponent<Rigidbody2D>();
        Camera* camera = Camera::main();
        // Reads the angle without its sign, so a half turn either way counts as turned.
        auto turned = [&] { return std::fabs(camera->transform().eulerAngles().z) > 90; };
        // (The ball of the serve before the boss may have bounced off it already.)
        const bool wasTurned = turned();
        int bounces = 0;
        BallHitWall::OnBallHitWall.Subscribe([&](GameObject*) { ++bounces; });
        SendAtBoss(ball, 0);
        ASSERT_TRUE(RunUntil([&] { return body->velocity().x < 0; }, 2));
        ASSERT_EQ(bounces, 1);
        EXPECT_NE(turned(), wasTurned) << "each bounce turns the view";
        // If the view was turned before this bounce, the bounce has set it upright, and a second
        // one is needed to turn it again for the checks below.
        if (!turned()) {
            SendAtBoss(ball, 0);
            ASSERT_TRUE(RunUntil([&] { return turned(); }, 2));
        }
        // The view is turned, and a tap still lands where the finger is and still moves the character.
        Vector3 tapAt = camera->ScreenToWorldPoint({540, 500, 0});
        // From pixels to world and back must give the same point to within a hundredth of a pixel,
        // even with the view turned.
        Vector3 back = camera->WorldToScreenPoint(tapAt);
        EXPECT_NEAR(back.x, 540, 1e-2f);
        EXPECT_NEAR(back.y, 500, 1e-2f);
        EXPECT_GT(tapAt.y, camera->transform().position().y)
            << "the lower half of the screen is up in the world";
        int jumps = 0;
        Player::OnPlayerJump.Subscribe([&] { ++jumps; });
        std::vector<Vector3> touchedOnScreen;
        // Each touch is converted back to pixels at the moment it is reported, with the camera as
        // it stands then.
        InputHandler::DidTouchStart.Subscribe([&](Vector2 p) {
            touchedOnScreen.push_back(camera->WorldToScreenPoint({p.x, p.y, 0}));
        });
        // Allows up to five taps, half a second apart, and stops once the character has jumped;
        // the position checks use the first touch.
        for (int tries = 0; tries < 5 && jumps == 0; ++tries) {
            Input::Tap({540, 500});
            RunFor(0.5f);
        }
        ASSERT_FALSE(touchedOnScreen.empty());
        EXPECT_NEAR(touchedOnScreen[0].x, 540, 1e-2f) << "the world point is under the finger";
        EXPECT_NEAR(touchedOnScreen[0].y, 500, 1e-2f);
        EXPECT_EQ(jumps, 1) << "the tap still moves the character";
        ExplodeActiveWall();
        EXPECT_FLOAT_EQ(camera->transform().eulerAngles().z, 0) << "upright after the explosion";
    }
}

TEST_F(BossFightSceneTest, TheDogsTakeThreeSmashesAndTheFourthEndsTheLevel) {
    GameObject* ball = FightBoss("Cerberus");
    ASSERT_NE(ball, nullptr);
    int destroyed = 0;
    WallDestroyer::OnBossDestroyed.Subscribe([&](Boss) { ++destroyed; });
    auto* dogs = world->FindObjectOfType<Cerberus>();
    ASSERT_NE(dogs, nullptr);
    // Smashes 1 to 3 must leave the count at 0, and the fourth raises it to 1. The hits are read
    // after the third, while the dogs are still there.
    for (int smash = 1; smash <= 4; ++smash) {
        ExplodeActiveWall();
        RunFor(0.2f);
        EXPECT_EQ(destroyed, smash == 4 ? 1 : 0) << "smash " << smash;
        if (smash == 3) {
            EXPECT_EQ(dogs->hits(), 3); // the dogs go with the fourth
        }
    }
    // The store was emptied in the constructor, so this 1 comes from the fight just won.
    EXPECT_EQ(SettingsStore::GetInt("BossDefeatedCerberus"), 1);
    EXPECT_TRUE(RunUntil([&] { return world->activeSceneName() == "boss_challenge"; }, 8));
}

TEST_F(BossFightSceneTest, ImpossibleModeBringsEveryBossInOrderAndItsEndGrantsEveryPowerUp) {
    SettingsStore::SetInt(BossLevel::IsBossLevelKey, 1);
    // No next boss is named here: in this mode the level itself picks the order, which is checked
    // against the full list at the end.
    SettingsStore::SetInt(BossLevel::IsImpossibleModeKey, 1);
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Frames(2);
    std::vector<std::string> met;
    BossLevel::OnActivateBoss.Subscribe([&](GameObject* boss) { met.push_back(boss->name); });
    int newBalls = 0;
    BossLevel::OnNewBall.Subscribe([&](GameObject*) { ++newBalls; });
    Input::Tap({540, 500});
    Frames(60);
    // On entering a round, `newBalls` equals its number. Round 0 smashes the normal wall, and each
    // later round smashes the boss that the round before brought in.
    for (int boss = 0; boss < 8; ++boss) {
        SCOPED_TRACE("boss " + std::to_string(boss));
        // Smash the wall in play (the previous boss) until it gives way; the dogs take three smashes first.
        for (int smash = 0; smash < 4 && newBalls == boss; ++smash) {
            ExplodeActiveWall();
            // The dogs are the seventh boss, so they are the wall in play in round 7. Their first
            // three smashes wait just 0.5 s each, as no new ball is due, and the fourth waits up
            // to 10 s. In the other rounds the first smash waits the full time and the new ball
            // ends the loop.
            RunUntil([&] { return newBalls > boss; }, smash == 3 || boss != 7 ? 10 : 0.5f);
        }
        ASSERT_EQ(newBalls, boss + 1) << "boss " << boss;
    }
    EXPECT_EQ(met, (std::vector<std::string>{"BossZigZag", "BossBlackout", "BossPortals", "BossCurves",
                                             "BossHungry", "BossFlipper", "BossCerberus", "BossCannon"}));
    // Having met the last boss is not enough: the mode counts as beaten only once that boss is
    // smashed too.
    EXPECT_EQ(SettingsStore::GetInt("ImpossibleDefeated"), 0);
    ExplodeActiveWall(); // the lasers
    // Read with no frame in between, so the victory and its reward must be stored during the
    // explosion itself, not when the scene changes.
    EXPECT_EQ(SettingsStore::GetInt("ImpossibleDefeated"), 1);
    EXPECT_EQ(SettingsStore::GetInt(PowerUps::Key(PowerUps::Type::AllPowerUps)), 1);
    EXPECT_TRUE(RunUntil([&] { return world->activeSceneName() == "boss_challenge"; }, 8));
}
