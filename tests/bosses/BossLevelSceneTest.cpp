// A whole boss level in the real game scene: the keys the boss screen writes, the normal wall exploded
// through its own exploder, the boss's arrival, the zoom-in, the new serve, the defeat and the way back to
// the boss screen.
#include "bosses/BossLevel.h"
#include "bosses/BossScreenState.h"
#include "bosses/BossType.h"
#include "bosses/DefeatedBosses.h"
#include "camera/CameraZoomV2.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/SettingsStore.h"
#include "rally/Ball.h"
#include "rally/InputHandler.h"
#include "rally/Player.h"
#include "revive/PowerUps.h"
#include "scenes/BossChallengeScene.h"
#include "scenes/GamePellScene.h"
#include "scoring/Score.h"
#include "support/TestWorld.h"
#include "wall/Wall.h"
#include "wall/WallExploder.h"

#include <functional>
#include <string>
#include <vector>

namespace {
class BossLevelSceneTest : public TestWorld {
  public:
    BossLevelSceneTest() {
        SettingsStore::DeleteAll();
        SceneManager::RegisterScene("game_pell", BuildGamePell);
        SceneManager::RegisterScene("boss_challenge", BuildBossChallengeScene);
    }

    void LoadBossLevel(const std::string& boss) {
        SettingsStore::SetInt(BossLevel::IsBossLevelKey, 1);
        SettingsStore::SetString(BossLevel::NextBossKey, boss);
        ASSERT_TRUE(world->LoadSceneNow("game_pell"));
        Frames(2);
    }
    // The wall in play (the normal one or a boss) exploded by its own exploder, as a smash into it does.
    void ExplodeActiveWall() {
        WallExploder* exploder = world->FindObjectOfType<WallExploder>();
        ASSERT_NE(exploder, nullptr);
        exploder->EnableExploding();
        exploder->PrepareToExplode();
        Ball* ball = world->FindObjectOfType<Ball>();
        exploder->Explode(ball ? ball->BallCollider : nullptr);
    }
    Ball* ActiveBall() const { return world->FindObjectOfType<Ball>(); }
};
} // namespace

TEST_F(BossLevelSceneTest, ASingleBossLevelFromTheWallToTheBossScreen) {
    LoadBossLevel("ZigZag");
    EXPECT_TRUE(log.Contains("BossLevel: SingleBoss[ZigZag] , ImpMode[False]"));
    std::vector<std::string> seen;
    GameObject* newBall = nullptr;
    BossLevel::OnActivateBoss.Subscribe([&](GameObject* b) { seen.push_back("boss " + b->name); });
    BossLevel::OnZoomIn.Subscribe([&] { seen.push_back("zoom in"); });
    BossLevel::OnNewBall.Subscribe([&](GameObject* b) {
        seen.push_back("new ball");
        newBall = b;
    });
    InputHandler* input = world->FindObjectOfType<InputHandler>();

    Input::Tap({540, 500});
    Frames(60);
    GameObject* normalWall = world->FindObjectOfType<Wall>()->gameObject();
    ExplodeActiveWall();
    EXPECT_FALSE(normalWall->activeSelf()) << "the normal wall is removed";
    bool readPressesDuringZoom = true;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!seen.empty() && seen.back() == "zoom in") readPressesDuringZoom = input->ReadPresses;
            return newBall != nullptr;
        },
        10));
    EXPECT_EQ(seen, (std::vector<std::string>{"boss BossZigZag", "zoom in", "new ball"}));
    EXPECT_FALSE(readPressesDuringZoom);
    EXPECT_TRUE(input->ReadPresses);
    Frames(2);
    // The camera and the character take the new ball.
    EXPECT_EQ(world->FindObjectOfType<CameraZoomV2>()->BallObj, newBall);
    EXPECT_EQ(world->FindObjectOfType<Player>()->Ball->gameObject(), newBall);
    EXPECT_TRUE(world->FindObjectOfType<Player>()->shouldServe());

    // The boss's wall is the one in play now; its explosion completes the level and destroys the boss.
    Wall* bossWall = world->FindObjectOfType<Wall>();
    ASSERT_NE(bossWall, nullptr);
    EXPECT_NE(bossWall->gameObject(), normalWall);
    int extraLifeBefore = SettingsStore::GetInt(PowerUps::Key(PowerUps::Type::ExtraLife));
    EXPECT_EQ(extraLifeBefore, 0);
    ExplodeActiveWall();
    EXPECT_EQ(SettingsStore::GetInt("BossDefeatedZigZag"), 1);
    EXPECT_EQ(SettingsStore::GetInt(PowerUps::Key(PowerUps::Type::ExtraLife)), 1) << "the boss's reward";
    std::vector<std::string> screen;
    BossScreenState::OnStateChange.Subscribe([&](BossScreenState::State state, Boss boss, bool) {
        screen.push_back(ToString(state) + " " + ToString(boss));
    });
    ASSERT_TRUE(RunUntil([&] { return world->activeSceneName() == "boss_challenge"; }, 8));
    Frames(2);
    EXPECT_EQ(screen, std::vector<std::string>{"Complete ZigZag"})
        << "the victory carried to the boss screen";
}

TEST_F(BossLevelSceneTest, AMissInABossLevelEndsTheGameOnceWithScoreZeroAndNoRecord) {
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 3);
    LoadBossLevel("Portals");
    std::vector<std::pair<int, bool>> gameOvers;
    Score::OnGameOver.Subscribe([&](int score, bool didWin) { gameOvers.push_back({score, didWin}); });
    // Points from the fight against the normal wall, above the old record.
    world->FindObjectOfType<Score>()->AddNormalScore(10);
    Input::Tap({540, 500});
    ASSERT_TRUE(RunUntil([&] { return !gameOvers.empty(); }, 30))
        << "the untouched serve falls into the miss zone";
    Frames(30);
    EXPECT_EQ(gameOvers, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_EQ(SettingsStore::GetInt(Score::AllTimeHighScoreKey), 3);
    EXPECT_EQ(SettingsStore::GetString(Score::DailyDateKey), "");
}
