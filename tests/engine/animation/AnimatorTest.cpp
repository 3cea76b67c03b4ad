// Animators: triggers, exit times, state behaviours, Play, speed, clip events, enabling, cloning.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationProperty.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "support/TestWorld.h"

#include <functional>

using Journal = std::vector<std::string>;

namespace {
// Notes its callbacks as "<label>.enter", "<label>.update", "<label>.exit".
class Note : public StateMachineBehaviour {
    SMASHWALL_STATE_BEHAVIOUR(Note)
  public:
    // The journal is kept by pointer, so the notes of several states and several animators land in
    // one list in the order of the calls. It has to outlive every animator that runs this
    // behaviour.
    Note(std::string label, Journal* journal) : label(std::move(label)), journal(journal) {}
    std::string label;
    Journal* journal;
    // Counted per instance, which tells apart two animators whose copies write the same label into
    // one journal.
    int entered = 0;
    std::function<void(Animator&)> onEnter;
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
        ++entered;
        journal->push_back(label + ".enter");
        if (onEnter) onEnter(a);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {
        journal->push_back(label + ".update");
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {
        journal->push_back(label + ".exit");
    }
};

// Receives clip events by name.
class Receiver : public Behaviour {
    SMASHWALL_COMPONENT(Receiver)
  public:
    // The registered name is what a clip event is matched with, so it must equal the string given
    // to the clip's Event; a name without a match is logged as an error.
    Receiver() {
        RegisterInvoke("Ping", &Receiver::Ping);
        RegisterInvoke("Done", &Receiver::Done);
        RegisterInvoke("Hide", &Receiver::Hide);
    }
    int pings = 0, dones = 0, hides = 0;
    void Ping() { ++pings; }
    void Done() { ++dones; }
    // Runs from inside the animator's update and switches off the very object being updated. The
    // count goes up first, so a test can see how often the event fired.
    void Hide() {
        ++hides;
        gameObject()->SetActive(false);
    }
};

// A colour on a component of its own, animated through a registered property.
class Tinted : public Component {
    SMASHWALL_COMPONENT(Tinted)
  public:
    Color color = Color::white();
};

// The helpers agree on one layout: Make creates the child "arm", Slide animates the path "arm" and
// Arm looks it up. A test that builds its own object has to keep that name for the other two to
// work.
class Animators : public TestWorld {
  public:
    // An object "hero" with a child "arm" and an Animator running `c`.
    Animator* Make(std::shared_ptr<AnimatorController> c) {
        Animator* a = nullptr;
        world->Build([&] {
            GameObject* hero = world->CreateObject("hero");
            world->CreateObject("arm", hero);
            // Gives the clip events "Ping", "Done" and "Hide" someone to answer them on the
            // animator's own object.
            hero->AddComponent<Receiver>();
            a = hero->AddComponent<Animator>(c);
        });
        return a;
    }
    // Searches at each call, so after the child has been replaced it returns the new one. Keep the
    // pointer yourself where the old child is meant.
    GameObject* Arm(Animator* a) { return a->gameObject()->FindChild("arm"); }
    // The x of the arm serves as a clock for the tests: in a slide from 0 to 10 over 1 s, x = 5
    // means the state is at normalized time 0.5. With from equal to to, the clip holds one value
    // and x tells which state is writing.
    static std::shared_ptr<AnimationClip> Slide(const char* name, float from, float to, float length = 1,
                                                bool loop = false) {
        auto clip = AnimationClip::Make(name, length, loop);
        clip->Position("arm", {{0, {from, 0}}, {length, {to, 0}}});
        return clip;
    }
};
} // namespace

TEST_F(Animators, OneTriggerIsConsumedByOneTransition) {
    auto c = AnimatorController::Make("chain");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("a");
    base.AddState("b");
    base.AddState("c");
    // Both transitions in this layer wait for the same trigger. If taking the first did not use it
    // up, a single "go" would run through "b" to "c".
    base.AddTransition("a", "b").OnTrigger("go");
    base.AddTransition("b", "c").OnTrigger("go");
    auto& bat = c->AddLayer("Bat");
    bat.AddState("rest");
    bat.AddState("lifted");
    bat.AddTransition("rest", "lifted").OnTrigger("go");
    c->AddTrigger("unused");
    Animator* a = Make(c);
    Frames(1);
    a->SetTrigger("go");
    // Three frames leave time for a second transition, so still being in "b" proves that the
    // trigger was spent and not merely slow to act.
    Frames(3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("b"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("rest")); // the first layer took it
    EXPECT_FALSE(a->IsTriggerSet(Animator::StringToHash("go")));
    // Setting by hash must reach the same trigger as setting by name.
    a->SetTrigger(Animator::StringToHash("go"));
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("c"));
    // A trigger no transition can take waits; a reset one is gone.
    a->SetTrigger("go");
    // State "c" has no way out, so the first layer no longer takes "go" and it falls to the second
    // layer.
    Frames(3);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("lifted"));
    a->SetTrigger("unused");
    // No transition uses "unused", so frames alone do not clear it; it takes ResetTrigger.
    Frames(2);
    EXPECT_TRUE(a->IsTriggerSet(Animator::StringToHash("unused")));
    a->ResetTrigger("unused");
    EXPECT_FALSE(a->IsTriggerSet(Animator::StringToHash("unused")));
    // Names the controller does not know are reported.
    a->SetTrigger("jupm");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Parameter 'jupm' does not exist."));
}

