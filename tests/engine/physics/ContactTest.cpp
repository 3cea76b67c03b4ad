// Trigger areas and collisions: enter and exit once per crossing, shapes that follow moving children,
// ignored pairs, switching a collider between solid and trigger.
#include "PhysicsTestSupport.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <functional>

using Journal = std::vector<std::string>;

namespace {
// Fixture for contact tests. A ContactLog keeps the lines its own object hears and also writes to
// the shared journal, so a test compares one object's lines when the order between two objects is
// not its subject, and the whole journal when nothing else may have been reported. The tests that
// loop over cases on a journal clear it first, since one world serves the whole loop.
class Contacts : public TestWorld {
  public:
    // A ball without gravity, rolling along +x.
    GameObject* Ball(const char* name, Vector2 at, Vector2 velocity, float bounciness = 0) {
        GameObject* o = world->CreateObject(name);
        o->transform.SetPosition(at);
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetVelocity(velocity);
        auto* c = o->AddComponent<CircleCollider2D>(0.25f);
        c->SetSharedMaterial(PhysicsMaterial2D{0, bounciness});
        // The name serves twice, as the object's name and as the prefix of its log lines. That is
        // why a line such as "ball enter area" reads as the listener, the event and then the other
        // object.
        o->AddComponent<ContactLog>(name, &journal);
        return o;
    }
    int Count(const std::string& line) const { return int(std::count(journal.begin(), journal.end(), line)); }
};
} // namespace

