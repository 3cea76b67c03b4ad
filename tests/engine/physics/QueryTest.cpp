// Ray casts and point tests against layer masks.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

namespace {
// Checks that ray casts and point tests find colliders where the scene puts them at the moment of
// asking, and only on the layers in the mask. The tests place objects inside world->Build, then
// change a transform, parent, layer, scale or offset and query again. Some queries follow the
// change directly and others come after Frames, so a collider must keep up both between steps and
// across them.
class Queries : public TestWorld {
  public:
    // The box is one unit wide and centred on the given place, so its faces lie half a unit to
    // either side; the expected distances below rest on that.
    GameObject* Box(const char* name, Vector2 at, int layer, bool trigger = false) {
        GameObject* o = world->CreateObject(name);
        o->transform.SetPosition(at);
        o->layer = layer;
        o->AddComponent<BoxCollider2D>(Vector2{1, 1})->SetIsTrigger(trigger);
        return o;
    }
};
} // namespace

TEST_F(Queries, RaycastReturnsTheNearestHitOnTheMaskedLayers) {
    GameObject *near8 = nullptr, *mid9 = nullptr, *far8 = nullptr;
    world->Build([&] {
        near8 = Box("near", {2, 0}, 8);
        mid9 = Box("portal", {4, 0}, 9, true);
        far8 = Box("far", {6, 0}, 8);
    });
    struct Case {
        const char* what;
        Vector2 origin;
        Vector2 direction;
        float distance;
        int mask;
        GameObject* expected;
        float expectedDistance;
    };
    // The table is filled after Build because it copies the object pointers. Distances run from
    // the origin to the near face: 4 - 0.5 = 3.5 for the portal, and 6 - 0.5 - 3 = 2.5 for the far
    // box seen from x = 3. A distance of -1 sets no limit, and a direction of length 0.5 still
    // gives 3.5, so the result is in world units.
    std::vector<Case> cases = {
        {"only the portal layer, no limit", {0, 0}, {1, 0}, -1, 1 << 9, mid9, 3.5f},
        {"layer 8: the nearer of two", {0, 0}, {1, 0}, -1, 1 << 8, near8, 1.5f},
        {"layer 8 from beyond the first", {3, 0}, {1, 0}, -1, 1 << 8, far8, 2.5f},
        {"a layer nobody is on", {0, 0}, {1, 0}, -1, 1 << 10, nullptr, 0},
        {"too short to reach", {0, 0}, {1, 0}, 1.0f, Physics2D::AllLayers, nullptr, 0},
        {"pointing away", {0, 0}, {-1, 0}, -1, Physics2D::AllLayers, nullptr, 0},
        {"direction not of unit length", {0, 0}, {0.5f, 0}, -1, 1 << 9, mid9, 3.5f},
        {"starting inside a collider", {2, 0.2f}, {1, 0}, -1, 1 << 8, near8, 0},
        {"zero direction", {0, 0}, {0, 0}, -1, Physics2D::AllLayers, nullptr, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(hit.collider ? hit.collider->gameObject() : nullptr, c.expected);
        EXPECT_EQ(bool(hit), c.expected != nullptr);
        if (!c.expected) continue;
        EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-3f);
        // A ray that starts inside a box reports distance 0 and has no entry face to check. The
        // other hits run along +x into a left face, so the normal points to -x.
        if (c.expectedDistance > 0) {
            EXPECT_NEAR(hit.point.x, c.origin.x + c.expectedDistance, 1e-3f);
            EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
        }
    }
    // Triggers can be left out of queries.
    Physics2D::queriesHitTriggers = false;
    // The portal is the one collider on layer 9, and this same cast hit it in the table, so the
    // miss comes from the flag alone.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -1, 1 << 9));
}

TEST_F(Queries, QueriesSeeCollidersPlacedThisFrameAndMovedByCode) {
    GameObject* box = nullptr;
    world->Build([&] { box = Box("box", {0, 0}, 0); });
    // No frame has run since Build, so the query itself must find the new box.
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.4f}), box->GetComponent<Collider2D>());
    box->transform.SetPosition({5, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.4f}), nullptr);
    EXPECT_TRUE(box->GetComponent<Collider2D>()->OverlapPoint({5.4f, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, 1 << 3), nullptr);
    // A scaled and turned object scales and turns its shape.
    box->transform.SetLocalScale({4, 1, 1});
    // The box is now 4 wide and 1 high before the quarter turn, so it reaches 2 up and 0.5
    // sideways: (5, 1.9) is inside and (6.9, 0) outside. Without the turn both answers would swap.
    box->transform.SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(box->GetComponent<Collider2D>()->OverlapPoint({5, 1.9f}));
    EXPECT_FALSE(box->GetComponent<Collider2D>()->OverlapPoint({6.9f, 0}));
}