TEST_F(Animators, ExitTimeTransitions) {
    struct Case {
        const char* what;
        bool loop;
        float exitTime;
        bool needsTrigger;
        // Counted in frames already run in "a", the frame that enters it not included. With exit
        // time 0.5 the state may leave at frames 8, 24, 40 and so on; a trigger set after 13
        // frames has missed 8 and so leaves at 24.
        int triggerFrame; // the trigger is set when the state has run this many frames; < 0: never
        int leavesFrame;  // the state is "b" after this many frames; < 0: never within 64
    };
    // A state of 0.5 s, frames of 1/32 s: 16 frames a pass.
    std::vector<Case> cases = {
        {"at the end of a clip", false, 1, false, -1, 16},
        {"after two passes of a loop", true, 2, false, -1, 32},
        {"half way, on the first pass", false, 0.5f, false, -1, 8},
        {"trigger and exit time: the next pass after the trigger", true, 0.5f, true, 13, 24},
        {"trigger and exit time 1 on a clip that has ended: at once", false, 1, true, 32, 33},
        {"exit time without its trigger never fires", true, 0.5f, true, -1, -1},
    };
    // 1/32 is exact in binary, so 16 frames add up to exactly 0.5 s and the expected frame numbers
    // do not depend on rounding.
    const float frame = 1.0f / 32;
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto c = AnimatorController::Make("exit");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("a", AnimationClip::Make("half", 0.5f)).Loop(k.loop);
        base.AddState("b");
        auto& t = base.AddTransition("a", "b").AtExitTime(k.exitTime);
        if (k.needsTrigger) t.OnTrigger("go");
        Animator* a = Make(c);
        Frames(1, frame); // enters "a" at time 0
        // Stays -1 when "b" is not reached in 64 frames, which is the value the last case expects.
        int left = -1;
        for (int f = 1; f <= 64 && left < 0; ++f) {
            // f - 1 frames have run at this point, so a triggerFrame of 13 sets the trigger just
            // before the fourteenth.
            if (f - 1 == k.triggerFrame) a->SetTrigger("go");
            Frames(1, frame);
            if (a->GetCurrentAnimatorStateInfo(0).IsName("b")) left = f;
        }
        EXPECT_EQ(left, k.leavesFrame);
        // Each case makes its own hero; the old one is removed and given a frame to go before the
        // next is built.
        world->Destroy(a->gameObject());
        Frames(1);
    }
}

TEST_F(Animators, StateBehavioursRunInOrderAcrossATransition) {
    struct Case {
        const char* what;
        float duration;
        // "--trigger" and "--" are put in by the test between frames, so the list shows which
        // callbacks share an update. In the cross-fade the frame that takes the trigger enters "b"
        // and still updates only "a"; both are updated in the next, and "a" is left in the one
        // after.
        Journal expected;
    };
    std::vector<Case> cases = {
        {"duration 0: the old state is left, then the new one entered, in the same update",
         0,
         {"a.enter", "a.update", "--trigger", "a.exit", "b.enter", "--", "b.update"}},
        {"a cross-fade of two frames: both run meanwhile",
         0.1f,
         {"a.enter", "a.update", "--trigger", "b.enter", "a.update", "--", "a.update", "b.update", "--",
          "a.exit", "b.update"}},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        journal.clear();
        auto c = AnimatorController::Make("order");
        auto& base = c->AddLayer("Base Layer");
        base.AddState("a").AddBehaviour<Note>("a", &journal);
        base.AddState("b").AddBehaviour<Note>("b", &journal);
        // The duration is in seconds: 0.1 is two of the 0.05 s frames used below.
        base.AddTransition("a", "b").OnTrigger("go").Duration(k.duration);
        Animator* a = Make(c);
        // The first frame enters "a" and the second updates it, which gives the first two entries
        // of both lists.
        Frames(2, 0.05f);
        a->SetTrigger("go");
        journal.push_back("--trigger");
        Frames(1, 0.05f);
        journal.push_back("--");
        Frames(1, 0.05f);
        // A cross-fade needs one more frame to reach its end, where "a" is left.
        if (k.duration > 0) {
            journal.push_back("--");
            Frames(1, 0.05f);
        }
        EXPECT_EQ(journal, k.expected);
        world->Destroy(a->gameObject());
        Frames(1);
    }
}

TEST_F(Animators, PlayJumpsToAStateAtANormalizedTime) {
    journal.clear();
    auto c = AnimatorController::Make("bar");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("idle").AddBehaviour<Note>("idle", &journal);
    base.AddState("bar", Slide("fill", 0, 10)).AddBehaviour<Note>("bar", &journal);
    Animator* a = Make(c);
    Frames(1);
    a->Play("bar", 0, 0.5f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("idle")); // at the next animator update
    Frames(1);
    // The frame that carries out Play puts the state at the requested time without adding its own
    // length, so 0.5 is met exactly.
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("bar"));
    // A state answers both to its short name and to its name with the layer in front;
    // shortNameHash is the hash of the short one.
    EXPECT_TRUE(info.IsName("Base Layer.bar"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("bar"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_FLOAT_EQ(Arm(a)->transform.localPosition().x, 5);
    // There is no "idle.update": the frame that carries out Play leaves "idle" without updating
    // it, and "bar" is entered but not yet updated.
    EXPECT_EQ(journal, (Journal{"idle.enter", "idle.exit", "bar.enter"}));
    // Played at the same place every frame, it stays there; played without a time it goes on.
    for (int i = 0; i < 5; ++i) {
        // Playing the current state again moves its time but does not enter it anew, which the
        // count of "bar.enter" below confirms.
        a->Play("bar", 0, 0.9f);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9f);
    EXPECT_FLOAT_EQ(Arm(a)->transform.localPosition().x, 9);
    a->Play("bar");
    // Without a time, Play of the running state leaves its clock alone: 0.9 plus three frames of
    // 0.01 s in a 1 s clip is 0.93.
    Frames(3, 0.01f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.93f, 1e-4f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "bar.enter"), 1);
    // An unknown state is logged as a warning.
    a->Play("nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Animator.GotoState: State could not be found"));
}

