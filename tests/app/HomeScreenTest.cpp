/*
 * Opens the home and logo scenes on a settings store in a temporary directory, taps them through
 * the touch input and checks the scene, objects and stored values that follow. The two game scenes
 * are registered as one object each, so a start is recognised by the active scene's name. Settings
 * are written before a scene is opened, and time is then advanced by frames or seconds until the
 * animation or load in question is due.
 */
#include "app/LoadSceneButton.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gear/PlayerSelector.h"
#include "rally/InputHandler.h"
#include "rally/Player.h"
#include "scenes/LogoScene.h"
#include "scenes/ObjectNames.h"
#include "scenes/SplashScene.h"
#include "scoring/Score.h"
#include "scoring/TotalScoreCounter.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <filesystem>

// The home screen and the logo before it, as the game builds them, driven through the touch input.
class HomeScreenTest : public TestWorld {
  protected:
    HomeScreenTest() {
        SceneManager::RegisterScene(SplashSceneName, BuildSplashScene);
        SceneManager::RegisterScene(LogoSceneName, BuildLogoScene);
        SceneManager::RegisterScene("game_pell", [](World& w) { w.CreateObject("Game"); });
        SceneManager::RegisterScene("2players", [](World& w) { w.CreateObject("Match"); });
    }
    void OpenHome() {
        ASSERT_TRUE(world->LoadSceneNow(SplashSceneName));
        Frames(2);
    }
    // A finger on the middle of a world object, as a person would tap it.
    void TapOn(const char* objectName) {
        // The position is in world units but the touch input takes screen pixels, so the main
        // camera converts it. A scene with a main camera must be loaded first.
        GameObject* o = world->Find(objectName);
        ASSERT_NE(o, nullptr) << objectName;
        Vector3 screen = Camera::main()->WorldToScreenPoint(o->transform.position());
        Input::Tap({screen.x, screen.y});
    }
    // Only the store is closed and opened again on the same directory; the world and the static
    // state stay as they are. Values read afterwards therefore come from what was stored on disk.
    void Relaunch() {
        SettingsStore::Close();
        SettingsStore::Open(dir);
    }

    // Must stay declared before `dir`, which is bound to its path: members are initialised in the
    // order of declaration.
    TempDataDir data;
    const std::string& dir = data.path;
};

TEST_F(HomeScreenTest, PlayStartsASinglePlayerGameAfterTheFade) {
    // Starts from the opposite value, so that the true at the end can only come from the tap.
    Player::IsSinglePlayer = false;
    OpenHome();
    TapOn(ObjectNames::PlayButton);
    Frames(1);
    GameObject* fade = world->Find("FadeOut");
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->activeSelf());
    Animator* music = world->Find("Music")->GetComponent<Animator>();
    Frames(1);
    EXPECT_TRUE(music->GetCurrentAnimatorStateInfo(0).IsName("fade_out"));
    // Together the two waits bracket the load: not yet at 0.55 s after the first two frames, done
    // by 0.55 + 0.15 = 0.70 s.
    RunFor(0.55f);
    EXPECT_EQ(world->activeSceneName(), SplashSceneName);
    RunFor(0.15f);
    EXPECT_EQ(world->activeSceneName(), "game_pell");
    EXPECT_TRUE(Player::IsSinglePlayer);
}

TEST_F(HomeScreenTest, TwoPlayersStartsAFreshMatch) {
    // Scores other than 0, so that the reset can be told from an empty store.
    SettingsStore::SetInt(Score::PlayerOneScoreKey, 3);
    SettingsStore::SetInt(Score::PlayerTwoScoreKey, 5);
    OpenHome();
    TapOn("TwoPlayersButton");
    RunFor(0.75f);
    EXPECT_EQ(world->activeSceneName(), "2players");
    EXPECT_FALSE(Player::IsSinglePlayer);
    Relaunch(); // the reset was flushed
    EXPECT_EQ(SettingsStore::GetInt(Score::PlayerOneScoreKey), 0);
    EXPECT_EQ(SettingsStore::GetInt(Score::PlayerTwoScoreKey), 0);
}

TEST_F(HomeScreenTest, ATapBesideTheButtonsStartsNothing) {
    OpenHome();
    Vector3 screen = Camera::main()->WorldToScreenPoint({0, 5.5f, 0});
    Input::Tap({screen.x, screen.y});
    // More than twice the 0.70 s in which a tap on Play changes the scene, so a tap taken by
    // mistake would show.
    RunFor(1.5f);
    EXPECT_EQ(world->activeSceneName(), SplashSceneName);
    EXPECT_FALSE(world->Find("FadeOut"));
}

