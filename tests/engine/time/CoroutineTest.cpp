/*
 * Checks when coroutines and named delayed calls run, and what stops them. Sequencer adds a word
 * to steps as its coroutines and callbacks reach a point; the tests move the world on with Frame,
 * Frames or RunFor and then look at which words are there. The fixture makes a new object with a
 * Sequencer for each test, so steps starts empty, and tests that run several cases tidy up between
 * them.
 */
#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

#include <functional>
#include <string>
#include <vector>

// Runs the sequences under test and records when each step happened.
class Sequencer : public Behaviour {
    SMASHWALL_COMPONENT(Sequencer)
  public:
    std::vector<std::string> steps;

    Coroutine Scaled(float s) {
        steps.push_back("begin");
        co_await WaitForSeconds{s};
        steps.push_back("scaled done");
    }
    Coroutine Real(float s) {
        co_await WaitForSecondsRealtime{s};
        steps.push_back("real done");
    }
    Coroutine Inner() {
        co_await NextFrame{};
        steps.push_back("inner");
    }
    Coroutine Outer() {
        co_await Inner();
        steps.push_back("outer");
        co_await WaitForFixedUpdate{};
        steps.push_back("after step");
    }
    // Holds something that says when the sequence lets go of it.
    static Coroutine Holding(float s, std::vector<std::string>* out) {
        // A local object lives in the coroutine's frame, so its destructor shows when that frame
        // is destroyed. It writes to a list from outside because the component, and steps with it,
        // is gone in the case that destroys the object.
        struct Held {
            std::vector<std::string>* out;
            ~Held() { out->push_back("released"); }
        } held{out};
        co_await WaitForSeconds{s};
    }
    void Tick() { steps.push_back("tick"); }
    void Tock() { steps.push_back("tock"); }
    Sequencer() {
        // Invoke finds a method by its text name, so a name has to be registered before it can be
        // called.
        RegisterInvoke("Tick", &Sequencer::Tick);
        RegisterInvoke("Tock", &Sequencer::Tock);
    }
};

class Sequences : public TestWorld {
  protected:
    Sequencer* seq = nullptr;
    GameObject* obj = nullptr;
    void SetUp() override {
        obj = world->CreateObject("s");
        seq = obj->AddComponent<Sequencer>();
        Frames(1);
    }
    bool Has(const std::string& s) const {
        return std::find(seq->steps.begin(), seq->steps.end(), s) != seq->steps.end();
    }
};

TEST_F(Sequences, ScaledWaitsStretchAndStopWithTimeRealWaitsDoNot) {
    struct Case {
        float scale;
        // Unscaled seconds. At scale 0.25 a scaled wait of 1 s takes 1 / 0.25 = 4 s, so it is
        // still waiting after 1.05 and done after 4.1; at scale 0 it does not end at all.
        float runFor;
        bool scaledDone;
        bool realDone;
    } cases[] = {{1, 1.05f, true, true},
                 {0.25f, 1.05f, false, true},
                 {0.25f, 4.1f, true, true},
                 {0, 3.0f, false, true}};
    for (auto c : cases) {
        // A wait left over from the case before could otherwise finish during this one.
        seq->StopAllCoroutines();
        seq->steps.clear();
        Time::timeScale = c.scale;
        seq->StartCoroutine(seq->Scaled(1.0f));
        seq->StartCoroutine(seq->Real(1.0f));
        EXPECT_TRUE(Has("begin")) << "runs at once up to the first wait";
        RunFor(c.runFor);
        EXPECT_EQ(Has("scaled done"), c.scaledDone) << "scale " << c.scale << " for " << c.runFor;
        EXPECT_EQ(Has("real done"), c.realDone) << "scale " << c.scale << " for " << c.runFor;
    }
}