TEST_F(Animators, SpeedZeroFreezesTheStateAndItsKeyFrames) {
    auto c = AnimatorController::Make("arrow");
    c->AddLayer("Base Layer").AddState("swing", Slide("swing", -4, 4, 1, true));
    Animator* a = Make(c);
    RunFor(0.3f);
    a->SetSpeed(0);
    // One frame at speed 0 comes before the reading, so the values compared later are those of a
    // state that is already frozen.
    Frames(1);
    float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    float x = Arm(a)->transform.localPosition().x;
    RunFor(2.0f);
    // Compared exactly, not within a tolerance: a frozen state may not creep even by rounding over
    // two seconds of frames.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    EXPECT_EQ(Arm(a)->transform.localPosition().x, x);
    // At 0.3 s the slide from -4 to 4 is at -1.6. The tolerance of 0.15 is worth about 0.019 s,
    // which allows for the frame that only enters the state.
    EXPECT_NEAR(x, -4 + 8 * 0.3f, 0.15f);
    a->SetSpeed(2);
    RunFor(0.25f);
    // Speed 2 for 0.25 s adds 0.5 to the normalized time of a 1 s clip, counted from the frozen
    // value.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, t + 0.5f, 0.02f);
}

TEST_F(Animators, ClipEventsFireOncePerPass) {
    struct Case {
        const char* what;
        bool loop;
        float frame;
        // In 3.25 s a loop passes "Ping" at 0.5, 1.5 and 2.5 s and "Done" at 1, 2 and 3 s, three
        // each. Without looping, the time after the first end fires nothing more.
        int expectedPings;
        int expectedDones;
    };
    // A 1 s clip with "Ping" at 0.5 s and "Done" at its end, played for 3.25 s.
    std::vector<Case> cases = {
        {"once through", false, 1.0f / 64, 1, 1},
        {"looping", true, 1.0f / 64, 3, 3},
        {"looping with long frames", true, 0.25f, 3, 3},
        {"once through with long frames", false, 0.25f, 1, 1},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto clip = AnimationClip::Make("pinger", 1, k.loop);
        clip->Event(0.5f, "Ping").Event(1.0f, "Done");
        auto c = AnimatorController::Make("events");
        c->AddLayer("Base Layer").AddState("ping", clip);
        Animator* a = Make(c);
        // This is 208 short frames or 13 long ones. As the first frame only enters the state, the
        // 12 long frames left end at exactly 3 s, so the third "Done" has to fire when its time is
        // just reached.
        Frames(int(3.25f / k.frame), k.frame);
        auto* r = a->GetComponent<Receiver>();
        EXPECT_EQ(r->pings, k.expectedPings);
        EXPECT_EQ(r->dones, k.expectedDones);
        world->Destroy(a->gameObject());
        Frames(1);
    }
    // An event nobody handles is reported.
    auto clip = AnimationClip::Make("lost", 0.1f);
    // The hero made by Make does have a Receiver, but no method registered under this name.
    clip->Event(0.05f, "Nobody");
    auto c = AnimatorController::Make("lost");
    c->AddLayer("Base Layer").AddState("s", clip);
    Make(c);
    Frames(10);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "AnimationEvent 'Nobody' on animation 'lost' has no receiver! Are you missing a component?"));
}

TEST_F(Animators, DisabledAnimatorDoesNotAdvance) {
    auto clip = Slide("move", 0, 10);
    clip->Event(0.5f, "Ping");
    auto c = AnimatorController::Make("move");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("move", clip);
    base.AddState("other");
    base.AddTransition("move", "other").OnTrigger("go");
    Animator* a = Make(c);
    RunFor(0.2f);
    // Switching off the component keeps the state and its time, unlike deactivating the object,
    // which starts it over from the default state.
    a->SetEnabled(false);
    float t = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    float x = Arm(a)->transform.localPosition().x;
    Arm(a)->transform.SetLocalPosition({-3, 0, 0}); // code may move it while the animator is off
    // A trigger set on a disabled animator is stored but not acted on; the first frame after
    // enabling takes it.
    a->SetTrigger("go");
    RunFor(1.0f);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("move"));
    EXPECT_EQ(Arm(a)->transform.localPosition().x, -3);
    // The clip would have passed 0.5 s during the second that was run, so 0 shows that the events
    // stood still too.
    EXPECT_EQ(a->GetComponent<Receiver>()->pings, 0);
    // Shows that the clip had really been running before the switch, so the unchanged time above
    // means something.
    EXPECT_GT(x, 1);
    // Enabled again it goes on from where it was; the waiting trigger fires.
    a->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("other"));
}