TEST_F(HomeScreenTest, TheFadeInRemovesItselfAfterItsFade) {
    // Loads directly instead of through OpenHome, because the fader is looked up after one frame
    // and OpenHome runs two.
    ASSERT_TRUE(world->LoadSceneNow(SplashSceneName));
    Frames(1);
    GameObject* fader = world->Find("Fader");
    ASSERT_NE(fader, nullptr);
    Frames(1);
    EXPECT_TRUE(fader->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("fade_out"));
    RunFor(1.0f);
    EXPECT_NE(world->Find("Fader"), nullptr);
    RunFor(0.15f);
    EXPECT_EQ(world->Find("Fader"), nullptr);
}

TEST_F(HomeScreenTest, TheFirstRunPointsAtPlayAndLeavesTheLevelOut) {
    OpenHome();
    EXPECT_TRUE(world->Find("FirstRunHint")->GetComponent<Image>()->enabled());
    EXPECT_EQ(world->Find("Level"), nullptr);

    // The test itself never marks the first run as over: opening the home screen must have done
    // it, in a way that outlives the store being closed.
    Relaunch();
    OpenHome();
    EXPECT_FALSE(world->Find("FirstRunHint")->GetComponent<Image>()->enabled());
    EXPECT_NE(world->Find("Level"), nullptr);
}

TEST_F(HomeScreenTest, TheLevelShowsTheStoredTotal) {
    // Marks the first run as over, since the level is left out of the screen until then.
    SettingsStore::SetInt("firstTimeKey", 1);
    SettingsStore::SetInt(TotalScoreCounter::Key, 1400);
    OpenHome();
    EXPECT_EQ(world->Find("LevelLabel")->GetComponent<Text>()->text, "LVL 5");
    EXPECT_EQ(world->Find("BarText")->GetComponent<Text>()->text, "Score: 1400/1600");
}

TEST_F(HomeScreenTest, OnlyTheChosenCharacterIsShown) {
    OpenHome();
    EXPECT_NE(world->Find("PlayerOne"), nullptr);

    PlayerSelector::Select(PlayerAvatar::WhackBoy);
    OpenHome();
    EXPECT_EQ(world->Find("PlayerOne"), nullptr);
}

TEST_F(HomeScreenTest, TheLogoEndsInTheHomeScreen) {
    ASSERT_TRUE(world->LoadSceneNow(LogoSceneName));
    // The logo must still be up after 2.3 s and gone by 2.3 + 1.0 = 3.3 s.
    RunFor(2.3f);
    EXPECT_EQ(world->activeSceneName(), LogoSceneName);
    RunFor(1.0f); // the end of the animation, then the loader's fade
    EXPECT_EQ(world->activeSceneName(), SplashSceneName);
    EXPECT_TRUE(log.Contains("Loading Scene: splash"));
}

TEST_F(HomeScreenTest, AScreenSpaceSceneButtonTestsTheTapInScreenPixels) {
    SceneManager::RegisterScene("button_test", [](World& w) {
        GameObject* cam = w.CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->transform.SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 9.6f;
        auto* input = w.CreateObject("InputHandler")->AddComponent<InputHandler>();
        // A box over the screen's lower-left corner, in pixels.
        GameObject* button = w.CreateObject("Corner");
        // The 200 by 200 box around (100, 100) covers 0 to 200 on both axes. The camera shows 19.2
        // units over 1920 pixels, so the tap at (150, 80) lies at (-3.9, -8.8) in the world,
        // outside the box: it only counts if it is tested in pixels.
        button->transform.SetLocalPosition({100, 100, 0});
        auto* load = button->AddComponent<LoadSceneButton>();
        load->InputHandler = input;
        load->BoxCollider2D = button->AddComponent<BoxCollider2D>(Vector2{200, 200});
        load->IsScreenSpace = true;
        load->SceneName = "2players";
    });
    ASSERT_TRUE(world->LoadSceneNow("button_test"));
    Frames(1);
    Input::Tap({540, 960}); // the middle of the screen: outside
    // Longer than the wait before a load, so a tap wrongly accepted here would already have
    // changed the scene.
    RunFor(1.2f);
    EXPECT_EQ(world->activeSceneName(), "button_test");
    Input::Tap({150, 80});
    RunFor(0.9f);
    EXPECT_EQ(world->activeSceneName(), "button_test"); // a second's wait
    RunFor(0.2f);
    EXPECT_EQ(world->activeSceneName(), "2players");
}
