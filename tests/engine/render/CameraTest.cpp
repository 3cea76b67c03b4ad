/*
 * Checks how a camera turns pixels into world points and back, which camera counts as the main
 * one, and which layers it shows. The conversions depend on the static Screen size, so those tests
 * set it before asking the camera anything. Cameras are built through one helper on objects in the
 * fixture's world, and expected points are worked out by hand from the pixels per unit.
 */
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
class CameraTest : public TestWorld {
  protected:
    // The size is half the view's height in world units, so the scale is screen height / (2 *
    // size) pixels per unit.
    Camera* MakeCamera(const std::string& name, Vector3 pos, float size) {
        GameObject* o = world->CreateObject(name);
        o->transform.SetLocalPosition(pos);
        auto* c = o->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST_F(CameraTest, ScreenAndWorldPointsUnderMovedZoomedAndTurnedCameras) {
    Screen::SetSize(1080, 1920);
    struct Case {
        const char* what;
        Vector3 position;
        float size;
        float rotationZ;
        Vector3 screen;
        Vector3 world;
    };
    const Case cases[] = {
        // 1920 px over 2 x 5 units: 192 px per unit, the centre of the screen is the camera's position.
        {"centred", {0, 0, -10}, 5, 0, {540, 960, 10}, {0, 0, 0}},
        {"top right corner", {0, 0, -10}, 5, 0, {1080, 1920, 10}, {540.0f / 192, 5, 0}},
        {"moved", {3, -2, -10}, 5, 0, {540 + 192, 960, 10}, {4, -2, 0}},
        {"zoomed out", {0, 0, -10}, 10, 0, {540, 960 + 96, 10}, {0, 1, 0}},
        {"zoomed in", {0, 0, -10}, 2.5f, 0, {540, 960 + 384, 10}, {0, 1, 0}},
        // Upside down: a point to the right and above the centre shows to the left and below it.
        {"turned 180", {0, 0, -10}, 5, 180, {540 - 192, 960 - 384, 10}, {1, 2, 0}},
        {"moved and turned 180", {1, 1, -10}, 5, 180, {540 - 192, 960, 10}, {2, 1, 0}},
        {"turned 90", {0, 0, -10}, 5, 90, {540, 960 - 192, 10}, {1, 0, 0}},
        {"screen z is distance from the camera", {0, 0, -10}, 5, 0, {540, 960, 4}, {0, 0, -6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* cam = MakeCamera(c.what, c.position, c.size);
        cam->transform().SetLocalEulerAngles({0, 0, c.rotationZ});
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        // Looser than the way back because these are pixels: 0.001 units is already 0.19 px at 192
        // px per unit.
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 0.05f);
        world->Destroy(cam->gameObject());
        Frames(1);
    }
}

TEST_F(CameraTest, SmallerScreenKeepsTheViewHeight) {
    Screen::SetSize(720, 1600);
    Camera* cam = MakeCamera("cam", {0, 0, -10}, 8);
    // 1600 px over 2 x 8 units is 100 px per unit. The width has no part in the scale, it only
    // decides how much shows sideways: 360 px, or 3.6 units, either side.
    ExpectNear(cam->ScreenToWorldPoint({360, 1600, 10}), {0, 8, 0});
    ExpectNear(cam->ScreenToWorldPoint({0, 800, 10}), {-360.0f / 100, 0, 0});
    EXPECT_FLOAT_EQ(cam->aspect(), 720.0f / 1600.0f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera("a", {}, 5);
    Camera* b = MakeCamera("b", {}, 5);
    EXPECT_EQ(Camera::main(), a);
    b->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), b);
    // An inactive object loses the role despite its tag, and the choice falls back to the untagged
    // camera.
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera* cam = MakeCamera("cam", {}, 5);
    cam->cullingMask = (1 << 0) | (1 << 8);
    EXPECT_TRUE(cam->IsLayerVisible(0));
    EXPECT_TRUE(cam->IsLayerVisible(8));
    EXPECT_FALSE(cam->IsLayerVisible(9));
    // Shifting by a negative count is undefined in C++, so the range has to be checked before the
    // mask is. With wrapped shift counts layer 32 would pass for layer 0, which is in this mask.
    EXPECT_FALSE(cam->IsLayerVisible(-1));
    EXPECT_FALSE(cam->IsLayerVisible(32));
}

TEST_F(CameraTest, PerspectiveCueShrinksFartherPointsAndRoundTrips) {
    Screen::SetSize(1000, 1000);
    Camera* cam = MakeCamera("cam", {0, 0, -10}, 5); // 100 px per unit at the cue distance
    cam->perspectiveCue = true;
    cam->cueDistance = 10;
    // Offsets from the centre scale by cueDistance / distance. The camera stands at z = -10, so z
    // = 0 is 10 away and keeps 100 px per unit, while z = -5 is 5 away and gets 200.
    ExpectNear(cam->WorldToScreenPoint({1, 0, 0}), {600, 500, 10});
    ExpectNear(cam->WorldToScreenPoint({1, 0, 10}), {550, 500, 20}); // twice as far: half as big
    ExpectNear(cam->WorldToScreenPoint({1, 0, -5}), {700, 500, 5});
    EXPECT_GT(cam->DepthScale(-5), cam->DepthScale(0));
    // Screen z carries the distance, here 17, which is what lets the way back undo the 10 / 17
    // shrink.
    ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint({2, -1, 7})), {2, -1, 7});
}
