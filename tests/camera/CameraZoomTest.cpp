/*
 * Puts one camera with a zoom component in front of a ball, sets the ball's position and velocity,
 * steps the world and checks the camera's size and local position. Make must run before Place,
 * because Place uses the ball that Make stored. The first test runs its cases each in a new world
 * and covers the sideways rule; the second covers a ball above the view and which serve event
 * decides the player.
 */
#include "camera/CameraZoom.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "rally/Player.h"
#include "support/TestWorld.h"

namespace {
constexpr float Step = 0.02f;

class CameraZoomTest : public TestWorld {
  public:
    Camera* camera = nullptr;
    CameraZoom* zoom = nullptr;
    Rigidbody2D* ball = nullptr;
    GameObject* playerObj = nullptr;

    // Runs one step after building, so the components have had a frame before a test places the
    // ball. Gravity is off so that the velocity given by Place stays as it was set.
    void Make(float size) {
        world->Build([&] {
            GameObject* b = world->CreateObject("ball");
            ball = b->AddComponent<Rigidbody2D>();
            ball->SetGravityScale(0);
            b->AddComponent<CircleCollider2D>(0.3f);
            playerObj = world->CreateObject("player");
            playerObj->transform.SetPosition({0, -3, 0});
            GameObject* cam = world->CreateObject("camera");
            camera = cam->AddComponent<Camera>();
            camera->orthographicSize = size;
            zoom = cam->AddComponent<CameraZoom>();
            zoom->Ball = b;
            zoom->BallDeltaX = 1;
            zoom->MinSize = 4;
            zoom->MaxSize = 12;
            zoom->ExtraBump = 1;
            zoom->ExtraBumpMaxSize = 14;
            zoom->MaxYBump = 2;
        });
        Frames(1, Step);
    }
    void Place(Vector2 at, Vector2 v) {
        ball->gameObject()->transform.SetPosition(at);
        ball->SetVelocity(v);
    }
};
} // namespace

TEST_F(CameraZoomTest, MovesOnlyWhenTheBallsDirectionAgreesWithItsSideOfTheMargin) {
    // Size 6 on a 9:16 screen: the view's +x edge is at 6 x 0.5625 = 3.375, the margin line at 4.375.
    struct Case {
        const char* what;
        Vector2 at, v;
        int sizeChange; // +1 wider, -1 narrower, 0 unchanged
    } cases[] = {
        {"towards the wall past the line: wider", {8, 0}, {10, 0}, +1},
        {"back on the player's side: narrower", {3.5f, 0}, {-10, 0}, -1},
        {"back but still past the line: stays", {8, 0}, {-10, 0}, 0},
        {"towards the wall before the line: stays", {2, 0}, {10, 0}, 0},
        {"back far inside: never down to MinSize", {-20, 0}, {-10, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pointers from the previous case belong to the world dropped here; Make sets all four
        // again.
        world.reset();
        NewWorld();
        Make(6);
        Place(c.at, c.v);
        // At speed 10 a step moves the ball by 0.2, so no case crosses the line at 4.375: 3.5
        // becomes 3.3 and 8 becomes 8.2 or 7.8.
        Frames(1, Step);
        float d = camera->orthographicSize - 6;
        float x = camera->transform().localPosition().x;
        if (c.sizeChange > 0) {
            EXPECT_GT(d, 0.01f);
            EXPECT_GT(x, 0); // and forwards
        } else if (c.sizeChange < 0) {
            EXPECT_LT(d, -0.01f);
            EXPECT_LT(x, 0); // and back
        } else {
            EXPECT_EQ(d, 0);
            EXPECT_EQ(x, 0);
        }
        EXPECT_EQ(camera->transform().localPosition().z, 0);
        EXPECT_GT(camera->orthographicSize, 4);
    }
}

TEST_F(CameraZoomTest, ThrownUpBallKeepsItsTopInViewAndTheServerIsTakenOnce) {
    Make(6);
    Player::OnPlayerServing.Raise(true, playerObj);
    EXPECT_EQ(zoom->playerTransform(), &playerObj->transform);
    GameObject* other = world->CreateObject("other");
    Player::OnPlayerServing.Raise(true, other);
    EXPECT_EQ(zoom->playerTransform(), &playerObj->transform);

    // A ball going up above the view's top edge widens the view and lifts it.
    Place({0, 9}, {0, 5});
    Frames(3, Step);
    EXPECT_GT(camera->orthographicSize, 6);
    EXPECT_GT(camera->transform().localPosition().y, 0);
    // 14 is ExtraBumpMaxSize, the higher of the two limits; MaxSize is 12.
    EXPECT_LE(camera->orthographicSize, 14);
}
