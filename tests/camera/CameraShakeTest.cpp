// The camera's shake at the wall's explosion: it runs in game time, so slow motion stretches it, and it
// leaves the camera exactly where the zoom put it.
#include "camera/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"
#include "wall/WallExploder.h"

namespace {
class CameraShakeTest : public TestWorld {
  protected:
    CameraShakeTest() {
        camera = world->CreateObject("Main Camera");
        camera->transform.SetLocalPosition(Home);
        shake = camera->AddComponent<CameraShake>();
        Frames(1);
    }
    static constexpr Vector3 Home{3, 1, -10};
    GameObject* camera = nullptr;
    CameraShake* shake = nullptr;
};
} // namespace

TEST_F(CameraShakeTest, TheExplosionShakesTheCameraForAMomentAndPutsItBack) {
    WallExploder::OnExplode.Raise();
    float furthest = 0;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        Vector3 d = camera->transform.localPosition() - Home;
        furthest = std::max(furthest, std::abs(d.x) + std::abs(d.y));
        EXPECT_EQ(d.z, 0);
    }
    EXPECT_GT(furthest, 0.05f);
    RunFor(shake->Duration);
    EXPECT_FALSE(shake->shaking());
    EXPECT_EQ(camera->transform.localPosition(), Home);
}

TEST_F(CameraShakeTest, SlowMotionStretchesTheShake) {
    Time::timeScale = 0.25f;
    WallExploder::OnExplode.Raise();
    RunFor(shake->Duration * 2); // half of it in game time
    EXPECT_TRUE(shake->shaking());
    RunFor(shake->Duration * 2.5f);
    EXPECT_FALSE(shake->shaking());
    EXPECT_EQ(camera->transform.localPosition(), Home);
}

TEST_F(CameraShakeTest, AZoomThatPlacesTheCameraEachFrameKeepsItsPlaceUnderTheShake) {
    WallExploder::OnExplode.Raise();
    // The zoom moves the camera before the shake's turn; the shake adds to that place, not to its own.
    for (int i = 0; i < 40; ++i) {
        Vector3 placed = Home + Vector3{0.1f * float(i), 0, 0};
        camera->transform.SetLocalPosition(placed);
        Frames(1);
        Vector3 d = camera->transform.localPosition() - placed;
        EXPECT_LE(std::abs(d.x) + std::abs(d.y), 2 * shake->Amplitude) << i;
    }
    RunFor(shake->Duration);
    camera->transform.SetLocalPosition(Home);
    Frames(1);
    EXPECT_EQ(camera->transform.localPosition(), Home);
}
