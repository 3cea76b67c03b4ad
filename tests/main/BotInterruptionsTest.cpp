// The bot through what interrupts a rally: it pauses and resumes now and then, takes the revive offers and
// watches their videos, and closes interstitials, all with taps.
#include "main/Bot.h"
#include "main/RunLoop.h"

#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "engine/time/DeviceClock.h"
#include "revive/PowerUps.h"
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
