/*
 * Builds the same scene for two zoom components, raises the game's events by hand and compares the
 * camera's size and position with values worked out from a factor t between 0 and 1. MakeRig sets
 * the limits, the tests move the ball or the wall, and t is read back through lastT after a frame:
 * 0 is the close framing and 1 the wide one. The serve, bat, wall and boss events belong to
 * classes, not to instances, so a test raises them without creating a player, a bat or a boss.
 */
#include "camera/CameraZoomV2.h"
#include "bosses/BossLevel.h"
#include "camera/CameraZoomV3.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/Interpolation.h"
#include "rally/Ball.h"
#include "rally/BallHitWall.h"
#include "rally/Player.h"
#include "support/TestWorld.h"

namespace {

constexpr float Dt = 1.0f / 60.0f;

template <class Zoom> struct Rig {
    Camera* camera = nullptr;
    Zoom* zoom = nullptr;
    GameObject* ball = nullptr;
    GameObject* wall = nullptr;
};

// The returned pointers refer to objects created in the given world, so a rig is of use only until
// that world is reset.
template <class Zoom> Rig<Zoom> MakeRig(World& world) {
    Rig<Zoom> rig;
    world.Build([&] {
        rig.ball = world.CreateObject("ball");
        rig.wall = world.CreateObject("wall");
        GameObject* cam = world.CreateObject("camera");
        rig.camera = cam->AddComponent<Camera>();
        rig.camera->orthographicSize = 6;
        rig.zoom = cam->AddComponent<Zoom>();
        rig.zoom->BallObj = rig.ball;
        rig.zoom->MinX = -2;
        rig.zoom->MaxX = 8;
        rig.zoom->MinY = 0;
        rig.zoom->MaxY = 10;
        rig.zoom->MaxSize = 20;
        rig.zoom->MinSizeAfterHittingWall = 7;
        rig.zoom->ZoomInTime = 2;
        rig.zoom->BossIntroMaxSizeIncrease = 4;
        // Wall is assigned only for CameraZoomV3; if constexpr drops the statement at compile time
        // for another Zoom, which then needs no such member.
        if constexpr (std::is_same_v<Zoom, CameraZoomV3>) rig.zoom->Wall = &rig.wall->transform;
    });
    return rig;
}

void PlaceBall(GameObject* ball, float x) { ball->transform.SetLocalPosition({x, 0, 0}); }

} // namespace

class CameraZoomV2Test : public TestWorld {};

TEST_F(CameraZoomV2Test, IdleUntilTheServeThenBallXMapsToTheFraming) {
    auto rig = MakeRig<CameraZoomV2>(*world);
    PlaceBall(rig.ball, 7);
    Frames(3);
    // Nothing moves before the serve.
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 6);
    EXPECT_EQ(rig.camera->transform().localPosition(), Vector3(0, 0, 0));

    Ball::OnHitBat.Raise(1, &rig.ball->transform); // a hit starts ball-following at once
    struct Case {
        // Ball x from -5 to 19 maps to t from 0 to 1 and is clamped outside: 7 gives (7 + 5) / 24
        // = 0.5, while -9 gives 0 and 30 gives 1.
        float ballX, t;
    } cases[] = {{-9, 0}, {-5, 0}, {7, 0.5f}, {19, 1}, {30, 1}};
    for (const Case& c : cases) {
        PlaceBall(rig.ball, c.ballX);
        Frames(1);
        SCOPED_TRACE(c.ballX);
        EXPECT_NEAR(rig.zoom->lastT(), c.t, 1e-5f);
        EXPECT_NEAR(rig.camera->orthographicSize, Interpolation::SmoothStep(6, 20, c.t), 1e-4f);
        Vector3 p = rig.camera->transform().localPosition();
        EXPECT_NEAR(p.x, Interpolation::SmoothStep(-2, 8, c.t), 1e-4f);
        EXPECT_NEAR(p.y, Interpolation::SmoothStep(0, 10, c.t), 1e-4f);
        EXPECT_EQ(p.z, 0);
    }
}

