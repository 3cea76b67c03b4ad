#include "bosses/BossLevel.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/StaticReset.h"
#include "support/SmashTestScene.h"
#include "wall/WallFaceChanger.h"
#include "wall/WallFreeze.h"

#include <cmath>

namespace {

class WallMotion : public SmashTestScene {
  protected:
    std::vector<float> enableTimes;  // game time of each OnEnableExploder
    std::vector<float> arrivalTimes; // game time of each arrival at MinX

    void SetUp() override {
        Options o;
        o.wall = DefaultWall();
        o.withBonusTexts = false;
        BuildScene(o);
        _subs.Add(Wall::OnEnableExploder, [this] { enableTimes.push_back(Time::time()); });
    }

    // Runs until the wall arrives at MinX (its going-back flag rises); records when.
    void RunToMinX() {
        ASSERT_TRUE(RunUntil([&] { return wall.wall->goingBack(); }, 60)) << "the wall never reached MinX";
        arrivalTimes.push_back(Time::time());
    }
    void Explode() {
        wall.exploder->Explode(ballCollider);
        ASSERT_FALSE(wall.exploder->allowExplode());
    }
    EventSubscriptions _subs;
};

TEST_F(WallMotion, StandsStillUntilTheFirstHit) {
    float start = WallX();
    EXPECT_FLOAT_EQ(wall.wall->MaxX(), 6);
    RunFor(2);
    EXPECT_FLOAT_EQ(WallX(), start);
    EXPECT_FALSE(wall.wall->shouldMove());

    Hit(HitKind::Unclassified);
    Frames(1);
    EXPECT_LT(WallX(), start);
    EXPECT_TRUE(wall.wall->shouldMove());
}

TEST_F(WallMotion, StopsWithinOneStepPastMinXThenWaitsLongerAndAdvancesFasterEachTime) {
    Hit(HitKind::Unclassified);
    RunToMinX();
    // It may overshoot, by less than one step.
    EXPECT_LE(WallX(), 4.0f);
    EXPECT_GT(WallX(), 4.0f - 0.05f);
    float parked = WallX();
    RunFor(1);
    EXPECT_FLOAT_EQ(WallX(), parked) << "waits at MinX";
    EXPECT_FLOAT_EQ(wall.wall->TimeInMin, 3.0f);
    EXPECT_FLOAT_EQ(wall.wall->ForwardSpeed, 0.06f);

    ASSERT_TRUE(RunUntil([&] { return !enableTimes.empty(); }, 5));
    EXPECT_NEAR(enableTimes[0] - arrivalTimes[0], 3.0f, 0.05f) << "first wait: TimeInMin 2 x 1.5";
    EXPECT_TRUE(wall.exploder->allowExplode());

    // The explosion puts the wall back; the next advance uses the raised speed.
    Explode();
    EXPECT_FLOAT_EQ(WallX(), 6);
    float before = WallX();
    world->Frame(0.02f); // one physics step
    EXPECT_NEAR(before - WallX(), 0.06f, 1e-4f) << "second advance at 0.05 x 1.2 per step";

    RunToMinX();
    ASSERT_TRUE(RunUntil([&] { return enableTimes.size() == 2; }, 10));
    EXPECT_NEAR(enableTimes[1] - arrivalTimes[1], 4.5f, 0.05f) << "second wait: 3 x 1.5";
}

TEST_F(WallMotion, AFreezeDuringTheWaitDoesNotDelayAllowExplode) {
    Hit(HitKind::Unclassified);
    RunToMinX();
    WallFreeze::FreezeWall();
    EXPECT_FALSE(wall.wall->shouldMove());
    ASSERT_TRUE(RunUntil([&] { return !enableTimes.empty(); }, 5));
    EXPECT_NEAR(enableTimes[0] - arrivalTimes[0], 3.0f, 0.05f);
    Frames(1); // the animator takes the trigger in its own phase
    auto* animator = wall.object->GetComponent<Animator>();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("explodable"));