TEST_F(Animators, KeyFramesOnChildrenAndStartValuesWhenAStateLetsGo) {
    // The getter and setter let the animator read the start value and write the blended one
    // without knowing Tinted. A curve that names an unregistered property is reported as an error
    // and does nothing.
    AnimationProperties::RegisterColor<Tinted>(
        "Tinted.color", [](const Tinted& t) { return t.color; }, [](Tinted& t, Color c) { t.color = c; });
    auto swing = AnimationClip::Make("swing", 1);
    // Paths start at the animator's object, and "arm/hitbox" names a grandchild. Half way through,
    // the curves give -45 degrees, scale (1.5, 2) and alpha 0.5, while the hitbox stays on until
    // 0.6 s.
    swing->RotationZ("arm", {{0, 0}, {1, -90}})
        .Scale("arm", {{0, {1, 1}}, {1, {2, 3}}})
        .Active("arm/hitbox", {{0, true}, {0.6f, false}})
        .ColorCurve("arm", "Tinted.color", {{0, Color::white()}, {1, Color(1, 0, 0, 0)}});
    auto c = AnimatorController::Make("swing");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("rest");
    base.AddState("swing", swing);
    base.AddTransition("rest", "swing").OnTrigger("whack");
    base.AddTransition("swing", "rest").AtExitTime(1);
    Animator* a = nullptr;
    GameObject *arm = nullptr, *hitbox = nullptr;
    // Built by hand because this hero needs a hitbox and a tint. Green and inactive differ from
    // what the clip writes at its start, so a restored value cannot be mistaken for one left by
    // the clip.
    world->Build([&] {
        GameObject* hero = world->CreateObject("hero");
        arm = world->CreateObject("arm", hero);
        arm->AddComponent<Tinted>()->color = Color::green();
        hitbox = world->CreateObject("hitbox", arm);
        hitbox->SetActive(false);
        a = hero->AddComponent<Animator>(c);
    });
    Frames(1);
    a->SetTrigger("whack");
    Frames(1, 0.01f); // enters the swing at time 0
    RunFor(0.5f, 0.05f);
    EXPECT_NEAR(arm->transform.localEulerAngles().z, -45, 1e-3f);
    EXPECT_NEAR(arm->transform.localScale().y, 2, 1e-4f);
    EXPECT_TRUE(hitbox->activeSelf());
    EXPECT_NEAR(arm->GetComponent<Tinted>()->color.a, 0.5f, 1e-4f);
    // Brings the swing to 0.65 s, just past the key at 0.6 s that turns the hitbox off.
    RunFor(0.15f, 0.05f);
    EXPECT_FALSE(hitbox->activeSelf());
    // Back at rest, which animates nothing: every property returns to its value before the swing.
    RunFor(0.5f, 0.05f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("rest"));
    EXPECT_EQ(arm->transform.localEulerAngles().z, 0);
    EXPECT_EQ(arm->transform.localScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(hitbox->activeSelf());
    EXPECT_EQ(arm->GetComponent<Tinted>()->color, Color::green());
}

// The animator finds what it writes to once, so it must notice a child that goes, one that comes in its
// place and a component that turns up later.
TEST_F(Animators, KeyFramesFollowAChildThatIsReplacedOrGainsTheAnimatedComponent) {
    // Registered here as well, so this test does not depend on the one above having run first.
    AnimationProperties::RegisterColor<Tinted>(
        "Tinted.color", [](const Tinted& t) { return t.color; }, [](Tinted& t, Color c) { t.color = c; });
    auto slide = AnimationClip::Make("slide", 1, true);
    slide->Position("arm", {{0, {0, 0}}, {1, {10, 0}}})
        .ColorCurve("arm", "Tinted.color", {{0, Color::white()}, {1, Color(1, 1, 1, 0)}});
    auto c = AnimatorController::Make("slide");
    c->AddLayer("Base Layer").AddState("slide", slide);
    Animator* a = Make(c); // its arm has no Tinted yet
    RunFor(0.25f, 0.05f);
    GameObject* old = Arm(a);
    EXPECT_GT(old->transform.localPosition().x, 1);

    world->Destroy(old);
    // The animator runs one frame with no arm at all and has to drop the old target instead of
    // writing to a destroyed object.
    Frames(1, 0.05f);
    GameObject* fresh = nullptr;
    world->Build([&] { fresh = world->CreateObject("arm", a->gameObject()); });
    RunFor(0.2f, 0.05f);
    // The new arm starts at x 0, so only the animator can have moved it.
    EXPECT_GT(fresh->transform.localPosition().x, 1);

    Tinted* tint = nullptr;
    world->Build([&] { tint = fresh->AddComponent<Tinted>(); });
    RunFor(0.2f, 0.05f);
    // The looping clip is about 0.7 s into its first pass, where alpha is near 0.3. A tint the
    // animator had not noticed would still be at its initial white.
    EXPECT_LT(tint->color.a, 0.99f);
}

TEST_F(Animators, InstantiatedAnimatorsShareTheControllerButNotTheirState) {
    journal.clear();
    auto c = AnimatorController::Make("hero");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("idle").AddBehaviour<Note>("idle", &journal);
    base.AddState("jump", Slide("jump", 0, 1)).AddBehaviour<Note>("jump", &journal);
    base.AddTransition("idle", "jump").OnTrigger("jump");
    GameObject* original = world->CreateTemplate("hero");
    world->CreateObject("arm", original);
    // The controller is handed to the template's animator once and both copies use the same one.
    // Current state, triggers and behaviour objects must nevertheless belong to each copy.
    original->AddComponent<Animator>(c);
    GameObject* one = world->Instantiate(original);
    GameObject* two = world->Instantiate(original);
    Frames(1);
    one->GetComponent<Animator>()->SetTrigger("jump");
    RunFor(0.5f);
    Animator* a1 = one->GetComponent<Animator>();
    Animator* a2 = two->GetComponent<Animator>();
    EXPECT_EQ(a1->controller(), a2->controller());
    EXPECT_TRUE(a1->GetCurrentAnimatorStateInfo(0).IsName("jump"));
    EXPECT_TRUE(a2->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    // After 0.5 s the slide from 0 to 1 is near 0.5; the slack allows for the frame that starts
    // the state.
    EXPECT_GT(one->FindChild("arm")->transform.localPosition().x, 0.4f);
    EXPECT_EQ(two->FindChild("arm")->transform.localPosition().x, 0);
    // Behaviours come in the order their states were added, so index 1 is the note of "jump".
    Note* n1 = a1->GetBehaviours<Note>().at(1);
    Note* n2 = a2->GetBehaviours<Note>().at(1);
    EXPECT_NE(n1, n2);
    EXPECT_EQ(n1->animator(), a1);
    EXPECT_EQ(n1->entered, 1);
    EXPECT_EQ(n2->entered, 0);
    // Both copies write to one journal, hence two entries: each entered its own "idle".
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "idle.enter"), 2);
    EXPECT_TRUE(original->GetComponent<Animator>()->behaviours().empty()); // the template never ran
}

TEST_F(Animators, DeactivatedObjectStartsAgainFromTheDefaultState) {
    journal.clear();
    auto c = AnimatorController::Make("hand");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("idle").AddBehaviour<Note>("idle", &journal);
    base.AddState("throw").AddBehaviour<Note>("throw", &journal);
    base.AddTransition("idle", "throw").OnTrigger("throw");
    Animator* a = Make(c);
    Frames(1);
    a->SetTrigger("throw");
    // The first frame moves to "throw" and the second updates it, so the object is switched off in
    // the middle of a state that is not the default.
    Frames(2);
    a->gameObject()->SetActive(false);
    Frames(2);
    a->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    // Deactivation writes no "throw.exit". Code that has to undo what OnStateEnter did cannot rely
    // on OnStateExit when the object is switched off.
    EXPECT_EQ(journal, (Journal{"idle.enter", "idle.exit", "throw.enter", "throw.update", "idle.enter"}));
}

