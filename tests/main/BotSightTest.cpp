// The bot's look-ups are kept between frames: they must see objects come and go, and a new scene.
#include "main/bot/BotSight.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
constexpr const char* Target = "Target";
constexpr const char* TargetTag = "target";

// A scene with one target (its tag says which scene built it), one switched off, and objects whose names
// only share a beginning with it.
void BuildSightScene(World& w, const char* from) {
    GameObject* off = w.CreateObject(Target);
    off->tag = "off";
    off->SetActive(false);
    w.CreateObject(Target)->tag = from;
    w.CreateObject("Targ")->tag = TargetTag;
    w.CreateObject("Targets")->tag = "targets";
}

class BotSightTest : public TestWorld {
  public:
    BotSightTest() {
        SceneManager::RegisterScene("sight_a", [](World& w) { BuildSightScene(w, "a"); });
        SceneManager::RegisterScene("sight_b", [](World& w) { BuildSightScene(w, "b"); });
        EXPECT_TRUE(world->LoadSceneNow("sight_a"));
    }
    // The target as the bot sees it now, by a look-up kept between frames (made after another one when
    // `othersFirst`, so that it is not where it was): which scene's, or "none".
    std::string Seen(bool othersFirst = false) {
        sight.LookAt(*world);
        if (othersFirst) sight.FindWithTag(TargetTag);
        GameObject* o = sight.Find(Target, kept);
        EXPECT_EQ(o, sight.Find(Target)) << "a kept look-up and a fresh one agree";
        return o ? o->tag : "none";
    }
    BotSight sight;
    BotSight::Kept kept;
};
} // namespace

TEST_F(BotSightTest, FindsTheExactNameOrTagAndListsSwitchedOffObjectsToo) {
    sight.LookAt(*world);
    ASSERT_NE(sight.Find(Target), nullptr);
    EXPECT_EQ(sight.Find(Target)->tag, "a") << "the switched-off one is passed over";
    ASSERT_EQ(sight.All(Target).size(), 2u) << "neither \"Targ\" nor \"Targets\"";
    EXPECT_EQ(sight.All(Target)[0]->tag, "off") << "in the scene's order";
    ASSERT_NE(sight.FindWithTag(TargetTag), nullptr);
    EXPECT_EQ(sight.FindWithTag(TargetTag)->name, "Targ");
    EXPECT_EQ(sight.AllWithTag("targe").size(), 0u);
    EXPECT_EQ(sight.Find("Target2"), nullptr);
}

TEST_F(BotSightTest, SeesObjectsComeAndGoAndNewScenesBetweenFrames) {
    struct Case {
        const char* what;
        std::function<void(BotSightTest&)> change;
        std::string seen; // the target's tag afterwards
    };
    const std::vector<Case> cases = {
        {"destroyed", [](BotSightTest& t) { Destroy(t.sight.Find(Target)); }, "none"},
        {"replaced within a frame, the count unchanged",
         [](BotSightTest& t) {
             Destroy(t.sight.Find(Target));
             t.world->CreateObject(Target)->tag = "new";
         },
         "new"},
        {"switched off", [](BotSightTest& t) { t.sight.Find(Target)->SetActive(false); }, "none"},
        {"an earlier one switched on", [](BotSightTest& t) { t.sight.All(Target)[0]->SetActive(true); }, "off"},
        {"moved under a switched-off parent",
         [](BotSightTest& t) {
             GameObject* parent = t.world->CreateObject("Parent");
             parent->SetActive(false);
             t.sight.Find(Target)->SetParent(parent);
         },
         "none"},
        {"another scene", [](BotSightTest& t) { t.world->LoadSceneNow("sight_b"); }, "b"},
        {"the same scene again",
         [](BotSightTest& t) {
             t.world->Find(Target)->tag = "old";
             t.world->LoadSceneNow("sight_a");
         },
         "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world->LoadSceneNow("sight_a");
        Frames(1);
        ASSERT_EQ(Seen(), "a");
        c.change(*this);
        Frames(1);
        EXPECT_EQ(Seen(true), c.seen);
    }
}

TEST_F(BotSightTest, FindsAnObjectMadeAfterItLookedAndForgetsOneThatGoesWithoutComponents) {
    Destroy(world->Find(Target));
    Frames(1);
    ASSERT_EQ(Seen(), "none");
    world->CreateObject(Target)->tag = "late";
    EXPECT_EQ(Seen(true), "late") << "looked up again in the same frame";

    // An object with no component of its own leaves only the hierarchy changed.
    GameObject* parent = world->CreateObject("Parent");
    world->CreateObject("Loose", parent);
    sight.LookAt(*world);
    ASSERT_EQ(sight.All("Loose").size(), 1u);
    Destroy(parent);
    world->CreateObject("Filler"); // the same count of objects again after both go
    world->CreateObject("Filler");
    Frames(1);
    sight.LookAt(*world);
    EXPECT_TRUE(sight.All("Loose").empty());
}

TEST_F(BotSightTest, CountsEveryLoadIncludingAReloadOfTheSameScene) {
    sight.LookAt(*world);
    const unsigned long before = sight.sceneLoads();
    world->LoadSceneNow("sight_a");
    world->LoadSceneNow("sight_b");
    EXPECT_EQ(sight.sceneLoads(), before + 2);
}
