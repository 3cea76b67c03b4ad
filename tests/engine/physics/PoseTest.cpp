// Bodies moved by their setters, and shapes changed in place on a body that stays: Box2D must see what a
// re-fit shows it.
#include "PhysicsTestSupport.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

namespace {
class Poses : public TestWorld {};
} // namespace

// An area grown a little where it stands (less than Box2D's margin around its bounds) reaches a ball moving
// slowly beside it: the area's bounds are re-fitted though neither its body nor its tree box moves.
TEST_F(Poses, AnAreaGrownInPlaceReachesTheBallBesideIt) {
    struct Case {
        const char* what;
        bool kinematicBody; // else a collider without a body of its own
    };
    const Case cases[] = {{"static area", false}, {"kinematic area", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewWorld();
        journal.clear();
        BoxCollider2D* area = nullptr;
        GameObject* ball = nullptr;
        world->Build([&] {
            GameObject* a = world->CreateObject("area");
            if (c.kinematicBody) a->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            area = a->AddComponent<BoxCollider2D>(Vector2{1, 1});
            area->SetIsTrigger(true);
            a->AddComponent<ContactLog>("area", &journal);
            ball = world->CreateObject("ball");
            ball->transform.SetPosition({0.65f, 0});
            auto* rb = ball->AddComponent<Rigidbody2D>();
            rb->SetGravityScale(0);
            rb->SetVelocity({0, 0.01f}); // moving, so the overlap is tested again after every step
            ball->AddComponent<CircleCollider2D>(0.1f);
        });
        Frames(3);
        EXPECT_TRUE(journal.empty()); // 4 cm apart
        area->SetSize({1.16f, 1});    // now 4 cm into the ball
        Frames(2);
        EXPECT_EQ(journal, (std::vector<std::string>{"area enter ball"}));
    }
}

// Moving a body by its setters reaches Box2D at once, also back and forth within one step.
TEST_F(Poses, SettersMoveTheBodyEvenBackToWhereItWas) {
    Rigidbody2D* body = nullptr;
    world->Build([&] {
        GameObject* o = world->CreateObject("box");
        body = o->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        o->AddComponent<BoxCollider2D>(Vector2{1, 1});
    });
    Frames(2);
    body->SetPosition({3, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 0}), body->GetComponent<Collider2D>());
    body->SetPosition({0, 0});
    body->SetPosition({0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0}), body->GetComponent<Collider2D>());
    body->SetRotation(45);
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), body->GetComponent<Collider2D>()); // a corner now
    body->SetRotation(45);
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), body->GetComponent<Collider2D>());
}
