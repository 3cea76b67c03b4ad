// Which face the wall shows at each point of its way, and the position it publishes: the wall's own
// builder with five faces, standing between its start line (x 6) and its near limit (x 4).
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SmashTestScene.h"
#include "wall/WallFaceChanger.h"

#include <vector>

namespace {

class WallFaceByPosition : public SmashTestScene {
  protected:
    std::vector<float> positions;

    void SetUp() override {
        Options o;
        o.wall = DefaultWall();
        o.withBonusTexts = false;
        BuildScene(o);
        _subs.Add(WallFaceChanger::OnNormalizedWallPositionChange,
                  [this](float p) { positions.push_back(p); });
    }
    // Puts the wall (standing still: no hit yet) at `x` for one physics step.
    void StandAt(float x) {
        auto* body = wall.object->GetComponent<Rigidbody2D>();
        body->SetPosition({x, body->position().y});
        world->Frame(0.02f);
    }
    // The index of the one face shown; -1 when none or several are.
    int ShownFace() const {
        int shown = -1;
        const auto& faces = wall.faceChanger->faces();
        for (int i = 0; i < int(faces.size()); ++i) {
            if (!faces[size_t(i)]->enabled()) continue;
            if (shown != -1) return -1;
            shown = i;
        }
        return shown;
    }
    EventSubscriptions _subs;
};

// With five faces the index is the position times four, rounded up: each face holds until the wall has come
// all the way to the next quarter mark, and the worn-out face shows only at the near limit.
TEST_F(WallFaceByPosition, EachPositionShowsTheFaceOfItsQuarterRoundedUp) {
    ASSERT_EQ(wall.faceChanger->faces().size(), 5u);
    ASSERT_FALSE(wall.wall->shouldMove());
    struct Case {
        float x;        // the wall's x
        float position; // published: 1 at the start line, 0 at the near limit
        int face;       // 4 is the fresh face, 0 the worn-out one
    };
    // Visited out of order, so that each case also switches away from a different face. At 6.5, behind the
    // start line, the last face stays: the index never runs past the end.
    const Case cases[] = {
        {6.0f, 1.0f, 4},   {5.8f, 0.9f, 4},   {5.52f, 0.76f, 4}, {5.48f, 0.74f, 3}, {5.0f, 0.5f, 2},
        {4.6f, 0.3f, 2},   {4.4f, 0.2f, 1},   {4.1f, 0.05f, 1},  {4.0f, 0.0f, 0},   {3.98f, -0.01f, 0},
        {5.02f, 0.51f, 3}, {4.02f, 0.01f, 1}, {6.5f, 1.25f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        StandAt(c.x);
        ASSERT_FALSE(positions.empty());
        EXPECT_NEAR(positions.back(), c.position, 1e-4f);
        EXPECT_EQ(ShownFace(), c.face);
        EXPECT_EQ(wall.faceChanger->prevFace(), c.face);
    }
}

} // namespace
