// The bot on the gear screens: it turns the ring a slot and back (closing a locked avatar's mission),
// picks a won ball and goes on to play; in the prize machine it presses the big button.
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "gear/BallSelector.h"
#include "gear/CircleSnapper.h"
#include "gear/GearLocker.h"
#include "gear/GoodiesButton.h"
#include "gear/PlayerSelector.h"
#include "main/Bot.h"
#include "main/RunLoop.h"
#include "missions/PlayerAvatarUnlocker.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

namespace {
class BotGoodiesTest : public TestWorld {
  public:
    BotGoodiesTest() {
        SettingsStore::DeleteAll();
        RegisterScenes();
        Random::InitState(7);
    }
    ~BotGoodiesTest() override { Application::ClearQuit(); }
    // Frames with the bot until the scene is `scene`, at most `seconds`.
    bool PlayUntil(Bot& bot, const char* scene, float seconds) {
        for (float t = 0; t < seconds && world->activeSceneName() != scene;
             t += RunLoop::HeadlessFrameSeconds) {
            bot.BeforeFrame(*world);
            world->Frame(RunLoop::HeadlessFrameSeconds);
        }
        return world->activeSceneName() == scene;
    }
};
} // namespace

TEST_F(BotGoodiesTest, OnTheGearScreenItTurnsTheRingPicksAWonBallAndPlays) {
    GearLocker::Unlock(BallSprite::GarterSnake);
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        BallSelector::Select(BallSprite::FreshSnow);
        PlayerSelector::Select(PlayerAvatar::PlayerOne);
        int snaps = 0, popUps = 0;
        EventSubscriptions subs;
        subs.Add(CircleSnapper::OnSnapEnd, [&](CircleSnapper*, float) { ++snaps; });
        subs.Add(PlayerAvatarUnlocker::OnShowPopUp, [&](PlayerAvatar) { ++popUps; });
        ASSERT_TRUE(world->LoadSceneNow("goodies"));
        Bot bot(seed);
        ASSERT_TRUE(PlayUntil(bot, "game_pell", 30));
        EXPECT_EQ(snaps, 2);
        EXPECT_EQ(popUps, 1) << "one slot away from PlayerOne is a locked avatar either way";
        EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::PlayerOne);
        EXPECT_NE(BallSelector::GetSelectedFromDb(), BallSprite::PinotNoir) << "never a locked one";
    }
}

TEST_F(BotGoodiesTest, InThePrizeMachineItPressesTheButtonOnce) {
    int presses = 0;
    EventSubscriptions subs;
    subs.Add(GoodiesButton::OnButtonPressed, [&] { ++presses; });
    ASSERT_TRUE(world->LoadSceneNow("goodies_machine_2"));
    Bot bot(5);
    ASSERT_TRUE(PlayUntil(bot, "goodies", 20));
    EXPECT_EQ(presses, 1);
}
