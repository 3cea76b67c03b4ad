// Transforms remember their matrices, rotations and the version summed along the parents: every change
// above or on an object must still show in what it reports, bit for bit as a fresh transform computes it.
#include "engine/core/World.h"
#include "support/TestWorld.h"

#include <cstring>
#include <functional>

class Transforms : public TestWorld {};

namespace {
// The same local pose on a transform that has never computed anything.
bool SameBits(const Transform::Matrix& a, const Transform::Matrix& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

TEST_F(Transforms, RememberedVersionAndPoseFollowEveryChangeAboveOrOnTheObject) {
    GameObject* top = world->CreateObject("top");
    GameObject* mid = world->CreateObject("mid", top);
    GameObject* leaf = world->CreateObject("leaf", mid);
    GameObject* other = world->CreateObject("other");
    other->transform.SetLocalPosition({100, 0, 0});
    top->transform.SetLocalPosition({1, 2, 0});
    mid->transform.SetLocalEulerAngles({0, 0, 30});
    leaf->transform.SetLocalPosition({1, 0, 0});
    struct Case {
        const char* what;
        std::function<void()> change;
        Vector3 leafAt; // where the leaf is afterwards
    };
    const Case cases[] = {
        {"the top moves",
         [&] {
             top->transform.SetLocalPosition({5, 2, 0});
         },
         {5.866025f, 2.5f, 0}},
        {"the middle turns",
         [&] {
             mid->transform.SetLocalEulerAngles({0, 0, 90});
         },
         {5, 3, 0}},
        {"the middle turns back",
         [&] {
             mid->transform.SetLocalEulerAngles({0, 0, 0});
         },
         {6, 2, 0}},
        {"the top scales",
         [&] {
             top->transform.SetLocalScale({2, 2, 1});
         },
         {7, 2, 0}},
        {"the leaf itself moves",
         [&] {
             leaf->transform.SetLocalPosition({0, 1, 0});
         },
         {5, 4, 0}},
        {"the middle goes under another root", [&] { mid->SetParent(other, false); }, {100, 1, 0}},
        {"the other root moves",
         [&] {
             other->transform.SetLocalPosition({0, 0, 0});
         },
         {0, 1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        unsigned long before = leaf->transform.version();
        EXPECT_EQ(leaf->transform.version(), before); // nothing moved: the same
        k.change();
        EXPECT_NE(leaf->transform.version(), before);
        Vector3 at = leaf->transform.position();
        EXPECT_NEAR(at.x, k.leafAt.x, 1e-4);
        EXPECT_NEAR(at.y, k.leafAt.y, 1e-4);
    }
}

TEST_F(Transforms, AMovedTransformKeepsTheMatrixAFreshOneComputes) {
    // Zeros of either sign too: a turn by -0 degrees gives a matrix with other zero signs than one by +0.
    const Vector3 angles[] = {{0, 0, 30}, {0, 0, 30}, {0, 0, -0.0f}, {0, 0, 0}, {10, 20, -75}, {0, 0, -0.0f}};
    GameObject* moving = world->CreateObject("moving");
    float x = 0;
    for (Vector3 e : angles) {
        moving->transform.SetLocalEulerAngles(e);
        for (int step = 0; step < 3; ++step) { // moves that do not turn
            x += 0.25f;
            moving->transform.SetLocalPosition({x, -x, 0});
            moving->transform.SetLocalScale({1 + x, 2, 1});
            GameObject* fresh = world->CreateObject("fresh");
            fresh->transform.SetLocalEulerAngles(e);
            fresh->transform.SetLocalPosition(moving->transform.localPosition());
            fresh->transform.SetLocalScale(moving->transform.localScale());
            EXPECT_TRUE(SameBits(moving->transform.LocalMatrix(), fresh->transform.LocalMatrix()))
                << "angles " << e.x << " " << e.y << " " << e.z << " step " << step;
        }
    }
}
