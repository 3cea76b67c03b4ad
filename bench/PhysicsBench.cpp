// One physics step of a game-sized field: 30 bodies among walls, 10 trigger areas (some on moving children).
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/Log.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
// Times the physics world's fixed step by calling it directly, without running frames. BuildField
// fills the world and hands back the trigger areas that are to move; the benchmark shifts those
// before every timed step, so each step meets colliders whose transforms have just changed. The
// pointers in swinging are valid only while the world and its objects live.
void BuildField(World& world, std::vector<GameObject*>& swinging) {
    world.Build([&] {
        // The field's edges, about 26 m by 10 m.
        GameObject* edges = world.CreateObject("edges");
        // The first point is repeated at the end to close the outline; without it the left side
        // would be open.
        edges->AddComponent<EdgeCollider2D>(
            std::vector<Vector2>{{-13, -5}, {13, -5}, {13, 5}, {-13, 5}, {-13, -5}});
        for (int i = 0; i < 30; ++i) {
            GameObject* o = world.CreateObject("body");
            // x runs from -12 to 11.2 and y cycles through -4 to 2, so all 30 start inside the
            // edges: i = 8 gives (-5.6, -3).
            o->transform.SetPosition({-12.0f + 0.8f * float(i), -4.0f + float(i % 7)});
            auto* rb = o->AddComponent<Rigidbody2D>();
            rb->SetVelocity({float(i % 5) - 2.0f, float(i % 3)});
            // The casts give both branches one type, which the conditional needs; odd i gets a
            // circle, even i a box.
            auto* c = i % 2 ? static_cast<Collider2D*>(o->AddComponent<CircleCollider2D>(0.3f))
                            : static_cast<Collider2D*>(o->AddComponent<BoxCollider2D>(Vector2{0.5f, 0.8f}));
            c->SetSharedMaterial(PhysicsMaterial2D{0.2f, 0.8f});
        }
        for (int i = 0; i < 10; ++i) {
            GameObject* holder = world.CreateObject("area holder");
            holder->transform.SetPosition({-11.0f + 2.4f * float(i), 0});
            GameObject* area = world.CreateObject("area", holder);
            area->AddComponent<BoxCollider2D>(Vector2{1.5f, 3})->SetIsTrigger(true);
            if (i % 2) swinging.push_back(area);
        }
    });
}

void BM_PhysicsStep30Bodies10Areas(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    std::vector<GameObject*> swinging;
    BuildField(world, swinging);
    PhysicsWorld* physics = PhysicsWorld::Of(&world);
    for (int i = 0; i < 20; ++i)
        physics->OnFixedStep(Time::fixedDeltaTime);
    long n = 0;
    for (auto _ : state) {
        // Half the areas move as an animation would move them.
        float s = std::sin(float(n++) * 0.1f);
        // Local to the holder, so an area keeps its x and swings between -1 and 1 in y, once in
        // about 63 iterations.
        for (GameObject* a : swinging)
            a->transform.SetLocalPosition({0, s});
        physics->OnFixedStep(Time::fixedDeltaTime);
    }
}
BENCHMARK(BM_PhysicsStep30Bodies10Areas);
} // namespace

BENCHMARK_MAIN();