TEST_F(CameraZoomV2Test, FirstZoomOutSpreadsOverOneSecondLaterOnesHandOverAtOnce) {
    auto rig = MakeRig<CameraZoomV2>(*world);
    PlaceBall(rig.ball, 19); // far end: t follows the zoom-out's own clock
    Frames(1);
    Player::OnServe.Raise();
    Frames(30, Dt);
    EXPECT_TRUE(rig.zoom->zoomOut());
    EXPECT_NEAR(rig.zoom->lastT(), 0.5f, 0.02f);
    // Sixty-one frames of 1/60 s in all, one more than a second needs, so rounding in the summed
    // time cannot leave the zoom-out unfinished.
    Frames(31, Dt);
    EXPECT_FALSE(rig.zoom->zoomOut());
    EXPECT_TRUE(rig.zoom->followBall());
    EXPECT_NEAR(rig.zoom->lastT(), 1, 1e-5f);

    // The clock is never set back: the next serve's zoom-out ends on its first frame.
    PlaceBall(rig.ball, 7);
    Player::OnServe.Raise();
    EXPECT_TRUE(rig.zoom->zoomOut());
    Frames(1);
    EXPECT_FALSE(rig.zoom->zoomOut());
    // Ball x 7 gives 0.5, so t comes from the ball again and not from the clock, which would give
    // 1.
    EXPECT_NEAR(rig.zoom->lastT(), 0.5f, 1e-5f);
}

TEST_F(CameraZoomV2Test, BatHitCutsTheZoomOutShortAndWallHitRaisesTheCloseSize) {
    auto rig = MakeRig<CameraZoomV2>(*world);
    PlaceBall(rig.ball, 19);
    Frames(1);
    Player::OnServe.Raise();
    Frames(6);
    EXPECT_LT(rig.zoom->lastT(), 0.2f);
    Ball::OnHitBat.Raise(1, &rig.ball->transform);
    Frames(1);
    EXPECT_NEAR(rig.zoom->lastT(), 1, 1e-5f);

    BallHitWall::OnBallHitWall.Raise(rig.ball);
    // A wall hit adds 1.5 to MinSizeAfterHittingWall at once, before a frame runs.
    EXPECT_FLOAT_EQ(rig.zoom->currMinSize(), 7 + 1.5f);
    PlaceBall(rig.ball, -5);
    Frames(1);
    // Ball x -5 gives t = 0, so the size is exactly the raised minimum.
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 8.5f);
}

TEST_F(CameraZoomV2Test, BossWidensOnceThenZoomsInOverZoomInTime) {
    auto rig = MakeRig<CameraZoomV2>(*world);
    PlaceBall(rig.ball, 19);
    Frames(1);
    Ball::OnHitBat.Raise(1, &rig.ball->transform);
    BallHitWall::OnBallHitWall.Raise(rig.ball);
    Frames(1);

    // 9:16 screen: the increase is BossIntroMaxSizeIncrease as it stands.
    BossLevel::OnWillShowBossAfterExplode.Raise();
    // The second event must change nothing: 20 + 4 = 24 and 10 + 4 = 14, not 28 and 18.
    BossLevel::OnWillShowBossAfterExplode.Raise();
    EXPECT_FLOAT_EQ(rig.zoom->MaxSize, 24);
    EXPECT_FLOAT_EQ(rig.zoom->MaxY, 14);

    int done = 0;
    EventSubscriptions subs;
    subs.Add(CameraZoomV2::OnZoomInDone, [&] { ++done; });
    rig.zoom->ZoomIn();
    EXPECT_FLOAT_EQ(rig.zoom->currMinSize(), 6); // back to the scene's start size
    Frames(60, Dt);
    EXPECT_TRUE(rig.zoom->zoomIn());
    // One second of ZoomInTime 2 has passed, so t has come down from 1 to 0.5.
    EXPECT_NEAR(rig.zoom->lastT(), 0.5f, 0.01f);
    EXPECT_NEAR(rig.camera->orthographicSize, Interpolation::SmoothStep(6, 24, rig.zoom->lastT()), 1e-4f);
    Frames(61, Dt);
    EXPECT_FALSE(rig.zoom->zoomIn());
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(rig.zoom->MaxSize, 20);
    EXPECT_FLOAT_EQ(rig.zoom->MaxY, 10);
    EXPECT_NEAR(rig.camera->orthographicSize, 6, 1e-4f);
    // It stays on the close framing, whatever the ball does, until the next serve.
    Frames(30);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(rig.camera->orthographicSize, 6, 1e-4f);
    // And a new boss may widen again.
    BossLevel::OnWillShowBossAfterExplode.Raise();
    EXPECT_FLOAT_EQ(rig.zoom->MaxSize, 24);
}

