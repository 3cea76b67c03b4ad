/*
 * Steps small worlds frame by frame and checks when component and system hooks fire. Recorders
 * append "label.Hook" strings to the fixture's journal, and the tests compare that journal with an
 * expected list, so both missing and extra calls show up. Action and Actor carry one-shot
 * callbacks that change the world from inside a hook, while the world is still walking its
 * components. Tests that look at one particular frame set up first, clear the journal, run the
 * frame and then compare. The table-driven tests replace the fixture's world before each case, so
 * no case sees another's objects.
 */
#include "engine/core/World.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

#include <functional>

using Journal = std::vector<std::string>;

class Lifecycle : public TestWorld {
  public:
    // Outside a build, Awake and OnEnable are already in the journal when this returns. logUpdates
    // can still be set afterwards because the per-frame hooks run only inside a frame; left off,
    // it keeps them out of the journal so that a test sees only the life-cycle entries.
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
    // Runs once, in the next Update; an empty function means nothing to do.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) {
            // The slot is emptied before the call, so the action runs once and may itself set a
            // new onUpdate without having it wiped afterwards. The explicit nullptr is needed
            // because a moved-from std::function is not guaranteed to be empty.
            auto f = std::move(onUpdate);
            onUpdate = nullptr;
            f();
        }
    }
};

// A recorder that also runs an action, once, from one of its hooks.
class Actor : public Recorder {
    SMASHWALL_COMPONENT(Actor)
  public:
    using Recorder::Recorder;
    // Each slot is independent and is emptied when its hook runs it.
    std::function<void()> onStart, onUpdate, onFixedUpdate;
    void Start() override {
        // The recorder goes first, so the hook's own entry stands in the journal before anything
        // the action causes, such as "h.Start" before "s.Awake".
        Recorder::Start();
        RunOnce(onStart);
    }
    void Update() override {
        Recorder::Update();
        RunOnce(onUpdate);
    }
    void FixedUpdate() override {
        Recorder::FixedUpdate();
        RunOnce(onFixedUpdate);
    }

  private:
    // Takes the slot by reference so that it can empty it before the call; an action may therefore
    // refill its own slot for the next time.
    static void RunOnce(std::function<void()>& f) {
        if (!f) return;
        auto g = std::move(f);
        f = nullptr;
        g();
    }
};

// A component with no hooks of its own, which the walks learn to pass by.
class Quiet : public Behaviour {
    SMASHWALL_COMPONENT(Quiet)
};