namespace {
// Sets a trigger on its object's animator whenever it becomes active, as a switch showing a stored answer.
class TriggerOnEnable : public Behaviour {
    SMASHWALL_COMPONENT(TriggerOnEnable)
  public:
    Animator* animator = nullptr;
    void OnEnable() override {
        // The guard allows the component to be enabled before a test has given it an animator.
        if (animator) animator->SetTrigger("on");
    }
};
} // namespace

TEST_F(Animators, ATriggerSetByASiblingAsTheObjectComesBackIsKeptAndOneFromBeforeIsDropped) {
    auto c = AnimatorController::Make("switch");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("off");
    base.AddState("on");
    base.AddTransition("off", "on").OnTrigger("on");
    // The order of the components may decide whether the sibling sets its trigger before or after
    // the animator itself is back in use. The trigger has to survive in both orders.
    for (bool siblingFirst : {true, false}) {
        SCOPED_TRACE(siblingFirst ? "sibling before the animator" : "sibling after the animator");
        Animator* a = nullptr;
        world->Build([&] {
            GameObject* obj = world->CreateObject("switch");
            TriggerOnEnable* sibling = siblingFirst ? obj->AddComponent<TriggerOnEnable>() : nullptr;
            a = obj->AddComponent<Animator>(c);
            if (!sibling) sibling = obj->AddComponent<TriggerOnEnable>();
            // Set inside Build, since the first opening already expects "on" and that needs the
            // animator to be known when OnEnable runs.
            sibling->animator = a;
        });
        for (int opening = 1; opening <= 3; ++opening) {
            SCOPED_TRACE(opening);
            // Two frames: one to enter "off" as the default state and one to take the trigger.
            Frames(2);
            EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("on"));
            // Off and on again with no frame between, so the reset has to come from the switch
            // itself and not from an update that sees the object inactive.
            a->gameObject()->SetActive(false);
            a->gameObject()->SetActive(true);
        }
        a->gameObject()->SetActive(false);
        world->Destroy(a->gameObject());
        Frames(1);
    }

    // A trigger set before the object went away is not carried into its next activation.
    Animator* a = Make(c);
    Frames(1);
    a->SetTrigger("on");
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("off"));
}

TEST_F(Animators, ControllerBuiltWithMistakesReportsThem) {
    auto c = AnimatorController::Make("typos");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("idle");
    // The target is looked up as soon as the transition is added, so states must be added before
    // the transitions that lead to them. The error is logged before any animator uses the
    // controller.
    base.AddTransition("idle", "jmup").OnTrigger("jump");
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "AnimatorController 'typos': no state 'jmup' in layer 'Base Layer' for a transition"));
    auto clip = AnimationClip::Make("c", 1);
    // The empty path stands for the animator's own object.
    clip->Curve("", "Nobody.value", {{0, 1}});
    base.AddState("odd", clip);
    Animator* a = Make(c);
    Frames(2);
    // The animator never leaves "idle", so a bad property is reported without its state having
    // been entered.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "animates 'Nobody.value', which no module has registered"));
    // The mistakes do not stop the rest of the controller from running.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(Animators, LayersAndCrossFadesBlendTheirKeyFrames) {
    auto c = AnimatorController::Make("blend");
    auto& base = c->AddLayer("Base Layer");
    // Both clips hold one value, so x alone shows the mix: 0 is all "left", 8 all "right", and 4
    // is half of each.
    base.AddState("left", Slide("left", 0, 0));
    base.AddState("right", Slide("right", 8, 8));
    base.AddTransition("left", "right").OnTrigger("go").Duration(0.4f);
    auto& lift = c->AddLayer("Lift").Weight(0.5f);
    lift.AddState("rest");
    auto up = AnimationClip::Make("up", 1);
    // PositionZ animates only the z of the arm and leaves x to the layer below. The rotation goes
    // to the hero itself and is animated by no other layer.
    up->PositionZ("arm", {{0, 6}, {1, 6}}).RotationZ("", {{0, 30}, {1, 30}});
    lift.AddState("up", up);
    lift.AddTransition("rest", "up").OnTrigger("lift");
    Animator* a = Make(c);
    Frames(2, 0.1f);
    a->SetTrigger("go");
    Frames(3, 0.1f); // starts the cross-fade, then 0.2 s of its 0.4 s
    EXPECT_NEAR(Arm(a)->transform.localPosition().x, 4, 1e-4f);
    // Now 0.5 s into a cross-fade of 0.4 s, so "left" has no share left and x is exactly 8.
    Frames(3, 0.1f);
    EXPECT_EQ(Arm(a)->transform.localPosition().x, 8);
    // The upper layer at half weight goes half way from what lies under it; a property only it animates
    // goes half way from its start value.
    a->SetTrigger("lift");
    Frames(2, 0.1f);
    EXPECT_EQ(Arm(a)->transform.localPosition().x, 8);
    // The start value of z is 0, and half way from there to 6 is 3. The angle goes half way from 0
    // to 30 in the same manner.
    EXPECT_NEAR(Arm(a)->transform.localPosition().z, 3, 1e-4f);
    EXPECT_NEAR(a->gameObject()->transform.localEulerAngles().z, 15, 1e-3f);
}