    // Frozen while advancing: stands still until unfrozen.
    Explode();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(WallX(), 6) << "frozen";
    WallFreeze::UnFreezeWall();
    Frames(1);
    EXPECT_LT(WallX(), 6);
}

TEST_F(WallMotion, BossLevelSpeedCountsFromTheStartLine) {
    // Raised before the wall's first frame (the boss level starts with the scene), the first advance is
    // faster.
    world.reset();
    StaticReset::ResetAll();
    NewWorld();
    WallSceneRefs refs = DefaultWall();
    refs.bossLevelSpeedIncreaseFactor = 2;
    WallSceneParts w;
    world->Build([&] { w = BuildWall(refs); });
    BossLevel::OnBossLevelStart.Raise(Boss::Blackout, false);
    world->Frame(0.02f);
    w.wall->StartMoving(1, nullptr);
    float before = w.wall->x();
    world->Frame(0.02f);
    EXPECT_NEAR(before - w.wall->x(), 0.1f, 1e-4f);

    // Raised again while advancing: this advance keeps its speed, the one after the return is faster.
    BossLevel::OnBossLevelStart.Raise(Boss::Blackout, false);
    EXPECT_FLOAT_EQ(w.wall->ForwardSpeed, 0.2f);
    before = w.wall->x();
    world->Frame(0.02f);
    EXPECT_NEAR(before - w.wall->x(), 0.1f, 1e-4f);
    w.exploder->EnableExploding();
    w.exploder->Explode(nullptr);
    before = w.wall->x();
    EXPECT_FLOAT_EQ(before, 6);
    world->Frame(0.02f);
    EXPECT_NEAR(before - w.wall->x(), 0.2f, 1e-4f);
}

class WallFaces : public SmashTestScene {
  protected:
    std::vector<float> positions;
    void SetUp() override {
        Options o;
        o.wall = DefaultWall();
        o.withBonusTexts = false;
        BuildScene(o);
        _subs.Add(WallFaceChanger::OnNormalizedWallPositionChange,
                  [this](float p) { positions.push_back(p); });
        world->Frame(0.02f); // the first physics step picks the face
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

TEST_F(WallFaces, FreshFaceAtTheStartLineWornFaceAtMinXOneAtATime) {
    const auto& faces = wall.faceChanger->faces();
    ASSERT_EQ(faces.size(), 5u) << "the frame with the smallest name is not a face";
    // Largest name first: Face5 (worn out) is shown at MinX, Face1 (fresh) at the start line.
    EXPECT_EQ(faces.front()->name(), "Face5");
    EXPECT_EQ(faces.back()->name(), "Face1");
    EXPECT_EQ(ShownFace(), 4);
    EXPECT_TRUE(log.Contains("_faces.Length 5"));
    EXPECT_TRUE(log.Contains("_prevFace -1"));
    EXPECT_TRUE(log.Contains("i 4"));
    ASSERT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back(), 1);

    Hit(HitKind::Unclassified);
    std::vector<int> seen{ShownFace()};
    while (!wall.wall->goingBack()) {
        world->Frame(0.02f);
        int shown = ShownFace();
        ASSERT_NE(shown, -1) << "exactly one face shows";
        if (shown != seen.back()) seen.push_back(shown);
    }
    world->Frame(0.02f);
    if (ShownFace() != seen.back()) seen.push_back(ShownFace());
    EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_LE(positions.back(), 0.0f);
    EXPECT_GT(positions.back(), -0.05f / 2);
    EXPECT_TRUE(log.Contains("_prevFace 1"));
    EXPECT_TRUE(log.Contains("i 0"));
}

TEST(WallFaceNames, SortLikeAPersonWould) {
    struct Case {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {{"a_Base", "Face1", true}, {"Face1", "face2", true}, {"face1", "Face1", true},
                 {"Face1", "face1", false}, {"Face", "Face1", true},  {"Face10", "Face2", true}};
    for (const Case& c : cases)
        EXPECT_EQ(WallFaceChanger::NameLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

} // namespace