// A body's own shape rides with it from step to step; a change of scale or offset by code between the
// steps still reaches the shape.
TEST_F(Queries, AMovingBodysShapeFollowsItsScaleAndOffset) {
    GameObject* ball = nullptr;
    CircleCollider2D* circle = nullptr;
    world->Build([&] {
        ball = world->CreateObject("ball");
        auto* rb = ball->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetVelocity({3, 0});
        circle = ball->AddComponent<CircleCollider2D>(0.25f);
    });
    Frames(20);
    Vector3 at = ball->transform.position();
    // Makes sure the body has really travelled, so the checks below look at a shape that was
    // carried along.
    ASSERT_GT(at.x, 0.9f);
    EXPECT_TRUE(circle->OverlapPoint({at.x + 0.2f, at.y}));
    EXPECT_FALSE(circle->OverlapPoint({at.x + 0.6f, at.y}));
    Frames(1); // a step moves it, and at once (no query between) the code scales it
    // The radius grows from 0.25 to 0.75, so a point 0.6 from the centre, outside until now, must
    // be inside.
    ball->transform.SetLocalScale({3, 3, 1});
    at = ball->transform.position();
    EXPECT_TRUE(circle->OverlapPoint({at.x + 0.6f, at.y})) << "grown at once";
    Frames(5);
    at = ball->transform.position();
    EXPECT_TRUE(circle->OverlapPoint({at.x + 0.6f, at.y})) << "and still, moving on";
    EXPECT_FALSE(circle->OverlapPoint({at.x - 0.9f, at.y}));
    // The offset is scaled too: 0.3 * 3 = 0.9, so the circle reaches 0.9 + 0.75 = 1.65 to the
    // right and covers 1.6.
    circle->SetOffset({0.3f, 0});
    Frames(1);
    at = ball->transform.position();
    EXPECT_TRUE(circle->OverlapPoint({at.x + 1.6f, at.y})) << "moved by its offset";
}

TEST_F(Queries, CollidersFollowAChangeOfParentAndOfLayer) {
    // However often the old parent moved before (so whatever the transforms' change counts add up to),
    // the collider is found under its new parent.
    for (int moves = 0; moves < 4; ++moves) {
        SCOPED_TRACE(moves);
        GameObject *left = nullptr, *right = nullptr, *box = nullptr;
        world->Build([&] {
            left = world->CreateObject("left");
            right = world->CreateObject("right");
            right->transform.SetPosition({5, 10, 0});
            box = world->CreateObject("box", left);
            box->AddComponent<BoxCollider2D>(Vector2{1, 1});
        });
        for (int i = 0; i < moves; ++i)
            left->transform.SetPosition({float(i), 10, 0});
        // Every pass ends at this same place; only the number of moves before it differs.
        left->transform.SetPosition({-5, 10, 0});
        Collider2D* c = box->GetComponent<Collider2D>();
        EXPECT_EQ(Physics2D::OverlapPoint({-5, 10}), c);
        box->SetParent(right, false); // the same place under a parent elsewhere
        Frames(1);
        EXPECT_EQ(Physics2D::OverlapPoint({-5, 10}), nullptr);
        EXPECT_EQ(Physics2D::OverlapPoint({5, 10}), c);
        // The layer is a plain field, so the collider has to pick the change up during the next
        // frame.
        box->layer = 3;
        Frames(1);
        EXPECT_EQ(Physics2D::OverlapPoint({5, 10}, 1 << 3), c);
        EXPECT_EQ(Physics2D::OverlapPoint({5, 10}, 1 << 0), nullptr);
        // Clears the scene so that no box from this pass remains at (5, 10), where the next one
        // looks for its own.
        world->Destroy(left);
        world->Destroy(right);
        Frames(1);
    }
}

TEST_F(Queries, LayerNamesMakeMasks) {
    LayerMask::SetLayerName(9, "Portal");
    EXPECT_EQ(LayerMask::NameToLayer("Portal"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
    // The unknown name adds no bit, though NameToLayer gives -1 for it.
    EXPECT_EQ(LayerMask::GetMask({"Portal", "Default", "nothing"}), (1 << 9) | 1);
    EXPECT_EQ(LayerMask::LayerToName(9), "Portal");
}
