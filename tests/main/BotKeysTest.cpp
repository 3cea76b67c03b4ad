// The bot now and then starts a game from the home screen with the keyboard, as a person without a mouse.
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "main/Bot.h"
#include "main/RunLoop.h"
#include "scenes/ObjectNames.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
class BotKeysTest : public TestWorld {
  public:
    BotKeysTest() {
        SettingsStore::DeleteAll();
        RegisterScenes();
        Random::InitState(7);
    }
    ~BotKeysTest() override { Application::ClearQuit(); }
};
} // namespace

TEST_F(BotKeysTest, EveryOtherStartFromHomeGoesByTabAndEnter) {
    ASSERT_TRUE(world->LoadSceneNow("splash"));
    Bot bot(5);
    int gameLoads = 0, shownFrames = 0;
    int handle = SceneManager::sceneLoaded.Subscribe(
        [&](const std::string& name) { gameLoads += name == "game_pell"; });
    // The engine's scene event outlives the test's static reset.
    struct Drop {
        int handle;
        ~Drop() { SceneManager::sceneLoaded.Unsubscribe(handle); }
    } drop{handle};
    for (float t = 0; t < 900 && bot.stats().keyPresses < 1; t += RunLoop::HeadlessFrameSeconds) {
        bot.BeforeFrame(*world);
        world->Frame(RunLoop::HeadlessFrameSeconds);
        shownFrames += Input::focusShown();
    }
    ASSERT_EQ(bot.stats().keyPresses, 1);
    EXPECT_EQ(gameLoads, 1) << "the first start was a tap, the second goes by the keys";
    EXPECT_GT(shownFrames, 0) << "the focus showed on its way to the play button";
    // Enter on the play button's focus taps it through the input: the game starts as from a tap.
    for (int i = 0; i < 120 && gameLoads < 2; ++i) {
        bot.BeforeFrame(*world);
        world->Frame(RunLoop::HeadlessFrameSeconds);
    }
    EXPECT_EQ(gameLoads, 2);
    EXPECT_EQ(bot.stats().lastButton, ObjectNames::PlayButton);
}
