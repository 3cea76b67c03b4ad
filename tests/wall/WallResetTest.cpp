// The wall going back to its start line when it explodes: its body and its animation, as the wall's own
// builder makes them, exploded by a real ball flying into it after a bottom smash (which the bonus texts
// detect).
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/SmashTestScene.h"

#include <string_view>

namespace {

class WallReset : public SmashTestScene {
  protected:
    int explosions = 0;

    void SetUp() override {
        Options o;
        o.wall = DefaultWall();
        o.wall.timeInMin = 0.2f;
        o.wall.forwardSpeed = 0.2f;
        BuildScene(o);
        _subs.Add(WallExploder::OnExplode, [this] { ++explosions; });
    }
    bool WallState(std::string_view state) const {
        return wall.object->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    EventSubscriptions _subs;
};

TEST_F(WallReset, AnExplosionPutsTheWallBackAndPlaysItsRiseBeforeItAdvancesAgain) {
    MakeWallExplodable();
    Frames(1);
    ASSERT_TRUE(WallState("explodable"));
    auto* body = wall.object->GetComponent<Rigidbody2D>();
    const float y = body->position().y;
    ASSERT_LT(WallX(), 6.0f);

    Hit(HitKind::JumpFromAbove);
    ASSERT_TRUE(RunUntil([&] { return explosions == 1; }, 3)) << "the ball reaches the wall";
    EXPECT_FLOAT_EQ(WallX(), 6.0f) << "back at the start line";
    EXPECT_FLOAT_EQ(body->position().y, y) << "on its own ground line";
    Frames(1);
    EXPECT_TRUE(WallState("resetting")) << "the new wall rises instead of pulsing on as explodable";

    RunFor(0.5f);
    EXPECT_TRUE(WallState("advancing"));
    EXPECT_LT(WallX(), 6.0f) << "and comes on again";
}

} // namespace