// With radius 0.25 against an area reaching from -0.5 to 0.5, the ball overlaps while its centre
// is within about 0.75 of x = 0, roughly from 0.45 s to 0.75 s. Reshaping or moving the area
// during that time must not break the overlap into several enters and exits.
TEST_F(Contacts, TriggerCrossedByABallEntersAndExitsOnce) {
    // How the area is set up; each makes a trigger area around x = 0 that the ball crosses in 1.2 s.
    struct Case {
        const char* what;
        std::function<GameObject*(Contacts&)> makeArea; // returns the object holding the trigger collider
        // Runs before each frame with the frame's index. It is null for the areas that stay still.
        std::function<void(Contacts&, GameObject*, int frame)> eachFrame;
    };
    auto trigger = [](GameObject* o, Vector2 size) {
        auto* c = o->AddComponent<BoxCollider2D>(size);
        c->SetIsTrigger(true);
        return c;
    };
    std::vector<Case> cases = {
        {"a static area",
         [&](Contacts& t) {
             GameObject* a = t.world->CreateObject("area");
             trigger(a, {1, 4});
             return a;
         },
         nullptr},
        {"an area on a child of a kinematic body",
         [&](Contacts& t) {
             GameObject* owner = t.world->CreateObject("owner");
             // The collider sits on the child, which has no Rigidbody2D, so it belongs to the
             // owner's body. This differs from the static case, where no body component is
             // involved.
             owner->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
             GameObject* a = t.world->CreateObject("area", owner);
             trigger(a, {1, 4});
             return a;
         },
         nullptr},
        {"an area child moved by code every frame while the ball is inside",
         [&](Contacts& t) {
             GameObject* owner = t.world->CreateObject("owner");
             owner->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
             GameObject* a = t.world->CreateObject("area", owner);
             trigger(a, {1, 4});
             return a;
         },
         [](Contacts&, GameObject* area, int frame) {
             // The area sways by at most 0.5 while it reaches 2 up and down, so it still covers
             // the ball's path at y = 0. The turn climbs from 0 to 19 degrees and snaps back to 0
             // every 20 frames; at frame 40 that jump comes while the ball is near x = 0.3, still
             // inside.
             area->transform.SetLocalPosition({0, 0.5f * std::sin(float(frame) * 0.3f)});
             area->transform.SetLocalEulerAngles({0, 0, float(frame % 20)});
         }},
        {"a polygon area whose outline changes while the ball is inside",
         [&](Contacts& t) {
             GameObject* a = t.world->CreateObject("area");
             auto* p = a->AddComponent<PolygonCollider2D>(
                 std::vector<Vector2>{{-0.5f, -2}, {0.5f, -2}, {0.5f, 2}, {-0.5f, 2}});
             p->SetIsTrigger(true);
             return a;
         },
         [](Contacts&, GameObject* area, int frame) {
             // A notched outline is cut into several shapes, so the shapes are made anew each time.
             auto* p = area->GetComponent<PolygonCollider2D>();
             // Both outlines cover the ball's path: the notch only dips to y = 1.5, far above a
             // ball of radius 0.25 at y = 0. Swapping four corners for five on alternate frames
             // replaces the shapes under an overlap that goes on, which must be heard neither as
             // an exit nor as a new enter.
             if (frame % 2)
                 p->SetPoints({{-0.5f, -2}, {0.5f, -2}, {0.5f, 2}, {0, 1.5f}, {-0.5f, 2}});
             else
                 p->SetPoints({{-0.5f, -2}, {0.5f, -2}, {0.5f, 2}, {-0.5f, 2}});
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        GameObject* area = nullptr;
        GameObject* ball = nullptr;
        world->Build([&] {
            area = c.makeArea(*this);
            area->AddComponent<ContactLog>("area", &journal);
            ball = Ball("ball", {-3, 0}, {5, 0});
        });
        auto* areaCollider = area->GetComponent<Collider2D>();
        auto* ballCollider = ball->GetComponent<Collider2D>();
        bool touchedInside = false;
        for (int f = 0; f < 72; ++f) { // 1.2 s
            if (c.eachFrame) c.eachFrame(*this, area, f);
            Frames(1);
            float x = ball->transform.position().x;
            // At 5 units a second the ball advances 0.1 in a step of 0.02 s, so it cannot jump
            // over this window of 0.2. Both ways of asking, and both orders of the pair, must
            // agree.
            if (x > -0.1f && x < 0.1f)
                touchedInside = Physics2D::IsTouching(areaCollider, ballCollider) &&
                                ballCollider->IsTouching(areaCollider);
        }
        EXPECT_TRUE(touchedInside);
        EXPECT_FALSE(Physics2D::IsTouching(areaCollider, ballCollider));
        // Each side is checked on its own lines, so the test does not depend on which of the two
        // objects is told first.
        EXPECT_EQ(area->GetComponent<ContactLog>()->lines, (Journal{"area enter ball", "area exit ball"}));
        EXPECT_EQ(ball->GetComponent<ContactLog>()->lines, (Journal{"ball enter area", "ball exit area"}));
        EXPECT_NEAR(ball->transform.position().x, 3, 0.01f); // passed through untouched
        // Where the area is a child, its owner is destroyed, as removing the child alone would
        // leave a kinematic body behind for the next case.
        world->Destroy(area->parent() ? area->parent() : area);
        world->Destroy(ball);
        Frames(1);
    }
}

// The swing trigger is a child whose fixture an animation moves back and forth during the overlap.
// Whether a trigger pair overlaps after a step is Box2D's own test at the bodies' new places, at every
// step of a slow crossing: plainly apart, plainly inside, and grazing an edge or a corner.
TEST_F(Contacts, TriggerOverlapAtEveryStepIsBox2DsOwnTest) {
    struct Case {
        const char* what;
        bool roundMover;
        float moverTurn; // degrees
        bool roundArea;
        float areaTurn;
        float pathY; // the mover's height as it crosses the area at x = 0
    };
    // The heights are chosen close to the limits. At 2.26 the ball's lowest point is 2.01, just
    // 0.01 above the box's top at y = 2, about the skin Box2D keeps around polygons. At 2.18 it
    // clears the top by more than nothing yet still meets the corner, as 0.18 is less than its
    // radius. At 1.24 the small box reaches down to 0.99, only 0.01 into the round area of radius
    // 1.
    const Case cases[] = {
        {"a ball through the middle of a box", true, 0, false, 0, 0},
        {"a ball along a box's top edge", true, 0, false, 0, 2.26f},
        {"a ball by a box's corner", true, 0, false, 0, 2.18f},
        {"a ball over a turned box's corner", true, 0, false, 45, 1.05f},
        {"a turned box through a box", false, 20, false, 0, 0.3f},
        {"a box grazing a turned box", false, 10, false, 30, 2.05f},
        {"a ball through a round area", true, 0, true, 0, 0.5f},
        {"a box by a round area's rim", false, 0, true, 0, 1.24f},
    };
    // Finds the Box2D fixture made for a collider by walking the bodies and comparing each
    // fixture's user data with the collider's address. It returns the first match, or null when
    // there is none. It is asked anew every frame rather than kept, so the test holds no pointer
    // to a fixture that may have been replaced. The const_cast is there because GetUserData is not
    // a const method.
    auto fixtureOf = [&](const Collider2D* c) -> const b2Fixture* {
        for (const b2Body* b = PhysicsWorld::Of(world.get())->box2d().GetBodyList(); b; b = b->GetNext())
            for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                if (const_cast<b2Fixture*>(f)->GetUserData().pointer == reinterpret_cast<uintptr_t>(c)) return f;
        return nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject *area = nullptr, *mover = nullptr;
        Collider2D *areaCollider = nullptr, *moverCollider = nullptr;
        world->Build([&] {
            area = world->CreateObject("area");
            area->transform.SetLocalEulerAngles({0, 0, c.areaTurn});
            if (c.roundArea)
                areaCollider = area->AddComponent<CircleCollider2D>(1.0f);
            else
                areaCollider = area->AddComponent<BoxCollider2D>(Vector2{1, 4});
            areaCollider->SetIsTrigger(true);
            mover = world->CreateObject("mover");
            mover->transform.SetPosition({-2.5f, c.pathY});
            mover->transform.SetLocalEulerAngles({0, 0, c.moverTurn});
            auto* rb = mover->AddComponent<Rigidbody2D>();
            rb->SetGravityScale(0);
            rb->SetVelocity({1.5f, 0});
            if (c.roundMover)
                moverCollider = mover->AddComponent<CircleCollider2D>(0.25f);
            else
                moverCollider = mover->AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f});
        });
        int touching = 0, apart = 0;
        for (int f = 0; f < 200; ++f) { // 3.3 s, from x = -2.5 to 2.5
            Frames(1);
            const b2Fixture* a = fixtureOf(areaCollider);
            const b2Fixture* m = fixtureOf(moverCollider);
            // A frame of 1/60 s is shorter than a step of 0.02 s, so the first frame can pass
            // without a step and without fixtures. The query must already answer false then
            // instead of failing.
            if (!a || !m) { // not stepped yet
                EXPECT_FALSE(Physics2D::IsTouching(areaCollider, moverCollider));
                continue;
            }
            // Tests the shapes at the transforms the bodies have after the step. Box2D refreshes
            // the touching flags of its contacts at the start of a step, before bodies move, so
            // reading those flags would compare against the previous places. Child 0 is the whole
            // shape for circles and polygons.
            bool box2d = b2TestOverlap(a->GetShape(), 0, m->GetShape(), 0, a->GetBody()->GetTransform(),
                                       m->GetBody()->GetTransform());
            // An assertion that ends the test at the first disagreement, since a wrong answer
            // would likely repeat over many of the 200 frames and bury the frame where it began.
            ASSERT_EQ(Physics2D::IsTouching(areaCollider, moverCollider), box2d)
                << "frame " << f << " at x = " << mover->transform.position().x;
            ++(box2d ? touching : apart);
        }
        // Both answers must occur in every case; a path that always missed or always overlapped
        // would let the comparison above pass without trying the boundary.
        EXPECT_GT(touching, 0);
        EXPECT_GT(apart, 0);
        world->Destroy(area);
        world->Destroy(mover);
        Frames(1);
    }
}

