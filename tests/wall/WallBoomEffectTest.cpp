#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"
#include "wall/WallBoomEffect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class WallBoom : public TestWorld {};

Vector3 Near(Vector3 v) { return {std::round(v.x * 1e4f) / 1e4f, std::round(v.y * 1e4f) / 1e4f, 0}; }

// Each brick flies on its own path in the world from where its parent carries it, also under a brick that
// itself flew on (and turned) earlier in the same frame.
TEST_F(WallBoom, BricksFlyOnFromWhereTheirParentCarriesThem) {
    WallBoomEffect* effect = nullptr;
    GameObject *root = nullptr, *first = nullptr, *carrier = nullptr, *rider = nullptr, *loose = nullptr;
    world->Build([&] {
        root = world->CreateObject("WallBoom");
        root->transform.SetPosition({2, 1, 0});
        root->transform.SetLocalScale({2, 2, 1});
        effect = root->AddComponent<WallBoomEffect>();
        effect->Gravity = 0;
        effect->Lifetime = 100;
        carrier = world->CreateObject("Brick1");
        carrier->transform.SetLocalScale({1.5f, 1.5f, 1});
        first = world->CreateObject("Brick0", carrier);
        rider = world->CreateObject("Brick2", carrier);
        rider->transform.SetLocalPosition({0.5f, 0.2f, 0});
        loose = world->CreateObject("Brick3", root);
        // The carrier, at the top, moves and turns between the two bricks it carries: a matrix kept from
        // the first brick's parent is stale by the second.
        effect->Pieces = {{&first->transform, nullptr, {1, 0}, 0},
                          {&carrier->transform, nullptr, {0, 3}, 600},
                          {&rider->transform, nullptr, {-20, 0}, 0},
                          {&loose->transform, nullptr, {0, -6}, 0}};
    });
    Frames(1); // Start
    Vector3 riderLocal = rider->transform.localPosition(), looseAt = loose->transform.position();
    Frames(1);
    float dt = Time::deltaTime();
    ASSERT_GT(dt, 0);
    EXPECT_EQ(Near(rider->transform.position()),
              Near(carrier->transform.TransformPoint(riderLocal) + Vector3{-20 * dt, 0, 0}))
        << "carried along by its parent as it is now, then its own way";
    EXPECT_EQ(Near(loose->transform.position()), Near(looseAt + Vector3{0, -6 * dt, 0})) << "another parent";
}

} // namespace
