/*
 * Checks when a scene loader changes scenes and when it would show an ad, using small scenes built
 * by the fixture. Loading a registered scene runs its builder, which puts the new objects in the
 * fixture's pointers, so a pointer kept from before a load is stale. A fade stores the target's
 * name and waits in game time; the tests therefore stop just short of its end and then step just
 * past it. The ad tests start no fade: they set the loader's fields and ask it directly.
 */
#include "app/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "engine/time/Time.h"
#include "scoring/GameCounter.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>

// Two scenes: "loader_home" with a loader and its fade overlay, "loader_next" to go to.
class SceneLoaderTest : public TestWorld {
  protected:
    SceneLoaderTest() {
        SceneManager::RegisterScene("loader_home", [this](World& w) {
            fade = w.CreateObject("Fade");
            fade->SetActive(false);
            loader = w.CreateObject("SceneLoader")->AddComponent<SceneLoader>();
            loader->FadeOutObj = fade;
            loader->fadeOutTime = sceneFadeTime;
        });
        SceneManager::RegisterScene("loader_next", [](World& w) { w.CreateObject("Next"); });
        // Has a loader but no overlay, and leaves the fade pointer as it was.
        SceneManager::RegisterScene("game_pell", [this](World& w) {
            loader = w.CreateObject("SceneLoader")->AddComponent<SceneLoader>();
        });
    }

    TempDataDir data;
    // Refers into data, so it has to be declared after it.
    const std::string& dir = data.path;
    // Read by the loader_home builder while the scene loads, so a test must set it beforehand.
    // Left at 0, it makes the loader fall back to 0.65 s.
    float sceneFadeTime = 0;
    GameObject* fade = nullptr;
    // The loader_next builder does not renew this pointer, so it must not be used once that scene
    // is active.
    SceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, ANonPositiveFadeTimeBecomesTheDefault) {
    for (float given : {0.0f, -1.0f}) {
        sceneFadeTime = given;
        ASSERT_TRUE(world->LoadSceneNow("loader_home"));
        EXPECT_FLOAT_EQ(loader->fadeOutTime, 0.65f) << given;
    }
    sceneFadeTime = 0.3f;
    ASSERT_TRUE(world->LoadSceneNow("loader_home"));
    EXPECT_FLOAT_EQ(loader->fadeOutTime, 0.3f);
}

TEST_F(SceneLoaderTest, FadeShowsTheOverlayAndLoadsAfterTheDefaultFadeOfGameTime) {
    ASSERT_TRUE(world->LoadSceneNow("loader_home"));
    Frames(1);
    loader->FadeOutToScene("loader_next");
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_TRUE(log.Contains("Loading Scene: loader_next"));

    // 0.6 s is short of the 0.65 s default, and the further 0.1 s makes 0.7 s, just past it.
    RunFor(0.6f);
    EXPECT_EQ(world->activeSceneName(), "loader_home");
    RunFor(0.1f);
    EXPECT_EQ(world->activeSceneName(), "loader_next");
}

TEST_F(SceneLoaderTest, AFadeWaitsInScaledTime) {
    ASSERT_TRUE(world->LoadSceneNow("loader_home"));
    Frames(1);
    // At half speed 0.65 s of game time takes 1.3 s of running: still waiting after 1.2 s, done by
    // 1.4 s.
    Time::timeScale = 0.5f;
    loader->FadeOutToScene("loader_next");
    RunFor(1.2f);
    EXPECT_EQ(world->activeSceneName(), "loader_home");
    RunFor(0.2f);
    EXPECT_EQ(world->activeSceneName(), "loader_next");
}

TEST_F(SceneLoaderTest, SlowFadeTakesOneSecond) {
    ASSERT_TRUE(world->LoadSceneNow("loader_home"));
    Frames(1);
    loader->SlowFadeOutToScene("loader_next");
    // The slow fade overwrites the loader's own time, here the 0.65 s default, so the load falls
    // between 0.9 s and 1.05 s.
    EXPECT_FLOAT_EQ(loader->fadeOutTime, 1.0f);
    RunFor(0.9f);
    EXPECT_EQ(world->activeSceneName(), "loader_home");
    RunFor(0.15f);
    EXPECT_EQ(world->activeSceneName(), "loader_next");
}

TEST_F(SceneLoaderTest, ThePendingLoadUsesTheNameAskedForLast) {
    ASSERT_TRUE(world->LoadSceneNow("loader_home"));
    Frames(1);
    // No scene has this name. The first wait ends at 0.65 s, within the 0.7 s run here, while a
    // wait counted from the second call would last until 0.95 s.
    loader->FadeOutToScene("nowhere");
    RunFor(0.3f);
    loader->FadeOutToScene("loader_next");
    RunFor(0.4f); // the first fade is over: it loads the name stored last
    EXPECT_EQ(world->activeSceneName(), "loader_next");
    EXPECT_FALSE(log.Contains(LogLevel::Error, "nowhere"));
}

TEST_F(SceneLoaderTest, ImmediateLoadReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(world->LoadSceneNow("loader_home"));
    loader->ImmediateLoadScene("loader_next");
    // The overlay can still be read here because the old scene lives until the frame runs.
    EXPECT_FALSE(fade->activeSelf());
    Frames(1);
    EXPECT_EQ(world->activeSceneName(), "loader_next");
    EXPECT_FALSE(log.Contains("Loading Scene: loader_next"));
}

TEST_F(SceneLoaderTest, SimpleAdOnlyInTheGameAfterFourteenGamesWithThePopUpSeen) {
    SettingsStore::SetInt("datPoptja30iphone", 1);
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    // Takes chance out of the answer, so each refusal below comes from the condition being tested.
    loader->IsTestingAds = true;
    loader->_sceneName = "splash";

    // The event hands the loader its game count: 14 is still too few, 15 is enough.
    GameCounter::OnGameCountIncr.Raise(14);
    EXPECT_FALSE(loader->ShouldShowSimpleAd());
    GameCounter::OnGameCountIncr.Raise(15);
    EXPECT_TRUE(loader->ShouldShowSimpleAd());

    for (const char* target : {"game_pell", "goodies_machine_2"}) {
        loader->_sceneName = target;
        EXPECT_FALSE(loader->ShouldShowSimpleAd()) << target;
    }
    loader->_sceneName = "splash";
    SettingsStore::SetInt("datPoptja30iphone", 0);
    EXPECT_FALSE(loader->ShouldShowSimpleAd());

    SettingsStore::SetInt("datPoptja30iphone", 1);
    // The load makes a new loader, so flag, count and target are set again. All of them favour an
    // ad, which leaves the scene as the one reason to refuse.
    ASSERT_TRUE(world->LoadSceneNow("loader_home")); // not the game scene
    loader->IsTestingAds = true;
    loader->_gameCount = 20;
    loader->_sceneName = "splash";
    EXPECT_FALSE(loader->ShouldShowSimpleAd());
}

TEST_F(SceneLoaderTest, WithoutTheAdTestFlagTheSimpleAdIsAnEvenChance) {
    SettingsStore::SetInt("datPoptja30iphone", 1);
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    loader->_gameCount = 15;
    loader->_sceneName = "splash";
    // The fixed seed makes the draws repeatable. An even chance gives about 100 of 200 with a
    // standard deviation near 7, so the limits of 60 and 140 lie more than five deviations away.
    Random::InitState(7);
    int yes = 0;
    for (int i = 0; i < 200; ++i)
        yes += loader->ShouldShowSimpleAd() ? 1 : 0;
    EXPECT_GT(yes, 60);
    EXPECT_LT(yes, 140);
}