// A trigger on a child of a moving body, moved by code every frame, still rides on that body: it meets
// a static area (static colliders never touch each other).
TEST_F(Contacts, ATriggerOnAMovedChildRidesOnItsBody) {
    // The cart covers 4.5 units in 1.5 s. The sensor reaches 0.25 and the area 0.5 around x = 3,
    // so they overlap from x = 2.25 to 3.75, about 0.75 s to 1.25 s, and the run ends well clear.
    // Were the sensor treated as static because code moves it, no line would appear at all.
    GameObject *sensor = nullptr, *cart = nullptr;
    world->Build([&] {
        cart = world->CreateObject("cart");
        auto* rb = cart->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetVelocity({3, 0});
        sensor = world->CreateObject("sensor", cart);
        sensor->AddComponent<BoxCollider2D>(Vector2{0.5f, 0.5f})->SetIsTrigger(true);
        sensor->AddComponent<ContactLog>("sensor", &journal);
        GameObject* area = world->CreateObject("area");
        area->transform.SetPosition({3, 0});
        area->AddComponent<BoxCollider2D>(Vector2{1, 1});
    });
    for (int f = 0; f < 90; ++f) {
        // Only the offset from the cart is set, at most 0.1 up or down, so the sensor keeps the
        // cart's travel along x and never leaves the area's height.
        sensor->transform.SetLocalPosition({0, 0.1f * std::sin(float(f) * 0.5f)});
        Frames(1);
    }
    EXPECT_EQ(journal, (Journal{"sensor enter area", "sensor exit area"}));
    EXPECT_EQ(sensor->GetComponent<Collider2D>()->attachedRigidbody(), cart->GetComponent<Rigidbody2D>());
}