TEST_F(Sequences, NestedSequencesAndFrameAndStepWaits) {
    seq->StartCoroutine(seq->Outer());
    // Outer has already entered Inner, which waits for the next frame before it records anything.
    EXPECT_TRUE(seq->steps.empty());
    world->Frame(0.001f);
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"inner", "outer"}));
    world->Frame(0.001f); // no physics step in this frame
    EXPECT_EQ(seq->steps.size(), 2u);
    // Long enough to bring a physics step, which is what Outer is still waiting for.
    world->Frame(0.02f);
    EXPECT_EQ(seq->steps.back(), "after step");
}

TEST_F(Sequences, ASequenceStopsWithItsObject) {
    seq->StartCoroutine(seq->Scaled(0.5f));
    obj->SetActive(false);
    // Switching the object back on does not revive the sequence that switching it off ended.
    obj->SetActive(true);
    RunFor(1);
    EXPECT_FALSE(Has("scaled done"));
    auto id = seq->StartCoroutine(seq->Scaled(0.5f));
    seq->StopCoroutine(id);
    RunFor(1);
    EXPECT_FALSE(Has("scaled done"));
    seq->StartCoroutine(seq->Scaled(0.5f));
    world->Destroy(obj);
    RunFor(1); // the object is gone: nothing resumes on freed memory
}

TEST_F(Sequences, AStoppedSequenceLetsGoOfWhatItHoldsAtOnce) {
    struct Case {
        const char* how;
        std::function<void(CoroutineId)> stop;
    } cases[] = {
        {"StopCoroutine", [this](CoroutineId id) { seq->StopCoroutine(id); }},
        {"StopAllCoroutines", [this](CoroutineId) { seq->StopAllCoroutines(); }},
        {"its object switched off", [this](CoroutineId) { obj->SetActive(false); }},
        {"its object destroyed (the last case)",
         [this](CoroutineId) {
             // Afterwards seq and obj point at destroyed objects, so no case may follow this one.
             world->Destroy(obj);
             world->Frame(0.001f);
         }},
    };
    for (auto& c : cases) {
        obj->SetActive(true);
        journal.clear();
        CoroutineId id = seq->StartCoroutine(Sequencer::Holding(1, &journal));
        Frames(2);
        EXPECT_TRUE(journal.empty()) << c.how;
        c.stop(id);
        EXPECT_EQ(journal, std::vector<std::string>{"released"}) << c.how;
    }
}

TEST_F(Sequences, StartingOnAnInactiveObjectIsAnError) {
    obj->SetActive(false);
    // An id of 0 means that nothing was started.
    EXPECT_EQ(seq->StartCoroutine(seq->Scaled(0.1f)), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(Sequences, NamedDelayedCalls) {
    seq->Invoke("Tick", 0.5f);
    seq->InvokeRepeating("Tock", 0, 0.25f);
    EXPECT_TRUE(seq->IsInvoking("Tick"));
    EXPECT_TRUE(seq->IsInvoking());
    RunFor(0.6f);
    EXPECT_EQ(std::count(seq->steps.begin(), seq->steps.end(), "tick"), 1);
    EXPECT_EQ(std::count(seq->steps.begin(), seq->steps.end(), "tock"), 3); // 0, 0.25, 0.5
    EXPECT_FALSE(seq->IsInvoking("Tick"));
    seq->Invoke("Tick", 0.1f);
    // Tock repeats every 0.25 s and would show up in the next 0.5 s if it were still pending.
    seq->CancelInvoke("Tock"); // only that name
    seq->steps.clear();
    RunFor(0.5f);
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"tick"}));
    seq->InvokeRepeating("Tock", 0.1f, 0.1f);
    seq->Invoke("Tick", 0.1f);
    seq->CancelInvoke();
    EXPECT_FALSE(seq->IsInvoking());
    seq->Invoke("Nope", 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nope"));
}

TEST_F(Sequences, DelayedCallsRunInScaledTime) {
    Time::timeScale = 0;
    seq->Invoke("Tick", 0.1f);
    // At scale 0 the 0.1 s delay does not count down; the 0.2 s at scale 1 then covers it.
    RunFor(1);
    EXPECT_TRUE(seq->steps.empty());
    Time::timeScale = 1;
    RunFor(0.2f);
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"tick"}));
}