TEST_F(CameraZoomV2Test, NarrowScreenKeepsTheFieldWidth) {
    struct Case {
        int w, h;
        float maxX, maxY, maxSize, ballMax;
    } cases[] = {
        {1080, 1920, 8, 10, 20, 19},                                              // 9:16: unchanged
        {1920, 1080, 8, 10, 20, 19},                                              // wider: unchanged
        {900, 1920, 8 * 0.8333333f, 10 * 0.8333333f, 20 * 1.2f, 19 * 0.8333333f}, // r = 0.46875
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        // The size is set before the world is made, so that the new zoom adapts to it when it
        // starts. 900 / 1920 is 0.46875, which is 0.8333 of 0.5625: the distances shrink by that
        // factor to 6.667, 8.333 and 15.833, and MaxSize grows by its inverse to 24.
        Screen::SetSize(c.w, c.h);
        world.reset();
        NewWorld();
        auto rig = MakeRig<CameraZoomV2>(*world);
        Frames(1);
        EXPECT_NEAR(rig.zoom->MaxX, c.maxX, 1e-4f);
        EXPECT_NEAR(rig.zoom->MaxY, c.maxY, 1e-4f);
        EXPECT_NEAR(rig.zoom->MaxSize, c.maxSize, 1e-4f);
        EXPECT_NEAR(rig.zoom->ballPosXMaxLerp(), c.ballMax, 1e-4f);
    }
}

class CameraZoomV3Test : public TestWorld {};

TEST_F(CameraZoomV3Test, FollowsTheWallAfterAWallHitUntilTheNextServe) {
    auto rig = MakeRig<CameraZoomV3>(*world);
    Frames(1);
    Player::OnServe.Raise();
    EXPECT_TRUE(rig.zoom->followBall());
    Ball::OnHitBat.Raise(1, &rig.ball->transform);
    EXPECT_FALSE(rig.zoom->zoomOut());
    PlaceBall(rig.ball, 7);
    Frames(1);
    EXPECT_NEAR(rig.zoom->lastT(), 0.5f, 1e-5f);
    // Linear placement.
    EXPECT_NEAR(rig.camera->orthographicSize, Interpolation::Lerp(6, 20, 0.5f), 1e-4f);

    BallHitWall::OnBallHitWall.Raise(rig.ball);
    // V3 takes MinSizeAfterHittingWall as it stands, without the 1.5 that V2 adds.
    EXPECT_FLOAT_EQ(rig.zoom->currMinSize(), 7);
    rig.wall->transform.SetLocalPosition({10.5f, 0, 0});
    // Ball x -5 would give t = 0, so a t of 0.5 can come only from the wall.
    PlaceBall(rig.ball, -5);
    Frames(1);
    EXPECT_NEAR(rig.zoom->lastT(), 0.5f, 1e-5f); // 10.5 of 0..21
    // A bat hit does not bring the ball back.
    Ball::OnHitBat.Raise(2, &rig.ball->transform);
    Frames(1);
    EXPECT_TRUE(rig.zoom->followWall());
    EXPECT_NEAR(rig.zoom->lastT(), 0.5f, 1e-5f);
    // The serve does.
    Player::OnServe.Raise();
    Frames(1);
    EXPECT_FALSE(rig.zoom->followWall());
    EXPECT_NEAR(rig.zoom->lastT(), 0, 1e-5f);
}

TEST_F(CameraZoomV3Test, ZoomInMovesTheCameraAndReportsDone) {
    auto rig = MakeRig<CameraZoomV3>(*world);
    Frames(1);
    BallHitWall::OnBallHitWall.Raise(rig.ball);
    int done = 0;
    EventSubscriptions subs;
    subs.Add(CameraZoomV2::OnZoomInDone, [&] { ++done; });
    // Drops the wall at once and goes back to the start size 6, so the 7 set by the wall hit plays
    // no part in the Lerp below. Completion is reported through V2's event.
    rig.zoom->ZoomIn();
    EXPECT_FALSE(rig.zoom->followWall());
    Frames(60, Dt);
    EXPECT_NEAR(rig.zoom->lastT(), 0.5f, 0.01f);
    EXPECT_NEAR(rig.camera->orthographicSize, Interpolation::Lerp(6, 20, rig.zoom->lastT()), 1e-4f);
    Frames(61, Dt);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(rig.camera->orthographicSize, 6, 1e-4f);
}