TEST_F(Contacts, AnimatedChildAreaReportsOneCrossingAndEachBallItsOwnPair) {
    // The loop swings the area by 0.6 and turns it by 15 degrees each way. Being 3 tall, it covers
    // the path at y = 0 throughout, so the swing itself gives no reason for an extra enter or
    // exit.
    auto clip = AnimationClip::Make("sway", 0.4f, true);
    clip->Position("area", {{0, {0, -0.6f}}, {0.2f, {0, 0.6f}}, {0.4f, {0, -0.6f}}})
        .RotationZ("area", {{0, -15}, {0.2f, 15}, {0.4f, -15}});
    auto controller = AnimatorController::Make("sway");
    controller->AddLayer("Base Layer").AddState("sway", clip);
    GameObject* area = nullptr;
    world->Build([&] {
        GameObject* player = world->CreateObject("player");
        player->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        player->AddComponent<Animator>(controller);
        // The player has the body but no collider of its own. Its log shows that events of a
        // child's collider also reach the object holding the body.
        player->AddComponent<ContactLog>("player", &journal);
        area = world->CreateObject("area", player);
        auto* box = area->AddComponent<BoxCollider2D>(Vector2{1, 3});
        box->SetIsTrigger(true);
        area->AddComponent<ContactLog>("area", &journal);
        Ball("first", {-3, 0}, {5, 0});
        // Starting 3 units behind the first at the same speed, the second ball arrives 0.6 s
        // later. The first has left the area by then, so the order of the four crossings is fixed.
        Ball("second", {-6, 0}, {5, 0});
    });
    RunFor(2.0f);
    // Both the area's object and the object holding its body hear of each crossing.
    Journal crossings = {"enter first", "exit first", "enter second", "exit second"};
    for (const char* who : {"area", "player"}) {
        Journal expected;
        for (auto& c : crossings)
            expected.push_back(std::string(who) + " " + c);
        EXPECT_EQ(world->Find(who)->GetComponent<ContactLog>()->lines, expected);
    }
    // The balls hear the name of the object with the collider, "area", and not that of the player
    // whose body carries it. They also hear nothing of each other.
    EXPECT_EQ(world->Find("first")->GetComponent<ContactLog>()->lines,
              (Journal{"first enter area", "first exit area"}));
    EXPECT_EQ(world->Find("second")->GetComponent<ContactLog>()->lines,
              (Journal{"second enter area", "second exit area"}));
}

