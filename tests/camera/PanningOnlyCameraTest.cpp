// The gear screen's camera: a drag moves it against the finger within its rectangle, and after the finger
// lifts it glides to a stop for a time set by the last vertical step.
#include "camera/PanningOnlyCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "gear/StoreInputHandler.h"
#include "gear/TouchRotator.h"
#include "support/TestWorld.h"

namespace {
class PanningOnlyCameraTest : public TestWorld {
  public:
    PanningOnlyCameraTest() {
        world->Build([this] {
            cam = world->CreateObject("Camera")->AddComponent<PanningOnlyCamera>();
            cam->Speed = 0.1f;
            cam->SlowDownSpeed = 2;
            cam->MinSlowDownTime = 0.2f;
            cam->MaxSlowDownTime = 1;
            cam->MinX = -2;
            cam->MaxX = 2;
            cam->MinY = -10;
            cam->MaxY = 0;
        });
        Frames(1);
    }
    Vector3 Position() const { return cam->transform().position(); }
    void Start() { StoreInputHandler::OnTouchStart.Raise({0, 0}); }
    void Move(Vector2 pixels) { StoreInputHandler::OnTouchMoved.Raise({0, 0}, {0, 0}, pixels, 1.0f / 60); }
    void End() { StoreInputHandler::OnTouchEnd.Raise({0, 0}, {0, 0}); }
    // Physics steps until the glide is over; how many.
    int Glide() {
        int steps = 0;
        while (cam->_easePanToStop && steps < 500) {
            cam->FixedUpdate();
            ++steps;
        }
        return steps;
    }
    PanningOnlyCamera* cam = nullptr;
};
} // namespace

TEST(LimitDeltaRule, KeepsThePositionInsideAndTheUpperBoundWins) {
    struct Case {
        float delta, position, min, max, limited;
    };
    for (Case c :
         {Case{0.5f, 0, -1, 1, 0.5f}, Case{3, 0, -1, 1, 1}, Case{-3, 0, -1, 1, -1}, Case{1, 1, -1, 1, 0},
          Case{-0.5f, -1, -1, 1, 0}, Case{0, 5, -1, 1, -4}, Case{0, 0, 2, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.delta << " at " << c.position);
        EXPECT_FLOAT_EQ(PanningOnlyCamera::LimitDelta(c.delta, c.position, c.min, c.max), c.limited);
    }
}

TEST_F(PanningOnlyCameraTest, ADragPastTheEdgeStopsAtItAndTheGlideDoesNotPushFurther) {
    Start();
    Move({-15, 0}); // the camera goes against the finger: +1.5
    EXPECT_FLOAT_EQ(Position().x, 1.5f);
    Move({-15, 0}); // would be 3.0
    EXPECT_FLOAT_EQ(Position().x, 2);
    EXPECT_FLOAT_EQ(cam->_prevDeltaX, 0.5f); // the step taken, not the one asked for
    End();
    Glide();
    EXPECT_FLOAT_EQ(Position().x, 2);
    EXPECT_TRUE(PanningOnlyCamera::DidMove());
}

TEST_F(PanningOnlyCameraTest, TheGlideLastsTheLastVerticalStepOverSlowDownSpeedWithinItsBounds) {
    struct Case {
        Vector2 lastPixels;
        float seconds;
    };
    // Speed 0.1, SlowDownSpeed 2: 10 pixels up is a step of 1 and a glide of 0.5 s.
    // A rectangle the glide never reaches: at an edge the glide ends there.
    cam->MinX = cam->MinY = -1000;
    cam->MaxX = cam->MaxY = 1000;
    for (Case c : {Case{{0, 10}, 0.5f}, Case{{40, 0}, 0.2f}, Case{{0, 1}, 0.2f}, Case{{0, 40}, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.lastPixels.x << "," << c.lastPixels.y);
        Start();
        Move(c.lastPixels);
        End();
        EXPECT_FLOAT_EQ(cam->_slowDownTime, c.seconds);
        EXPECT_NEAR(float(Glide()) * 0.02f, c.seconds, 0.021f);
    }
}

TEST_F(PanningOnlyCameraTest, AGestureThatNeverMovesTheCameraLeavesDidMoveFalse) {
    Start();
    Move({5, 5});
    ASSERT_TRUE(PanningOnlyCamera::DidMove());
    // A new gesture against the corner it already sits in.
    cam->transform().SetPosition({2, 0, 0});
    Start();
    EXPECT_FALSE(PanningOnlyCamera::DidMove());
    Move({-20, -20});
    End();
    EXPECT_FALSE(PanningOnlyCamera::DidMove());
    EXPECT_EQ(Position(), (Vector3{2, 0, 0}));
}

TEST_F(PanningOnlyCameraTest, AGestureThatStartsOnTheRingIsTheRings) {
    TouchRotator* ring = nullptr;
    world->Build([&] {
        ring = world->CreateObject("Ring")->AddComponent<TouchRotator>();
        ring->StartArea = Rect(-5, 2, 10, 5);
    });
    Frames(1);
    cam->Ring = ring;
    cam->transform().SetPosition({0, -5, 0});
    StoreInputHandler::OnTouchStart.Raise({0, 4});
    Move({0, 30});
    End();
    EXPECT_FALSE(cam->_easePanToStop);
    EXPECT_EQ(Position(), (Vector3{0, -5, 0}));
    StoreInputHandler::OnTouchStart.Raise({0, -1});
    Move({0, 30});
    EXPECT_FLOAT_EQ(Position().y, -8);
}

// The glide is kept inside the rectangle on both axes: it ends exactly on the edge it runs into.
TEST_F(PanningOnlyCameraTest, TheGlideStopsAtTheEdgeOnEitherAxis) {
    struct Case {
        const char* what;
        Vector3 from;
        Vector2 lastPixels;
        Vector3 to;
    };
    for (const Case& c : {Case{"right", {1, -5, 0}, {-5, 0}, {2, -5, 0}},
                          Case{"bottom", {0, -9, 0}, {0, 5}, {0, -10, 0}},
                          Case{"top", {0, -1, 0}, {0, -5}, {0, 0, 0}}}) {
        SCOPED_TRACE(c.what);
        cam->transform().SetPosition(c.from);
        Start();
        Move(c.lastPixels); // a step of 0.5 towards the edge, short of it
        ASSERT_NE(Position(), c.to);
        End();
        for (int step = 0; cam->_easePanToStop && step < 500; ++step) {
            cam->FixedUpdate();
            ASSERT_GE(Position().x, cam->MinX);
            ASSERT_LE(Position().x, cam->MaxX);
            ASSERT_GE(Position().y, cam->MinY);
            ASSERT_LE(Position().y, cam->MaxY);
        }
        EXPECT_EQ(Position(), c.to);
    }
}

// A tap starts from rest: it neither moves the camera nor glides on with the last drag's step.
TEST_F(PanningOnlyCameraTest, ATapAfterADragDoesNotRepeatItsGlide) {
    cam->MinX = cam->MinY = -1000; // no edge to stop a repeated glide
    cam->MaxX = cam->MaxY = 1000;
    Start();
    Move({10, 10});
    End();
    Glide();
    const Vector3 settled = Position();
    Start();
    End();
    EXPECT_LE(Glide(), 1) << "a release without movement stops at once";
    EXPECT_EQ(Position(), settled);
    EXPECT_FALSE(PanningOnlyCamera::DidMove());
}
