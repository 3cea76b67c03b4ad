// One animator update of 50 characters, each with two layers, key frames on children and a behaviour; and
// of 50 panels that have popped in and hold still, as most of a screen's animators do, alone and among
// hidden ones.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

#include <benchmark/benchmark.h>

namespace {
// Measures what one animation step costs when 50 animators share a single controller. Controller
// builds the clips and the two layers; BM_Update50Animators gives each character the child objects
// those clips address by path, then calls the animation system directly, so the rest of a frame is
// not timed. Triggers fired inside the timed loop keep both layers changing state.
class Counting : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(Counting)
  public:
    int updates = 0;
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
};

std::shared_ptr<AnimatorController> Controller() {
    auto idle = AnimationClip::Make("idle", 1.0f, true);
    idle->Position("body", {{0, {0, 0}}, {0.5f, {0, 0.1f}}, {1, {0, 0}}});
    auto swing = AnimationClip::Make("swing", 0.3f);
    // Paths start below the character, so each must match the child names built in the benchmark:
    // "arm/bat/hitbox" is hitbox under bat under arm.
    swing->RotationZ("arm", {{0, 0}, {0.15f, -90}, {0.3f, 0}})
        .Position("arm/bat", {{0, {0.5f, 0}}, {0.3f, {0.8f, 0.2f}}})
        .Active("arm/bat/hitbox", {{0, true}, {0.25f, false}});
    auto c = AnimatorController::Make("character");
    auto& body = c->AddLayer("Base Layer");
    body.AddState("idle", idle).AddBehaviour<Counting>();
    body.AddState("jump", idle).AddBehaviour<Counting>();
    body.AddTransition("idle", "jump").OnTrigger("jump");
    // Left by exit time and not by a trigger, so one "jump" trigger gives a transition out and
    // later one back.
    body.AddTransition("jump", "idle").AtExitTime(1);
    auto& bat = c->AddLayer("Bat");
    bat.AddState("rest");
    bat.AddState("swing", swing).AddBehaviour<Counting>();
    bat.AddTransition("rest", "swing").OnTrigger("whack");
    bat.AddTransition("swing", "rest").AtExitTime(1).Duration(0.05f);
    return c;
}

void BM_Update50Animators(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    auto controller = Controller();
    std::vector<Animator*> animators;
    world.Build([&] {
        for (int i = 0; i < 50; ++i) {
            GameObject* o = world.CreateObject("character");
            world.CreateObject("body", o);
            GameObject* arm = world.CreateObject("arm", o);
            GameObject* bat = world.CreateObject("bat", arm);
            world.CreateObject("hitbox", bat);
            animators.push_back(o->AddComponent<Animator>(controller));
        }
    });
    AnimationSystem* system = world.GetSystem<AnimationSystem>();
    long frame = 0;
    for (auto _ : state) {
        if (frame % 20 == 0) // a swing and a jump now and then, spread over the characters
            for (size_t i = size_t(frame / 20 % 5); i < animators.size(); i += 5) {
                animators[i]->SetTrigger("whack");
                animators[i]->SetTrigger("jump");
            }
        system->OnAnimate(1.0f / 60);
        ++frame;
    }
}
BENCHMARK(BM_Update50Animators);

// A panel pops in and holds its last key frame until it is told to go.
std::shared_ptr<AnimatorController> PanelController() {
    auto pop = AnimationClip::Make("pop", 0.3f);
    pop->Scale("", {{0, {0, 0}}, {0.2f, {1.1f, 1.1f}}, {0.3f, {1, 1}}})
        .Position("label", {{0, {0, -0.2f}}, {0.3f, {0, 0}}});
    auto c = AnimatorController::Make("panel");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("shown", pop);
    base.AddState("hidden");
    base.AddAnyStateTransition("hidden").OnTrigger("hide");
    base.AddTransition("hidden", "shown").OnTrigger("show");
    return c;
}

void BM_Update50SettledAnimators(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    auto controller = PanelController();
    world.Build([&] {
        for (int i = 0; i < 50; ++i) {
            GameObject* o = world.CreateObject("panel");
            world.CreateObject("label", o);
            o->AddComponent<Animator>(controller);
        }
    });
    AnimationSystem* system = world.GetSystem<AnimationSystem>();
    for (int f = 0; f < 60; ++f) // past the pop
        system->OnAnimate(1.0f / 60);
    for (auto _ : state)
        system->OnAnimate(1.0f / 60);
}
BENCHMARK(BM_Update50SettledAnimators);

// The same 50 panels among 450 that were shown once and are hidden now, as pooled objects and closed
// screens are: the hidden ones should cost nothing.
void BM_Update50SettledAmong450Hidden(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    auto controller = PanelController();
    std::vector<GameObject*> hidden;
    world.Build([&] {
        for (int i = 0; i < 500; ++i) {
            GameObject* o = world.CreateObject("panel");
            world.CreateObject("label", o);
            o->AddComponent<Animator>(controller);
            if (i % 10 != 0) hidden.push_back(o);
        }
    });
    AnimationSystem* system = world.GetSystem<AnimationSystem>();
    for (int f = 0; f < 60; ++f)
        system->OnAnimate(1.0f / 60);
    for (GameObject* o : hidden)
        o->SetActive(false);
    for (auto _ : state)
        system->OnAnimate(1.0f / 60);
}
BENCHMARK(BM_Update50SettledAmong450Hidden);
} // namespace

BENCHMARK_MAIN();