TEST_F(Contacts, SolidHitReportsTheOtherColliderAndTheContactPoint) {
    GameObject* ground = nullptr;
    GameObject* ball = nullptr;
    world->Build([&] {
        ground = world->CreateObject("ground");
        ground->transform.SetPosition({0, -1});
        ground->AddComponent<BoxCollider2D>(Vector2{10, 1}); // top at y = -0.5
        ground->AddComponent<ContactLog>("ground", &journal);
        ball = Ball("ball", {0, 1}, {0, 0});
        ball->GetComponent<Rigidbody2D>()->SetGravityScale(1);
    });
    // The ball's centre falls 1.25, from y = 1 to -0.25, in about 0.5 s and lands at nearly 5
    // units a second. With no bounciness it stays down, so the remaining second must not add
    // further hits.
    RunFor(1.5f);
    EXPECT_EQ(ground->GetComponent<ContactLog>()->lines, (Journal{"ground hit ball"}));
    EXPECT_EQ(ball->GetComponent<ContactLog>()->lines, (Journal{"ball hit ground"}));
    // A reference into the log's own list, read only before the world runs again, as a later hit
    // could make the list grow and move its elements.
    const Collision2D& onBall = ball->GetComponent<ContactLog>()->collisions.at(0);
    // Each listener gets the collision from its own side: collider, gameObject and rigidbody name
    // the other party, while the fields starting with "other" name the listener's own. The ground
    // has no Rigidbody2D, hence the null.
    EXPECT_EQ(onBall.collider, ground->GetComponent<Collider2D>());
    EXPECT_EQ(onBall.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(onBall.gameObject, ground);
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_EQ(onBall.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    // Must hold before GetContact(0) is read, so it stops the test instead of only noting a
    // failure.
    ASSERT_GE(onBall.contactCount, 1);
    EXPECT_NEAR(onBall.GetContact(0).point.y, -0.5f, 0.05f);
    EXPECT_NEAR(onBall.GetContact(0).normal.y, 1, 1e-3f); // away from the ground
    EXPECT_GT(onBall.relativeVelocity.y, 3);              // the ground came at the falling ball
    const Collision2D& onGround = ground->GetComponent<ContactLog>()->collisions.at(0);
    EXPECT_EQ(onGround.collider, ball->GetComponent<Collider2D>());
    EXPECT_NEAR(onGround.GetContact(0).normal.y, -1, 1e-3f);
    // Resting on the ground: touching; lifted away: not after the next step.
    auto* g = ground->GetComponent<Collider2D>();
    auto* b = ball->GetComponent<Collider2D>();
    EXPECT_TRUE(Physics2D::IsTouching(g, b));
    // The argument is a mask with one bit per layer. The ground was never given a layer and is
    // found under bit 0; bit 3 stands for a layer nothing here is on.
    EXPECT_TRUE(b->IsTouchingLayers(1 << 0));
    EXPECT_FALSE(b->IsTouchingLayers(1 << 3));
    EXPECT_NEAR(ball->transform.position().y, -0.25f, 0.02f);
    ball->GetComponent<Rigidbody2D>()->SetPosition({0, 3});
    // Two frames last about 0.033 s, so at least one step of 0.02 s falls within them. A single
    // frame could pass without a step and leave the old touching state in place.
    Frames(2);
    EXPECT_FALSE(Physics2D::IsTouching(g, b));
}

TEST_F(Contacts, IgnoredPairsAndLayersPassThroughEachOther) {
    struct Case {
        const char* what;
        std::function<void(Collider2D* ball, Collider2D* wall)> setUp;
        bool passes;
    };
    std::vector<Case> cases = {
        {"nothing ignored", [](Collider2D*, Collider2D*) {}, false},
        {"the pair ignored", [](Collider2D* b, Collider2D* w) { Physics2D::IgnoreCollision(b, w); }, true},
        {"the pair ignored, then allowed again",
         [](Collider2D* b, Collider2D* w) {
             Physics2D::IgnoreCollision(b, w);
             Physics2D::IgnoreCollision(b, w, false);
         },
         false},
        {"their layers ignored",
         [](Collider2D* b, Collider2D* w) {
             b->gameObject()->layer = 8;
             w->gameObject()->layer = 9;
             Physics2D::IgnoreLayerCollision(8, 9);
         },
         true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        GameObject *ball = nullptr, *wall = nullptr, *gate = nullptr;
        world->Build([&] {
            ball = Ball("ball", {-3, 0}, {5, 0});
            wall = world->CreateObject("wall");
            wall->AddComponent<BoxCollider2D>(Vector2{1, 4});
            gate = world->CreateObject("gate"); // a trigger behind the wall, reached only by passing through
            gate->transform.SetPosition({2, 0});
            gate->AddComponent<BoxCollider2D>(Vector2{0.5f, 4})->SetIsTrigger(true);
            gate->AddComponent<ContactLog>("gate", &journal);
        });
        // Called once the colliders exist but before the first step, so the ball has not met the
        // wall under the earlier rules.
        c.setUp(ball->GetComponent<Collider2D>(), wall->GetComponent<Collider2D>());
        RunFor(1.2f);
        if (c.passes) {
            // Unhindered, the ball reaches x = 3 in 1.2 s. The gate's overlap ends at 2 + 0.25 +
            // 0.25 = 2.5, so both its enter and its exit have happened.
            EXPECT_GT(ball->transform.position().x, 2.5f);
            EXPECT_EQ(ball->GetComponent<ContactLog>()->lines,
                      (Journal{"ball enter gate", "ball exit gate"}));
        } else {
            // The wall's near face is at -0.5, so a ball of radius 0.25 stops with its centre at
            // about -0.75. Never reaching the gate, it logs the hit alone.
            EXPECT_LT(ball->transform.position().x, -0.7f);
            EXPECT_EQ(ball->GetComponent<ContactLog>()->lines, (Journal{"ball hit wall"}));
        }
        for (GameObject* o : {ball, wall, gate})
            world->Destroy(o);
        Frames(1);
        // Layer rules are set through Physics2D and not on the objects, so destroying the ball and
        // wall does not undo them. Allowing the pair again keeps the rule from reaching later
        // cases.
        Physics2D::IgnoreLayerCollision(8, 9, false);
    }
}

// A body at rest inside a trigger it could not meet: once the pair may meet again, it enters on the very
// next step, though neither moved (Box2D pairs such proxies only at the end of that step).
TEST_F(Contacts, ABodyAtRestInATriggerEntersOnTheStepItsPairIsAllowed) {
    struct Case {
        const char* what;
        // The first runs before any step and must prevent the overlap from being reported; the
        // second lifts exactly that obstacle without moving either object.
        std::function<void(GameObject*, Collider2D*)> keepApart, allow; // the ball, the trigger
    };
    auto ballOf = [](GameObject* ball) { return ball->GetComponent<Collider2D>(); };
    // The cases cover separate reasons for a pair not to meet: layer rules, an ignored pair, a
    // body left out of the simulation, and body type. The last works because the area is static,
    // and Box2D makes no contact between two bodies when neither is dynamic.
    const std::vector<Case> cases = {
        {"their layers allowed again",
         [](GameObject* b, Collider2D* a) {
             b->layer = 8;
             a->gameObject()->layer = 9;
             Physics2D::IgnoreLayerCollision(8, 9);
         },
         [](GameObject*, Collider2D*) { Physics2D::IgnoreLayerCollision(8, 9, false); }},
        {"the pair allowed again",
         [&](GameObject* b, Collider2D* a) { Physics2D::IgnoreCollision(ballOf(b), a); },
         [&](GameObject* b, Collider2D* a) { Physics2D::IgnoreCollision(ballOf(b), a, false); }},
        {"the body moved to a layer that meets the trigger",
         [](GameObject* b, Collider2D* a) {
             // In this case layers 8 and 9 stay ignored to the end. The pair is allowed by moving
             // the ball to layer 0, so the change of the object's layer alone must be noticed.
             b->layer = 8;
             a->gameObject()->layer = 9;
             Physics2D::IgnoreLayerCollision(8, 9);
         },
         [](GameObject* b, Collider2D*) { b->layer = 0; }},
        {"the body simulated again",
         [](GameObject* b, Collider2D*) { b->GetComponent<Rigidbody2D>()->SetSimulated(false); },
         [](GameObject* b, Collider2D*) { b->GetComponent<Rigidbody2D>()->SetSimulated(true); }},
        {"the body made dynamic again",
         [](GameObject* b, Collider2D*) { b->GetComponent<Rigidbody2D>()->SetIsKinematic(true); },
         [](GameObject* b, Collider2D*) { b->GetComponent<Rigidbody2D>()->SetIsKinematic(false); }},
    };
    PhysicsWorld* physics = PhysicsWorld::Of(world.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        GameObject *ball = nullptr, *area = nullptr;
        world->Build([&] {
            ball = Ball("ball", {0, 0}, {0, 0});
            area = world->CreateObject("area");
            area->AddComponent<BoxCollider2D>(Vector2{1, 1})->SetIsTrigger(true);
        });
        Collider2D* areaCollider = area->GetComponent<Collider2D>();
        c.keepApart(ball, areaCollider);
        RunFor(0.2f);
        // Without this, an enter logged too early would be mistaken below for the one that the
        // allowing step should bring.
        ASSERT_TRUE(journal.empty());
        c.allow(ball, areaCollider);
        // Runs frames until the step counter moves, because a frame may contain no step. At 1/60 s
        // a frame holds at most one step of 0.02 s, so the checks below see the state right after
        // the first step and a report one step late would fail them.
        for (long s = physics->stepCount(); physics->stepCount() == s;)
            Frames(1);
        EXPECT_EQ(journal, (Journal{"ball enter area"}));
        EXPECT_TRUE(Physics2D::IsTouching(ballOf(ball), areaCollider));
        world->Destroy(ball);
        world->Destroy(area);
        Frames(1);
        Physics2D::IgnoreLayerCollision(8, 9, false);
    }
}

TEST_F(Contacts, ColliderSwitchedToTriggerLetsTheBallInAndBackToSolidBounces) {
    GameObject* ball = nullptr;
    BoxCollider2D* wall = nullptr;
    world->Build([&] {
        // Bounciness 1 makes the ball keep its speed on a hit, which the speed checks below rely
        // on.
        ball = Ball("ball", {-2, 0}, {5, 0}, 1);
        GameObject* w = world->CreateObject("wall");
        w->transform.SetPosition({1, 0});
        wall = w->AddComponent<BoxCollider2D>(Vector2{1, 4});
        w->AddComponent<ContactLog>("wall", &journal);
    });
    auto* rb = ball->GetComponent<Rigidbody2D>();
    // A reference to the log's own list, so clearing it between the phases leaves only what the
    // next phase adds.
    auto& lines = ball->GetComponent<ContactLog>()->lines;
    // Solid: the ball bounces off the near face.
    RunFor(0.5f);
    // The ball touches at x = 0.25, the near face at 0.5 less its radius, after 2.25 / 5 = 0.45 s.
    // By 0.5 s it is already on its way back.
    EXPECT_LT(ball->transform.position().x, 0.25f);
    EXPECT_LT(rb->velocity().x, -4.5f);
    EXPECT_EQ(lines, (Journal{"ball hit wall"}));
    lines.clear();

    // A trigger: the ball flies in, and through.
    wall->SetIsTrigger(true);
    rb->SetPosition({-2, 0});
    rb->SetVelocity({5, 0});
    // 2.75 units of travel end near x = 0.75, within the wall's span from 0.5 to 1.5, so the enter
    // has come and the exit has not. The next phase needs the ball in this place.
    RunFor(0.55f);
    EXPECT_GT(ball->transform.position().x, 0.5f); // inside the wall
    EXPECT_EQ(lines, (Journal{"ball enter wall"}));
    // Solid again while the ball is inside: the ball is pushed out, and the pair starts as a collision.
    wall->SetIsTrigger(false);
    RunFor(0.5f);
    // The switch must close the trigger overlap with an exit before the collision begins, so that
    // each enter stays matched by one exit.
    EXPECT_EQ(lines, (Journal{"ball enter wall", "ball exit wall", "ball hit wall"}));
    lines.clear();

    // Solid, from the far side: it bounces there.
    rb->SetPosition({3, 0});
    // Being pushed out of the wall leaves the ball with a speed the test does not know, so the
    // velocity is set along with the position.
    rb->SetVelocity({-5, 0});
    RunFor(0.5f);
    EXPECT_GT(ball->transform.position().x, 1.7f);
    EXPECT_GT(rb->velocity().x, 4.5f);
    EXPECT_EQ(lines, (Journal{"ball hit wall"}));
}

TEST_F(Contacts, InactiveAndDisabledCollidersTakeNoPart) {
    GameObject *area = nullptr, *ball = nullptr;
    world->Build([&] {
        area = world->CreateObject("area");
        area->AddComponent<BoxCollider2D>(Vector2{1, 4})->SetIsTrigger(true);
        area->AddComponent<ContactLog>("area", &journal);
        ball = Ball("ball", {-3, 0}, {5, 0});
    });
    area->SetActive(false);
    RunFor(1.2f);
    EXPECT_TRUE(journal.empty());
    journal.clear();

    // Switched off in the middle of a crossing: the ball hears the exit, once, after the next step.
    ball->GetComponent<Rigidbody2D>()->SetPosition({-1, 0});
    // At 1 unit a second the ball enters at x = -0.75 and is near x = 0 after the second below,
    // well inside when the area is switched off.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    area->SetActive(true);
    RunFor(1.0f);
    auto& lines = ball->GetComponent<ContactLog>()->lines;
    EXPECT_EQ(lines, (Journal{"ball enter area"}));
    area->GetComponent<Collider2D>()->SetEnabled(false);
    RunFor(0.2f);
    EXPECT_EQ(lines, (Journal{"ball enter area", "ball exit area"}));
    EXPECT_FALSE(Physics2D::IsTouching(area->GetComponent<Collider2D>(), ball->GetComponent<Collider2D>()));
    RunFor(0.5f);
    // Four lines are one enter and one exit for each of the two logs. The ball is now near x =
    // 0.7, still within the reach of 0.75 the area would have, so the exit came from the switch
    // and not from leaving, and a collider that came back would show as another enter.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(Contacts, EdgeColliderStopsAFallingBallFromEitherSide) {
    GameObject *up = nullptr, *down = nullptr;
    world->Build([&] {
        GameObject* line = world->CreateObject("line");
        // The line has a flat part and a rising one. Both balls meet the flat part at x = -2, so
        // their resting heights are simply their radius above and below y = 0.
        line->AddComponent<EdgeCollider2D>(std::vector<Vector2>{{-5, 0}, {0, 0}, {5, 0.5f}});
        up = Ball("above", {-2, 2}, {0, 0});
        up->GetComponent<Rigidbody2D>()->SetGravityScale(1);
        down = Ball("below", {-2, -2}, {0, 0});
        // A negative scale makes this ball fall upwards onto the underside. An edge that was solid
        // from one side only would let one of the two balls through.
        down->GetComponent<Rigidbody2D>()->SetGravityScale(-1);
    });
    RunFor(2.0f);
    EXPECT_NEAR(up->transform.position().y, 0.25f, 0.03f);
    EXPECT_NEAR(down->transform.position().y, -0.25f, 0.03f);
}
