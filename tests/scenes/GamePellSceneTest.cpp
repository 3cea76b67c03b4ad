// The game scene as a person sees it: as the served and hit ball nears the wall, the picture shows the
// character, the ball in flight and the wall.
#include "scenes/GamePellScene.h"
#include "bosses/BossType.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "scenes/FieldBuilder.h"
#include "support/TestWorld.h"
#include "wall/Wall.h"

#include <set>
#include <string>

namespace {
class GamePellSceneTest : public TestWorld {
  public:
    GamePellSceneTest() {
        SettingsStore::DeleteAll();
        SceneManager::RegisterScene("game_pell", BuildGamePell);
    }

    static bool OnScreen(Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return s.x >= 0 && s.x < Screen::width() && s.y >= 0 && s.y < Screen::height();
    }
};
} // namespace

TEST_F(GamePellSceneTest, AsTheHitBallNearsTheWallThePictureShowsTheCharacterTheBallAndTheWall) {
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Frames(30);
    Input::Tap({540, 500});

    Ball* ball = world->FindObjectOfType<Ball>();
    Player* player = world->FindObjectOfType<Player>();
    Wall* wall = world->FindObjectOfType<Wall>();
    ASSERT_TRUE(ball && player && wall);
    // The first hit's flight, until the ball is about to reach the wall (the camera's widest view).
    bool nearWall = false;
    for (int f = 0; f < 60 * 8 && !nearWall; ++f) {
        Frames(1);
        nearWall = ball->whackComboCounter() >= 1 && ball->GetComponent<Rigidbody2D>()->velocity().x > 0 &&
                   ball->transform().position().x > wall->transform().position().x - 2.5f;
    }
    ASSERT_TRUE(nearWall);
    EXPECT_GT(std::abs(ball->GetComponent<Rigidbody2D>()->velocity().x), 5); // in flight
    EXPECT_TRUE(OnScreen(player->transform().position()));
    EXPECT_TRUE(OnScreen(ball->transform().position()));
    EXPECT_TRUE(OnScreen(wall->transform().position() - Vector3{0.5f, 0, 0})); // at least its front

    auto renderer = Renderer::CreateOffscreen(Screen::width(), Screen::height());
    ASSERT_NE(renderer, nullptr);
    renderer->Draw(*world);
    // The ball's centre is drawn in the ball's own light colours, not in the sky's blue.
    Vector3 s = Camera::main()->WorldToScreenPoint(ball->transform().position());
    Color c = renderer->PixelAt(int(s.x), Screen::height() - 1 - int(s.y));
    EXPECT_GT(c.r, 0.7f);
    EXPECT_GT(c.g, 0.7f);
}

TEST_F(GamePellSceneTest, ServedBallRalliesOffTheWallAndBackToTheCharacter) {
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    int wallHits = 0;
    Frames(30);
    Input::Tap({540, 500});
    Ball* ball = world->FindObjectOfType<Ball>();
    float minX = 1e9f, maxX = -1e9f;
    for (int f = 0; f < 60 * 8 && ball->whackComboCounter() < 2; ++f) {
        Frames(1);
        float x = ball->transform().position().x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        if (ball->GetComponent<Rigidbody2D>()->velocity().x < 0 && maxX > 5) wallHits = 1;
    }
    EXPECT_EQ(wallHits, 1);
    // The character returns a low ball by itself: the second hit needs no tap.
    EXPECT_EQ(ball->whackComboCounter(), 2);
}

TEST_F(GamePellSceneTest, OnItsWayToTheWallTheBallBringsTheWholeWallIntoViewWhereverItStands) {
    // A metre before the ball reaches the wall, the whole wall is in the picture with room to spare, and
    // so is the character: at the start line on the first flight, and at the near limit later on.
    struct Case {
        const char* what;
        float wallX;
        bool afterAWallHit;
    };
    for (Case c : {Case{"start line", FieldLayout::WallStartX, false},
                   Case{"near limit", FieldLayout::WallMinX, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(world->LoadSceneNow("game_pell"));
        Frames(30);
        Input::Tap({540, 500});
        Ball* ball = world->FindObjectOfType<Ball>();
        Rigidbody2D* body = ball->GetComponent<Rigidbody2D>();
        Wall* wall = world->FindObjectOfType<Wall>();
        bool hit = false;
        for (int f = 0; f < 60 * 8 && !hit; ++f, Frames(1))
            hit = ball->whackComboCounter() >= 1;
        ASSERT_TRUE(hit);
        if (c.afterAWallHit) {
            bool back = false;
            for (int f = 0; f < 60 * 8 && !back; ++f, Frames(1))
                back = body->velocity().x < 0;
            ASSERT_TRUE(back);
        }
        wall->GetComponent<Rigidbody2D>()->SetPosition({c.wallX, wall->transform().position().y});
        constexpr float HalfWidth = 0.6f, Margin = 0.5f;
        body->SetPosition({c.wallX - HalfWidth - FieldLayout::BallRadius - 1, 0});
        body->SetVelocity({12, 0});
        Frames(2);
        Vector3 w = wall->transform().position();
        float x = body->position().x;
        EXPECT_TRUE(OnScreen({x, 0, 0}));
        EXPECT_TRUE(OnScreen({w.x + HalfWidth + Margin, FieldLayout::GroundTop + 0.1f, 0}))
            << "wall at " << w.x;
        EXPECT_TRUE(OnScreen({w.x - HalfWidth, FieldLayout::CeilingBottom - 0.1f, 0}));
        EXPECT_TRUE(OnScreen(world->FindObjectOfType<Player>()->transform().position()));
    }
}

// The animation controllers are made once and shared by later loads: still, every boss runs its own, and a
// boss's taller wall rises by its own height, not by the ordinary wall's, load after load.
TEST_F(GamePellSceneTest, EveryBossAndEachWallHeightKeepTheirOwnControllerAcrossLoads) {
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        ASSERT_TRUE(world->LoadSceneNow("game_pell"));
        std::set<std::string> bosses;
        for (BossType* b : world->FindObjectsOfType<BossType>(true)) {
            auto* animator = b->GetComponent<Animator>();
            ASSERT_NE(animator, nullptr);
            EXPECT_EQ(animator->controller()->name(), "boss_" + ToString(b->Boss));
            bosses.insert(animator->controller()->name());
        }
        EXPECT_EQ(bosses.size(), EnumValues<Boss>().size());
        std::set<const AnimatorController*> walls;
        for (Animator* a : world->FindObjectsOfType<Animator>(true))
            if (a->controller()->name() == "wall") walls.insert(a->controller().get());
        EXPECT_EQ(walls.size(), 2u); // the ordinary wall and the bosses' taller one
    }
}
