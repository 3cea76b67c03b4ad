#pragma once
// Small hand-built rigs of the rally's pieces for tests that look at one component at a time; tests of
// whole scenes build "game_pell" instead.
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/SettingsStore.h"
#include "rally/Ball.h"
#include "rally/BallTopSpeed.h"
#include "rally/Player.h"

#include <string>
#include <vector>

struct BallRig {
    GameObject* obj = nullptr;
    Ball* ball = nullptr;
    Rigidbody2D* body = nullptr;
    BallTopSpeed* topSpeed = nullptr;
};

// A free ball without gravity, with eight normal trails, four red ones and the singularity trail.
inline BallRig MakeBall(World& world, bool withTopSpeed = false) {
    BallRig rig;
    world.Build([&] {
        rig.obj = world.CreateObject("ball");
        rig.obj->tag = "ball";
        rig.body = rig.obj->AddComponent<Rigidbody2D>();
        rig.body->SetGravityScale(0);
        auto* collider = rig.obj->AddComponent<CircleCollider2D>(0.3f);
        collider->SetSharedMaterial(PhysicsMaterial2D{0, 1});
        if (withTopSpeed) rig.topSpeed = rig.obj->AddComponent<BallTopSpeed>();
        rig.ball = rig.obj->AddComponent<Ball>();
        rig.ball->WhackForce = 1.2f;
        rig.ball->BumpVelocityX = 10;
        rig.ball->MaxVelocityX = 28;
        rig.ball->GravityAfterServe = 0;
        rig.ball->BallCollider = collider;
        auto trail = [&](const std::string& name) {
            GameObject* t = world.CreateObject(name, rig.obj);
            t->SetActive(false);
            return t;
        };
        for (int i = 0; i < 8; ++i)
            rig.ball->Trails.push_back(trail("Trail" + std::to_string(i)));
        for (int i = 0; i < 4; ++i)
            rig.ball->RedTrails.push_back(trail("RedTrail" + std::to_string(i)));
        rig.ball->SingularityTrail = trail("SingularityTrail");
    });
    return rig;
}

// A player body (no gravity) standing at `position`.
inline Player* MakePlayer(World& world, Vector2 position, const char* name = "player") {
    Player* player = nullptr;
    world.Build([&] {
        GameObject* o = world.CreateObject(name);
        o->transform.SetPosition(position);
        auto* body = o->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        player = o->AddComponent<Player>();
    });
    return player;
}

// Which trails are shown, as their names.
inline std::vector<std::string> ShownTrails(const Ball& ball) {
    std::vector<std::string> out;
    for (auto* list : {&ball.Trails, &ball.RedTrails})
        for (GameObject* t : *list)
            if (t->activeSelf()) out.push_back(t->name);
    if (ball.SingularityTrail && ball.SingularityTrail->activeSelf())
        out.push_back(ball.SingularityTrail->name);
    return out;
}
