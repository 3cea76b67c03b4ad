#include "engine/core/World.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

#include <functional>

using Journal = std::vector<std::string>;

class Lifecycle : public TestWorld {
  public:
    Recorder* Add(GameObject* o, const std::string& label, bool updates = false) {
        auto* r = o->AddComponent<Recorder>(label, &journal);
        r->logUpdates = updates;
        return r;
    }
};

// A component that runs an action in its Update, to change the world in the middle of a frame.
class Action : public Behaviour {
    SMASHWALL_COMPONENT(Action)
  public:
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) {
            auto f = std::move(onUpdate);
            onUpdate = nullptr;
            f();
        }
    }
};

TEST_F(Lifecycle, HooksRunInFrameOrder) {
    struct Case {
        const char* what;
        std::function<void(Lifecycle&)> act;
        Journal expected;
    };
    std::vector<Case> cases = {
        {"created active outside a build: Awake and OnEnable at once, Start on the first frame",
         [](Lifecycle& t) {
             t.Add(t.world->CreateObject("a"), "a");
             t.journal.push_back("--frame");
             t.Frames(1);
         },
         {"a.Awake", "a.OnEnable", "--frame", "a.Start"}},
        {"created inactive: nothing until activated",
         [](Lifecycle& t) {
             GameObject* o = t.world->CreateObject("a");
             o->SetActive(false);
             t.Add(o, "a");
             t.Frames(1);
             t.journal.push_back("--activate");
             o->SetActive(true);
             t.Frames(1);
         },
         {"--activate", "a.Awake", "a.OnEnable", "a.Start"}},
        {"deactivated and reactivated: Awake and Start only once",
         [](Lifecycle& t) {
             GameObject* o = t.world->CreateObject("a");
             t.Add(o, "a");
             t.Frames(1);
             o->SetActive(false);
             o->SetActive(true);
             t.Frames(1);
         },
         {"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}},
        {"a disabled component is awoken but neither enabled nor started",
         [](Lifecycle& t) {
             t.world->Build([&] {
                 auto* r = t.Add(t.world->CreateObject("a"), "a");
                 r->SetEnabled(false);
             });
             t.Frames(2);
         },
         {"a.Awake"}},
        {"a parent's deactivation reaches its children",
         [](Lifecycle& t) {
             GameObject* p = t.world->CreateObject("p");
             GameObject* c = t.world->CreateObject("c", p);
             t.Add(c, "c");
             p->SetActive(false);
             t.journal.push_back(c->activeSelf() && !c->activeInHierarchy() ? "child inactive in hierarchy"
                                                                            : "?");
         },
         {"c.Awake", "c.OnEnable", "c.OnDisable", "child inactive in hierarchy"}},
        {"inside a build, Awake waits until the builder has set the fields",
         [](Lifecycle& t) {
             t.world->Build([&] {
                 auto* r = t.Add(t.world->CreateObject("a"), "a");
                 t.journal.push_back("built");
                 r->label = "renamed";
             });
         },
         {"built", "renamed.Awake", "renamed.OnEnable"}},
        {"destroyed: OnDisable then OnDestroy at the end of the frame",
         [](Lifecycle& t) {
             GameObject* o = t.world->CreateObject("a");
             t.Add(o, "a");
             t.Frames(1);
             t.world->Destroy(o);
             t.journal.push_back(o->isDestroyed() ? "pending" : "?");
             t.Frames(1);
         },
         {"a.Awake", "a.OnEnable", "a.Start", "pending", "a.OnDisable", "a.OnDestroy"}},
    };
    for (auto& c : cases) {
        world.reset();
        journal.clear();
        StaticReset::ResetAll();
        NewWorld();
        c.act(*this);
        EXPECT_EQ(journal, c.expected) << c.what;
    }
}

TEST_F(Lifecycle, ComponentsRunInTheOrderTheyWereAdded) {
    GameObject* a = world->CreateObject("a");
    GameObject* b = world->CreateObject("b");
    Add(b, "b1", true);
    Add(a, "a1", true);
    Add(b, "b2", true);
    journal.clear();
    world->Frame(0.001f); // no fixed step
    EXPECT_EQ(journal, (Journal{"b1.Start", "a1.Start", "b2.Start", "b1.Update", "a1.Update", "b2.Update",
                                "b1.LateUpdate", "a1.LateUpdate", "b2.LateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    GameObject* host = world->CreateObject("host");
    auto* action = host->AddComponent<Action>();
    action->onUpdate = [&] { Add(world->CreateObject("late"), "late", true); };
    world->Frame(0.001f);
    EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
    journal.clear();
    world->Frame(0.001f);
    EXPECT_EQ(journal, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatedMidFrameSkipsTheRestOfTheFrame) {
    GameObject* host = world->CreateObject("host");
    auto* action = host->AddComponent<Action>();
    GameObject* victim = world->CreateObject("victim");
    Add(victim, "v", true);
    Frames(1);
    journal.clear();
    action->onUpdate = [&] { victim->SetActive(false); };
    world->Frame(0.001f);
    EXPECT_EQ(journal, (Journal{"v.OnDisable"}));
}

TEST_F(Lifecycle, DestroyedInHandlerStaysUsableUntilFrameEnds) {
    GameObject* host = world->CreateObject("host");
    auto* action = host->AddComponent<Action>();
    GameObject* victim = world->CreateObject("victim");
    Add(victim, "v", true);
    Frames(1);
    journal.clear();
    std::string seen;
    action->onUpdate = [&] {
        world->Destroy(victim);
        seen = victim->name; // still a valid object
        victim->GetComponent<Recorder>()->label = "w";
    };
    world->Frame(0.001f);
    EXPECT_EQ(seen, "victim");
    EXPECT_EQ(journal, (Journal{"w.Update", "w.LateUpdate", "w.OnDisable", "w.OnDestroy"}));
    EXPECT_EQ(world->Find("victim"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyUsesScaledTime) {
    GameObject* o = world->CreateObject("o");
    world->Destroy(o, 0.5f);
    Time::timeScale = 0.5f;
    RunFor(0.9f);
    EXPECT_NE(world->Find("o"), nullptr);
    RunFor(0.2f);
    EXPECT_EQ(world->Find("o"), nullptr);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    GameObject* o = world->CreateObject("o");
    auto* r = Add(o, "r");
    world->Destroy(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr); // hidden at once
    Frames(1);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
    EXPECT_NE(world->Find("o"), nullptr);
}

TEST_F(Lifecycle, FirstPhysicsStepStartsTheComponentFirst) {
    Add(world->CreateObject("a"), "a", true);
    journal.clear();
    world->Frame(0.02f);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "a.Start");
    EXPECT_EQ(journal[1], "a.FixedUpdate");
}