// A frame of an animator that nothing can change is skipped, so each thing that can change it is tried
// on one that has settled: a clip that has ended and holds its last key frame.
TEST_F(Animators, SettledAnimatorTakesUpWhatChangesIt) {
    struct Case {
        const char* what;
        // Makes the change and also runs the frames it needs, so that expect only has to look at
        // the outcome.
        std::function<void(Animators&, Animator*)> change;
        std::function<void(Animators&, Animator*)> expect;
    };
    std::vector<Case> cases = {
        {"a trigger",
         [](Animators& t, Animator* a) {
             a->SetTrigger("go");
             t.Frames(1);
         },
         [](Animators& t, Animator* a) {
             EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("go"));
             EXPECT_FALSE(a->IsTriggerSet(Animator::StringToHash("go")));
             EXPECT_EQ(t.Arm(a)->transform.localPosition().x, 5);
         }},
        {"a trigger no transition of the state waits for, then one that does",
         [](Animators& t, Animator* a) {
             // Only the transition out of "go" waits for "later". In "pose" it stays set for three
             // frames, and its presence must not keep the animator from seeing the next trigger.
             a->SetTrigger("later");
             t.Frames(3);
             EXPECT_TRUE(a->IsTriggerSet(Animator::StringToHash("later")));
             a->SetTrigger("go");
             // One frame only: once in "go", the waiting "later" is able to lead back to "pose".
             t.Frames(1);
         },
         [](Animators& t, Animator* a) {
             EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("go"));
             EXPECT_EQ(t.Arm(a)->transform.localPosition().x, 5);
         }},
        {"Play of another state",
         [](Animators& t, Animator* a) {
             a->Play("go");
             t.Frames(1);
         },
         [](Animators& t, Animator* a) { EXPECT_EQ(t.Arm(a)->transform.localPosition().x, 5); }},
        {"Play of the same state from its start",
         [](Animators& t, Animator* a) {
             // The time 0 is what makes this a restart, since Play of the running state without a
             // time just lets it go on.
             a->Play("pose", -1, 0);
             t.Frames(1);
         },
         [](Animators& t, Animator* a) { EXPECT_EQ(t.Arm(a)->transform.localPosition().x, 0); }},
        {"a script moving what the state holds",
         [](Animators& t, Animator* a) {
             t.Arm(a)->transform.SetLocalPosition({-3, 0, 0});
             // The state still holds 1, and a single frame is enough to write it back over the -3.
             t.Frames(1);
         },
         [](Animators& t, Animator* a) { EXPECT_EQ(t.Arm(a)->transform.localPosition().x, 1); }},
        {"a speed that runs the clip backwards",
         [](Animators& t, Animator* a) {
             // By now the 0.5 s clip has run for more than a second and its normalized time has
             // passed 2. Going back 1.25 s takes off 2.5 and so brings the clip back near its
             // start, where x is 0.
             a->SetSpeed(-1);
             t.RunFor(1.25f);
         },
         [](Animators& t, Animator* a) { EXPECT_LT(t.Arm(a)->transform.localPosition().x, 0.5f); }},
        {"a speed back from zero on a looping state",
         [](Animators& t, Animator* a) {
             a->Play("spin");
             t.RunFor(0.2f);
             a->SetSpeed(0);
             // The frame after setting speed 0 comes before x is read, so the ten frames that
             // follow start from a frozen pose.
             t.Frames(1);
             float x = t.Arm(a)->transform.localPosition().x;
             t.Frames(10);
             EXPECT_EQ(t.Arm(a)->transform.localPosition().x, x);
             a->SetSpeed(1);
             t.Frames(10);
             EXPECT_NE(t.Arm(a)->transform.localPosition().x, x);
         },
         [](Animators&, Animator*) {}},
        {"a new arm in place of the old",
         [](Animators& t, Animator* a) {
             t.world->Destroy(t.Arm(a));
             t.Frames(1);
             t.world->Build([&] { t.world->CreateObject("arm", a->gameObject()); });
             // The new arm starts at x 0 and must be found and set to the held value in its first
             // frame, although the clip itself has ended.
             t.Frames(1);
         },
         [](Animators& t, Animator* a) { EXPECT_EQ(t.Arm(a)->transform.localPosition().x, 1); }},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        journal.clear();
        auto c = AnimatorController::Make("settle");
        auto& base = c->AddLayer("Base Layer");
        // At 0.5 s this clip is half as long as the second run below, so it has ended and holds x
        // = 1 when the change is tried.
        base.AddState("pose", Slide("pose", 0, 1, 0.5f)).AddBehaviour<Note>("pose", &journal);
        base.AddState("go", Slide("go", 5, 5));
        base.AddState("spin", Slide("spin", 0, 10, 1, true));
        base.AddTransition("pose", "go").OnTrigger("go");
        base.AddTransition("go", "pose").OnTrigger("later");
        Animator* a = Make(c);
        RunFor(1);
        // Settled: the arm stays where the clip ended, untouched, and the state's behaviour still runs.
        unsigned long version = Arm(a)->transform.version();
        float time = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
        journal.clear();
        Frames(5);
        EXPECT_EQ(Arm(a)->transform.localPosition().x, 1);
        // Compares the version as well as the position, because writing the same value again would
        // leave the position equal.
        EXPECT_EQ(Arm(a)->transform.version(), version);
        // Five copies, one for each frame: skipping the key frames must not skip OnStateUpdate.
        EXPECT_EQ(journal, Journal(5, "pose.update"));
        // The state's clock keeps running past the end of the clip.
        EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, time);
        k.change(*this, a);
        k.expect(*this, a);
        // Removes the hero, so the next case starts from a new animator that has not been changed.
        world->Destroy(a->gameObject());
        Frames(1);
    }
}

// A property that turns up after the animator started gives the layers its start value from then on,
// which changes what a layer of half weight writes even while its state holds one pose.
TEST_F(Animators, StartValueOfAnArmThatTurnsUpLaterIsBlendedWith) {
    auto c = AnimatorController::Make("late");
    c->AddLayer("Base Layer");
    auto hold = AnimationClip::Make("hold", 1);
    hold->Position("arm", {{0, {4, 0}}, {1, {4, 0}}});
    c->AddLayer("Half").Weight(0.5f).AddState("hold", hold);
    Animator* a = nullptr;
    // The hero has no child here, so at its start the animator finds nothing under "arm" and has
    // no start value for it.
    world->Build([&] { a = world->CreateObject("hero")->AddComponent<Animator>(c); });
    RunFor(0.5f);
    GameObject* arm = nullptr;
    world->Build([&] {
        arm = world->CreateObject("arm", a->gameObject());
        // A start value other than 0 is needed to tell the results apart: half way from 2 to 4 is
        // 3, while a start value taken as 0 would give 2.
        arm->transform.SetLocalPosition({2, 0, 0});
    });
    Frames(3);
    EXPECT_NEAR(arm->transform.localPosition().x, 3, 1e-5f);
}

