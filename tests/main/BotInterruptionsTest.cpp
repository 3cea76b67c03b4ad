// The bot through what interrupts a rally: it pauses and resumes now and then, takes the revive offers and
// watches their videos, and closes interstitials, all with taps.
#include "main/Bot.h"
#include "main/bot/BotContext.h"
#include "main/bot/PauseMenuScreen.h"
#include "main/RunLoop.h"

#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "engine/time/DeviceClock.h"
#include "revive/PowerUps.h"
#include "scenes/ObjectNames.h"
#include "scenes/ScoreHudBuilder.h"
#include "scenes/Scenes.h"
#include "services/AdService.h"
#include "services/HouseAds.h"
#include "support/TestWorld.h"

namespace {
class BotInterruptionsTest : public TestWorld {
  public:
    BotInterruptionsTest() {
        SettingsStore::DeleteAll();
        RegisterScenes();
        Random::InitState(7);
    }
    ~BotInterruptionsTest() override { Application::ClearQuit(); }
};
} // namespace

TEST_F(BotInterruptionsTest, TenGamesWithPausesRevivesAndAds) {
    // A running double score keeps the boss challenge locked, so every game is a normal one with its offers.
    DeviceClock::Set(DateTime(2026, 12, 24, 12, 0, 0, DateTimeKind::Local), 0);
    PowerUps::ActivatePowerUp(PowerUps::Type::ScoreX2);
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Options options;
    options.headless = true;
    options.bot = true;
    options.games = 10;
    options.frames = 60 * 60 * 30;
    RunLoop loop;
    Bot bot(3);
    loop.beforeFrame = [&](World& w, RunSummary&) { bot.BeforeFrame(w); };
    RunSummary summary;
    testing::internal::CaptureStdout();
    ASSERT_EQ(loop.RunHeadless(*world, options, summary), 0);
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(summary.gamesPlayed, 10);
    const Bot::InterruptionStats s = bot.interruptions();
    EXPECT_GE(s.pauses, 1);
    EXPECT_EQ(s.resumes, s.pauses);
    EXPECT_GE(s.revivesTaken, 1);
    EXPECT_GE(summary.revives, s.revivesTaken); // every video was watched to its end
    EXPECT_GE(s.adsClosed, 1);
    EXPECT_GE(summary.ads, 3);
}

// A game's ball made where the last game's ball was freed is still a new game to the bot: it pauses in the
// game it means to, whatever the heap hands out.
TEST_F(BotInterruptionsTest, ANewBallAtTheOldBallsAddressIsANewGame) {
    ASSERT_TRUE(world->LoadSceneNow(GameSceneName));
    Frames(2);
    for (GameObject* b : world->FindGameObjectsWithTag("ball"))
        b->SetActive(false); // stand-ins below play the balls
    BotContext bot(3);
    bot.sight.LookAt(*world);
    bot.sceneName = GameSceneName;
    bot.sceneArrivals = 1;
    PauseMenuScreen screen;
    // Games 1 and 2 begin; the pause comes 4 to 9 seconds into game 2 (one game in five, the second).
    for (int game = 1; game <= 2; ++game) {
        GameObject* ball = world->CreateObject("stand-in ball");
        ball->tag = "ball";
        bot.now += 1;
        ASSERT_FALSE(screen.Play(bot));
        if (game == 2) break;
        world->Destroy(ball);
        Frames(1);
    }
    bot.now += 10;
    ASSERT_NE(bot.sight.Find(ObjectNames::PauseButton), nullptr);
    screen.Play(bot);
    EXPECT_EQ(screen.pauses(), 1);
}
