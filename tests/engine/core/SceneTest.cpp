/*
 * Checks that a scene requested with LoadScene is swapped in at the end of the frame, which
 * objects survive the change, and what an unknown name does. Listeners subscribe to one global
 * event while enabled, so raising it counts in hits those that are still there.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

namespace {
Event<> g_ping;
}

// Listens to an event while active, as game components do.
class Listener : public Behaviour {
    SMASHWALL_COMPONENT(Listener)
  public:
    // Read when the event is raised, not when the listener is enabled, so it may be set after
    // AddComponent but must be set before the first raise.
    int* hits = nullptr;
    void OnEnable() override {
        _subs.Add(g_ping, [this] { ++*hits; });
    }
    void OnDisable() override { _subs.Clear(); }
};

class Scenes : public TestWorld {
  protected:
    int hits = 0;
    void SetUp() override {
        // The event is global and outlives each fixture, so a leftover subscription would add to
        // the next test's count.
        g_ping.Clear();
        // The builder captures this fixture, so each test has to register it anew.
        SceneManager::RegisterScene("one", [this](World& w) {
            w.CreateObject("first")->AddComponent<Listener>()->hits = &hits;
            GameObject* keeper = w.CreateObject("keeper");
            keeper->AddComponent<Listener>()->hits = &hits;
            w.DontDestroyOnLoad(keeper);
        });
        SceneManager::RegisterScene("two", [](World& w) { w.CreateObject("second"); });
    }
};

TEST_F(Scenes, LoadAtFrameEndKeepsSurvivorsAndDropsTheRest) {
    ASSERT_TRUE(world->LoadSceneNow("one"));
    g_ping.Raise();
    EXPECT_EQ(hits, 2);
    world->LoadScene("two");
    EXPECT_EQ(world->activeSceneName(), "one"); // not before the frame ends
    EXPECT_NE(world->Find("first"), nullptr);
    Frames(1);
    EXPECT_EQ(world->activeSceneName(), "two");
    EXPECT_EQ(world->Find("first"), nullptr);
    EXPECT_NE(world->Find("keeper"), nullptr);
    EXPECT_NE(world->Find("second"), nullptr);
    hits = 0;
    g_ping.Raise();
    EXPECT_EQ(hits, 1); // the destroyed listener left with its subscription
    EXPECT_EQ(g_ping.ListenerCount(), 1);
}

TEST_F(Scenes, UnknownSceneIsLoggedAndChangesNothing) {
    ASSERT_TRUE(world->LoadSceneNow("two"));
    world->LoadScene("nowhere");
    Frames(1);
    EXPECT_EQ(world->activeSceneName(), "two");
    EXPECT_NE(world->Find("second"), nullptr);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Scene 'nowhere' couldn't be loaded because it has not been added to the build settings"));
}