// The event runs in the middle of the animator's update, which then finds its layer reset.
TEST_F(Animators, ClipEventThatDeactivatesItsObjectStartsItOverWhenItComesBack) {
    auto clip = Slide("pop", 0, 1, 0.5f);
    // The event lies half way through the clip, so the object is switched off with part of the
    // state still to play.
    clip->Event(0.25f, "Hide");
    auto c = AnimatorController::Make("pop");
    auto& base = c->AddLayer("Base Layer");
    base.AddState("pop", clip);
    base.AddState("other");
    // An any-state transition does not belong to the current state, so it is there to be looked at
    // whichever state the layer is in. Its trigger is not set, so "other" is never entered.
    base.AddAnyStateTransition("other").OnTrigger("go");
    Animator* a = Make(c);
    RunFor(0.5f);
    auto* r = a->GetComponent<Receiver>();
    // Once only: after the object is off, the rest of this run neither advances the clip nor fires
    // the event again.
    EXPECT_EQ(r->hides, 1);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    a->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("pop"));
    // Exactly 0, so nothing of the interrupted pass is carried over into the new one.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
    RunFor(0.5f);
    // The second pass must reach its event like the first, which shows that the reset also took
    // back which events had been fired.
    EXPECT_EQ(r->hides, 2);
}

// Removing a component tells the animation system; it lets go of animators only, whether the animator or
// its whole object goes.
TEST_F(Animators, TheSystemLetsGoOfRemovedAnimatorsOnly) {
    auto c = AnimatorController::Make("idle");
    c->AddLayer("Base Layer").AddState("idle", AnimationClip::Make("idle", 1));
    Animator* kept = Make(c);
    Animator* alone = Make(c);
    Animator* withObject = Make(c);
    Frames(1);
    auto* system = world->GetSystem<AnimationSystem>();
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->count(), 3);
    // Removes a component that is not an animator from an object that has one; the animator must
    // stay counted.
    world->Destroy(kept->gameObject()->GetComponent<Receiver>());
    Frames(1);
    EXPECT_EQ(system->count(), 3);
    // Takes only the component and leaves its object, while the next line takes an object with its
    // animator.
    world->Destroy(alone);
    world->Destroy(withObject->gameObject());
    Frames(2);
    EXPECT_EQ(system->count(), 1);
    // The survivor must also still be running, not just be counted.
    EXPECT_TRUE(kept->isActiveAndEnabled());
}

namespace {
// Switches objects on and off from clip events, and notes when it does.
class Switcher : public Behaviour {
    SMASHWALL_COMPONENT(Switcher)
  public:
    // These are the names used by the clip "tick" in the ordering test; a change on one side needs
    // the same change on the other.
    Switcher() {
        RegisterInvoke("Show", &Switcher::Show);
        RegisterInvoke("Hide", &Switcher::Hide);
        RegisterInvoke("Spawn", &Switcher::Spawn);
        RegisterInvoke("Drop", &Switcher::Drop);
    }
    // Has to be set before the first event arrives, since the methods write through it without a
    // check.
    Journal* journal = nullptr;
    std::vector<GameObject*> shows, hides;
    // Must hold a function before a "Spawn" event fires; calling an empty std::function throws.
    std::function<void()> spawn;
    std::vector<Component*> drops;
    void Spawn() {
        // Each method writes its note before it acts, so the note stands ahead of anything the
        // action causes in the same frame.
        journal->push_back("spawn");
        spawn();
    }
    void Drop() {
        journal->push_back("drop");
        for (Component* c : drops)
            gameObject()->world()->Destroy(c);
    }
    void Show() {
        journal->push_back("show");
        for (GameObject* o : shows)
            o->SetActive(true);
    }
    void Hide() {
        journal->push_back("hide");
        for (GameObject* o : hides)
            o->SetActive(false);
    }
};
} // namespace

// The system walks only animators enabled on active objects: one that stops, whichever way, is walked again
// when it comes back.
TEST_F(Animators, AnAnimatorThatStopsIsWalkedAgainWhenItComesBack) {
    struct Way {
        const char* what;
        // The flag says whether the animator is to run, so one function serves for stopping it and
        // for bringing it back.
        std::function<void(Animator*, bool)> turn;
    };
    std::vector<Way> ways = {
        {"the animator disabled", [](Animator* a, bool on) { a->SetEnabled(on); }},
        {"its object deactivated", [](Animator* a, bool on) { a->gameObject()->SetActive(on); }},
        {"its parent deactivated",
         [](Animator* a, bool on) { a->gameObject()->transform.parent()->gameObject()->SetActive(on); }},
    };
    // One controller serves all the ways; each of them makes a new animator that starts in its
    // default state.
    auto c = AnimatorController::Make("noted");
    c->AddLayer("Base Layer")
        .AddState("idle", Slide("idle", 0, 1, 1, true))
        .AddBehaviour<Note>("hero", &journal);
    for (auto& way : ways) {
        SCOPED_TRACE(way.what);
        Animator* a = nullptr;
        world->Build([&] {
            GameObject* box = world->CreateObject("box");
            a = world->CreateObject("hero", box)->AddComponent<Animator>(c);
        });
        Frames(2);
        auto* system = world->GetSystem<AnimationSystem>();
        // Only the difference from this number is checked, not a fixed count.
        int walked = system->walkedCount();
        way.turn(a, false);
        // Read with no frame in between: the count changes with the switch itself, not at the next
        // walk.
        EXPECT_EQ(system->walkedCount(), walked - 1);
        journal.clear();
        Frames(3);
        // An empty journal means that the animator was not merely frozen but not visited at all.
        EXPECT_TRUE(journal.empty());
        way.turn(a, true);
        EXPECT_EQ(system->walkedCount(), walked);
        Frames(2);
        EXPECT_FALSE(journal.empty());
        // After a deactivation the first frame enters the state and the second updates it, so two
        // frames are enough for the last note to be an update in each case.
        EXPECT_EQ(journal.back(), "hero.update");
        // Destroys the parent box, which takes the hero along.
        world->Destroy(a->gameObject()->transform.parent()->gameObject());
        Frames(1);
    }
}

