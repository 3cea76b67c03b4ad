#pragma once
// The real game scene in the headless world, driven by taps through the input module.
#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/SettingsStore.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "scenes/GamePellScene.h"
#include "support/TestWorld.h"

#include <functional>
#include <string_view>

class GamePellTest : public TestWorld {
  public:
    // Screen points of the lower and upper half of the 1080 x 1920 screen.
    static constexpr Vector2 LowerTap{540, 500};
    static constexpr Vector2 UpperTap{540, 1500};

    GamePellTest() {
        SettingsStore::DeleteAll();
        SceneManager::RegisterScene("game_pell", BuildGamePell);
    }

    void Load() {
        ASSERT_TRUE(world->LoadSceneNow("game_pell"));
        Frames(1);
    }
    Player* player() const { return world->FindObjectOfType<Player>(); }
    Ball* ball() const { return world->FindObjectOfType<Ball>(); }
    Rigidbody2D* ballBody() const { return ball()->GetComponent<Rigidbody2D>(); }
    bool BodyState(std::string_view state) const {
        return player()->animator()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    bool BatState(std::string_view state) const {
        return player()->animator()->GetCurrentAnimatorStateInfo(1).IsName(state);
    }
    using TestWorld::Tap;
    // A tap on the lower half, where player one taps.
    void Tap() { TestWorld::Tap(LowerTap); }
};