TEST_F(Lifecycle, HooksRunInFrameOrder) {
    struct Case {
        const char* what;
        // The fixture is passed in as an argument, so the table's lambdas need no captures and act
        // on whichever world is current when the case runs.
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
             // Deactivated before the component is added, so that even Awake is held back. The
             // frame that follows must leave no entry before "--activate".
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
             // Off and on with no frame in between still gives one OnDisable and one OnEnable. The
             // frame after that adds nothing, because Start has already run.
             o->SetActive(false);
             o->SetActive(true);
             t.Frames(1);
         },
         {"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}},
        {"a disabled component is awoken but neither enabled nor started",
         [](Lifecycle& t) {
             // The build is what lets SetEnabled(false) come before any hook; outside one,
             // AddComponent would have run OnEnable already. Two frames then show that Start does
             // not come late either.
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
             // The child's own flag stays true while its state in the hierarchy turns false. A
             // wrong answer journals "?", which fails the comparison.
             t.journal.push_back(c->activeSelf() && !c->activeInHierarchy() ? "child inactive in hierarchy"
                                                                            : "?");
         },
         {"c.Awake", "c.OnEnable", "c.OnDisable", "child inactive in hierarchy"}},
        {"inside a build, Awake waits until the builder has set the fields",
         [](Lifecycle& t) {
             t.world->Build([&] {
                 auto* r = t.Add(t.world->CreateObject("a"), "a");
                 t.journal.push_back("built");
                 // Awake journals the new label, which proves that it ran after this assignment
                 // and not inside AddComponent.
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
             // The object is marked as destroyed at once, but it can still be read here since its
             // hooks and removal wait for the end of the next frame.
             t.journal.push_back(o->isDestroyed() ? "pending" : "?");
             t.Frames(1);
         },
         {"a.Awake", "a.OnEnable", "a.Start", "pending", "a.OnDisable", "a.OnDestroy"}},
    };
    for (auto& c : cases) {
        // The old world goes first, so that anything its teardown journals is cleared with the
        // rest, and the statics are reset before the new world is made.
        world.reset();
        journal.clear();
        StaticReset::ResetAll();
        NewWorld();
        c.act(*this);
        EXPECT_EQ(journal, c.expected) << c.what;
    }
}

// Object a is made before b, yet b1 runs first: what counts is when the component was added, not
// the age of its object. The components of b are not grouped either, as a1 runs between b1 and b2.
// One hook goes through all three before the next hook begins.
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
    // The new object wakes at once, inside the Update walk, but gets neither Update nor LateUpdate
    // in this frame. The action is used up by then, so the second frame makes no further object.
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
    // The host's component was added first, so this runs before the victim's turn. The victim then
    // misses both Update and LateUpdate, and OnDisable is its only entry.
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
        // Unlike deactivation, destroying a whole object lets its components finish the frame:
        // Update and LateUpdate still run, and OnDisable and OnDestroy follow. The new label in
        // all four entries shows that they came after this action.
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
    // Set after the Destroy call, so the delay has to be counted in scaled time as it passes.
    // After 0.9 s, 0.9 * 0.5 = 0.45 is still short of 0.5; after 1.1 s in all, 0.55 is past it.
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
    // A component destroyed by itself disappears from look-ups straight away, whereas one whose
    // whole object is destroyed can still be found until the frame ends.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr); // hidden at once
    Frames(1);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
    EXPECT_NE(world->Find("o"), nullptr);
}

TEST_F(Lifecycle, FirstPhysicsStepStartsTheComponentFirst) {
    Add(world->CreateObject("a"), "a", true);
    journal.clear();
    world->Frame(0.02f);
    // Stops the test here if entries are missing, since the next lines index into the journal.
    // Later entries of the same frame are not checked.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "a.Start");
    EXPECT_EQ(journal[1], "a.FixedUpdate");
}

// Changes made by one component while a walk is under way, to those before it (x), itself (h) and after it
// (y); quiet components ahead of them all leave the lists in the first frame.
TEST_F(Lifecycle, ChangesDuringAWalkCountFromTheNextComponentOn) {
    // Created in the order x, h, y, which is also the order in which they are called.
    struct Actors {
        Actor *x, *h, *y;
    };
    struct Case {
        const char* what;
        std::function<void(Lifecycle&, Actors&)> arrange;  // before the frame that is looked at
        std::function<void(Lifecycle&, Actors&)> inUpdate; // from h's Update
        Journal expected;
    };
    // An undisturbed frame. It is also the expected result where x was switched off and on between
    // frames: x must return to its place ahead of h, not join at the end.
    const Journal plain = {"x.Update",     "h.Update",     "y.Update",
                           "x.LateUpdate", "h.LateUpdate", "y.LateUpdate"};
    std::vector<Case> cases = {
        {"nothing changes", nullptr, nullptr, plain},
        {"disabled and enabled again between frames: back in its place",
         [](Lifecycle& t, Actors& a) {
             a.x->SetEnabled(false);
             // Runs a whole frame with x off, so that switching it on again has to restore a place
             // it was absent from.
             t.world->Frame(0.001f);
             a.x->SetEnabled(true);
         },
         nullptr, plain},
        {"an object deactivated and activated again between frames: back in its place",
         [](Lifecycle& t, Actors& a) {
             a.x->gameObject()->SetActive(false);
             t.world->Frame(0.001f);
             a.x->gameObject()->SetActive(true);
         },
         nullptr, plain},
        {"a later component enabled again is called in the same walk",
         [](Lifecycle&, Actors& a) { a.y->SetEnabled(false); },
         [](Lifecycle&, Actors& a) { a.y->SetEnabled(true); },
         {"x.Update", "h.Update", "y.OnEnable", "y.Update", "x.LateUpdate", "h.LateUpdate", "y.LateUpdate"}},
        {"a later object activated again is called in the same walk",
         [](Lifecycle&, Actors& a) { a.y->gameObject()->SetActive(false); },
         [](Lifecycle&, Actors& a) { a.y->gameObject()->SetActive(true); },
         {"x.Update", "h.Update", "y.OnEnable", "y.Update", "x.LateUpdate", "h.LateUpdate", "y.LateUpdate"}},
        {"an earlier component enabled again waits for the next walk",
         [](Lifecycle&, Actors& a) { a.x->SetEnabled(false); },
         [](Lifecycle&, Actors& a) { a.x->SetEnabled(true); },
         {"h.Update", "x.OnEnable", "y.Update", "x.LateUpdate", "h.LateUpdate", "y.LateUpdate"}},
        {"switched off and on by itself: not called twice",
         nullptr,
         [](Lifecycle&, Actors& a) {
             // h is in the middle of its own call here. Coming back on must not earn it a second
             // Update in this walk, but it keeps its LateUpdate.
             a.h->SetEnabled(false);
             a.h->SetEnabled(true);
         },
         {"x.Update", "h.Update", "h.OnDisable", "h.OnEnable", "y.Update", "x.LateUpdate", "h.LateUpdate",
          "y.LateUpdate"}},
        {"a later component disabled is passed by",
         nullptr,
         [](Lifecycle&, Actors& a) { a.y->SetEnabled(false); },
         {"x.Update", "h.Update", "y.OnDisable", "x.LateUpdate", "h.LateUpdate"}},
        {"a later component destroyed is passed by and goes at the end of the frame",
         nullptr,
         [](Lifecycle& t, Actors& a) { t.world->Destroy(a.y); },
         {"x.Update", "h.Update", "x.LateUpdate", "h.LateUpdate", "y.OnDisable", "y.OnDestroy"}},
        {"an earlier object destroyed still runs its LateUpdate",
         nullptr,
         [](Lifecycle& t, Actors& a) { t.world->Destroy(a.x->gameObject()); },
         {"x.Update", "h.Update", "y.Update", "x.LateUpdate", "h.LateUpdate", "y.LateUpdate", "x.OnDisable",
          "x.OnDestroy"}},
    };
    for (auto& c : cases) {
        world.reset();
        journal.clear();
        StaticReset::ResetAll();
        NewWorld();
        GameObject* quiet = world->CreateObject("quiet");
        for (int i = 0; i < 12; ++i)
            quiet->AddComponent<Quiet>();
        Actors a{};
        // Actors log their updates without being told to, unlike recorders made through Add, which
        // switches that off by default.
        a.x = world->CreateObject("x")->AddComponent<Actor>("x", &journal);
        a.h = world->CreateObject("h")->AddComponent<Actor>("h", &journal);
        a.y = world->CreateObject("y")->AddComponent<Actor>("y", &journal);
        // Start is over and done with before the frame that is looked at, so it appears in no
        // expected list.
        world->Frame(0.001f); // no fixed step in these frames
        world->Frame(0.001f);
        // Null entries in the table become empty functions, and calling an empty std::function
        // throws, hence the checks.
        if (c.arrange) c.arrange(*this, a);
        // Captures c and a by reference, which holds because h's Update uses the action up in the
        // frame run below, within the same iteration.
        if (c.inUpdate) a.h->onUpdate = [&] { c.inUpdate(*this, a); };
        // Also drops the OnDisable and OnEnable entries that arrange caused, leaving only those of
        // the frame under test.
        journal.clear();
        world->Frame(0.001f);
        EXPECT_EQ(journal, c.expected) << c.what;
    }
}

// Components made during a walk wait for the next walk: one made in a physics step has its first step at the
// next one, and one made in a Start starts the frame after.
TEST_F(Lifecycle, ComponentsMadeDuringAWalkWaitForTheNextWalk) {
    auto* h = world->CreateObject("h")->AddComponent<Actor>("h", &journal);
    h->logUpdates = false;
    // s is made while the Start walk is under way, so it wakes now but its own Start is left to
    // the next frame.
    h->onStart = [&] { world->CreateObject("s")->AddComponent<Actor>("s", &journal)->logUpdates = false; };
    world->Frame(0.001f);
    EXPECT_EQ(journal, (Journal{"h.Awake", "h.OnEnable", "h.Start", "s.Awake", "s.OnEnable"}));
    journal.clear();
    world->Frame(0.001f);
    EXPECT_EQ(journal, (Journal{"s.Start"}));

    h->logUpdates = true;
    h->onFixedUpdate = [&] { world->CreateObject("f")->AddComponent<Actor>("f", &journal); };
    journal.clear();
    world->Frame(0.02f); // one physics step
    // f misses the physics walk it was made in, so there is no "f.FixedUpdate". The Start, Update
    // and LateUpdate walks begin later in the same frame and do include it. s still runs but logs
    // no updates.
    EXPECT_EQ(journal, (Journal{"h.FixedUpdate", "f.Awake", "f.OnEnable", "f.Start", "h.Update", "f.Update",
                                "h.LateUpdate", "f.LateUpdate"}));
}

// A removed component leaves every walk, even one it had left already and which was not swept out yet: the
// one made next (most likely in its memory) is called once.
TEST_F(Lifecycle, AComponentMadeAfterARemovedOneIsCalledOnce) {
    // Covers both ways of removal: the component alone, and the object along with it.
    for (bool wholeObject : {false, true}) {
        world.reset();
        journal.clear();
        StaticReset::ResetAll();
        NewWorld();
        for (int i = 0; i < 6; ++i) // enough that one leaving does not sweep the lists at once
            Add(world->CreateObject("k"), "k")->logUpdates = false;
        GameObject* o = world->CreateObject("o");
        auto* gone = Add(o, "gone", true);
        Frames(1);
        if (wholeObject)
            world->Destroy(o);
        else
            world->Destroy(gone);
        world->Frame(0.001f); // removed at the end of this frame
        // When the whole object was destroyed, o is gone after the last frame and must not be
        // used, so the new component gets an object of its own. Otherwise it joins the surviving
        // o.
        Add(wholeObject ? world->CreateObject("o2") : o, "new", true);
        journal.clear();
        world->Frame(0.001f);
        // An entry left behind in one of the lists would show up here as a repeated hook.
        EXPECT_EQ(journal, (Journal{"new.Start", "new.Update", "new.LateUpdate"})) << wholeObject;
    }
}

namespace {
// Systems that each have some of the hooks: the world stops calling the hooks a class leaves empty, and
// never one it has.
struct RenderTally : EngineSystem {
    // The hooks use this pointer without a check, so it must be set before the world runs its
    // first frame.
    Journal* journal = nullptr;
    void OnRender() override { journal->push_back("render"); }
    void OnComponentRemoved(Component*) override { journal->push_back("removed"); }
};
struct InputTally : EngineSystem {
    Journal* journal = nullptr;
    void OnInput() override { journal->push_back("input"); }
    void OnFixedStep(float) override { journal->push_back("step"); }
};
} // namespace

TEST_F(Lifecycle, SystemsGetEveryHookTheyHaveWhateverTheOthersLeaveEmpty) {
    world->GetOrAddSystem<RenderTally>()->journal = &journal;
    world->GetOrAddSystem<InputTally>()->journal = &journal;
    GameObject* o = world->CreateObject("o");
    o->AddComponent<Quiet>();
    const float step = Time::fixedDeltaTime;
    // A frame exactly one fixed step long gives one "step" each time. Repeating it shows that a
    // hook is still called in later frames, after the world has had the chance to drop the empty
    // ones.
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        journal.clear();
        world->Frame(step);
        EXPECT_EQ(journal, (Journal{"step", "input", "render"}));
    }
    journal.clear();
    world->Destroy(o);
    // No time passes, so there is no "step", yet input and rendering still run. The removal is
    // reported last because destroyed objects go at the end of the frame, once for the single
    // component on o.
    world->Frame(0);
    EXPECT_EQ(journal, (Journal{"input", "render", "removed"}));
}