// Animators are walked in the order they were first made active, also when one comes back later; one that
// an earlier one switches on during the walk is updated in the same frame, one behind it in the next, one
// switched off or destroyed is not updated, and one made during the walk waits for the next frame.
TEST_F(Animators, AnimatorsSwitchedDuringTheWalkKeepTheirOrder) {
    // Each animator gets a controller of its own, since the label is stored in the controller's
    // behaviour and has to tell the animators apart in the common journal.
    auto noted = [&](const char* label, std::shared_ptr<AnimationClip> clip) {
        auto c = AnimatorController::Make(label);
        c->AddLayer("Base Layer").AddState("idle", std::move(clip)).AddBehaviour<Note>(label, &journal);
        return c;
    };
    auto tick = Slide("tick", 0, 1, 1);
    // The events lie 0.1 s apart, which leaves room for whole frames between them where the
    // settled order can be seen.
    tick->Event(0.1f, "Show").Event(0.2f, "Spawn").Event(0.3f, "Hide").Event(0.4f, "Drop");
    Animator *early = nullptr, *caller = nullptr, *late = nullptr, *doomed = nullptr;
    // This order of creation is the walking order that the expected journals rely on: "early"
    // stands before the caller, "late" and "doomed" behind it.
    world->Build([&] {
        early =
            world->CreateObject("early")->AddComponent<Animator>(noted("early", Slide("e", 0, 1, 1, true)));
        caller = world->CreateObject("caller")->AddComponent<Animator>(noted("caller", tick));
        late = world->CreateObject("late")->AddComponent<Animator>(noted("late", Slide("l", 0, 1, 1, true)));
        doomed =
            world->CreateObject("doomed")->AddComponent<Animator>(noted("doomed", Slide("d", 0, 1, 1, true)));
    });
    auto* sw = caller->gameObject()->AddComponent<Switcher>();
    sw->journal = &journal;
    // One animator ahead of the caller in the walk and one behind it, which is why the same event
    // reaches them in different frames.
    sw->shows = {early->gameObject(), late->gameObject()};
    sw->hides = {late->gameObject()};
    // Only the animator component is destroyed; its object stays.
    sw->drops = {doomed};
    auto spawnedController = noted("spawned", Slide("s", 0, 1, 1, true));
    // Runs in the middle of the walk and outside Build. It captures locals of this test by
    // reference, which holds because the events fire only during the frames below.
    sw->spawn = [&] { world->CreateObject("spawned")->AddComponent<Animator>(spawnedController); };
    // Both have been active once and so have their places in the order, but they are off before
    // the first frame and therefore have to be entered when they are shown.
    early->gameObject()->SetActive(false);
    late->gameObject()->SetActive(false);
    std::vector<Journal> frames;
    journal.clear();
    for (int f = 0; f < 30; ++f) {
        Frames(1);
        // Takes this frame's notes and leaves the journal empty, so frames[f] holds what happened
        // in frame f alone.
        frames.push_back(std::exchange(journal, {}));
    }
    // Gives the first frame that contains the note, or frames.size() when there is none.
    auto frameOf = [&](const char* note) {
        for (size_t f = 0; f < frames.size(); ++f)
            if (std::find(frames[f].begin(), frames[f].end(), note) != frames[f].end()) return f;
        return frames.size();
    };
    size_t shown = frameOf("show"), spawned = frameOf("spawn"), hidden = frameOf("hide"),
           dropped = frameOf("drop");
    // The frame after "drop" is the latest one read below, as the events come in clip order. Fewer
    // recorded frames stop the test here instead of reading past the end.
    ASSERT_LT(dropped + 1, frames.size());
    // "show" stands before "caller.update" because clip events fire before the state's own update.
    // "late" is still ahead in the walk and is entered now; the place of "early" has already been
    // passed.
    EXPECT_EQ(frames[shown], Journal({"show", "caller.update", "late.enter", "doomed.update"}));
    EXPECT_EQ(frames[shown + 1], Journal({"early.enter", "caller.update", "late.update", "doomed.update"}));
    // The new animator leaves no note in the frame that makes it, though it would stand at the end
    // of the walk.
    EXPECT_EQ(frames[spawned],
              Journal({"early.update", "spawn", "caller.update", "late.update", "doomed.update"}));
    EXPECT_EQ(frames[spawned + 1],
              Journal({"early.update", "caller.update", "late.update", "doomed.update", "spawned.enter"}));
    // The last frame before "hide": all five are running, the spawned one behind the others.
    EXPECT_EQ(frames[hidden - 1],
              Journal({"early.update", "caller.update", "late.update", "doomed.update", "spawned.update"}));
    // "late" comes after the caller and drops out in this very frame, without an exit note.
    EXPECT_EQ(frames[hidden],
              Journal({"early.update", "hide", "caller.update", "doomed.update", "spawned.update"}));
    EXPECT_EQ(frames[hidden + 1],
              Journal({"early.update", "caller.update", "doomed.update", "spawned.update"}));
    // A destroyed animator is passed over at once in the same way, and those behind it are still
    // updated.
    EXPECT_EQ(frames[dropped], Journal({"early.update", "drop", "caller.update", "spawned.update"}));
    EXPECT_EQ(frames[dropped + 1], Journal({"early.update", "caller.update", "spawned.update"}));
}
