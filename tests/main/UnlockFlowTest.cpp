// An unlock as a player lives it, through the real scenes and the bot's taps: the banner mid-rally, the
// return home after the miss, the announcement there, and the next game in the new avatar's look.
#include "main/Bot.h"
#include "main/RunLoop.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "engine/ui/Text.h"
#include "gear/PlayerSelector.h"
#include "missions/MissionBanner.h"
#include "missions/MissionListener.h"
#include "missions/PlayerUnlockedEvent.h"
#include "rally/Ball.h"
#include "rally/Player.h"
#include "scenes/ObjectNames.h"
#include "scenes/Scenes.h"
#include "scenes/art/AvatarArt.h"
#include "scoring/Score.h"
#include "support/FakeServices.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
class UnlockFlowTest : public TestWorld {
  public:
    UnlockFlowTest() {
        SettingsStore::DeleteAll();
        RegisterScenes();
        Random::InitState(7);
    }

    // Bot-driven frames until `done`, at most `seconds` of simulated time.
    bool PlayUntil(Bot& bot, const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds && !done(); t += RunLoop::HeadlessFrameSeconds) {
            bot.BeforeFrame(*world);
            world->Frame(RunLoop::HeadlessFrameSeconds);
        }
        return done();
    }
    std::string Scene() const { return world->activeSceneName(); }
};
} // namespace

TEST_F(UnlockFlowTest, TwentyHitsShowWhackBoyMidRallyTheHomeScreenAnnouncesAndTheNextGameWearsIt) {
    int misses = 0;
    std::vector<std::string> banners; // the character text, and whether the ball was still in play
    std::vector<PlayerAvatar> announced;
    Ball::OnMiss.Subscribe([&] { ++misses; });
    MissionBanner::OnBannerShow.Subscribe([&] {
        auto* banner = world->FindObjectOfType<MissionBanner>();
        banners.push_back(banner->CharacterText->text + (misses == 0 ? " in play" : " after the miss"));
    });
    assets::scripts::PlayerUnlockedEvent::OnNewPlayerUnlocked.Subscribe(
        [&](PlayerAvatar a) { announced.push_back(a); });

    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Bot bot(5);
    // Games until one unlocks something; it then goes home instead of to the game-over panel.
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return Scene() == "splash"; }, 60 * 15));
    ASSERT_FALSE(banners.empty());
    EXPECT_NE(std::find(banners.begin(), banners.end(), "WHACKBOY in play"), banners.end())
        << banners.front();
    EXPECT_FALSE(MissionListener::IsLocked(PlayerAvatar::WhackBoy));

    PlayerAvatar selected = PlayerSelector::GetSelectedAvatarFromDb();
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return !announced.empty(); }, 5));
    EXPECT_EQ(announced, std::vector<PlayerAvatar>{selected});
    ASSERT_NE(world->Find("NewMasterPopUp"), nullptr);
    int taps = bot.stats().buttonTaps;

    // The bot reads the pop-up, closes it and starts the next game.
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return Scene() == "game_pell"; }, 30));
    EXPECT_EQ(bot.stats().lastButton, ObjectNames::PlayButton);
    EXPECT_EQ(bot.stats().buttonTaps, taps + 2) << "OK, then play";
    EXPECT_EQ(announced.size(), 1u);
    world->Frame(RunLoop::HeadlessFrameSeconds);
    Player* player = world->FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->transform().Find("body/head")->gameObject()->GetComponent<SpriteRenderer>()->sprite,
              AvatarArt::LookOf(selected).head);
}

TEST_F(UnlockFlowTest, AfterAFewGamesALookAtTheOnlineScoresUnlocksCalamityRodentOnceAndHomeAnnouncesIt) {
    TempDataDir data; // the local leaderboard's file lies next to the settings
    ServiceJournal services;
    AnalyticsService::Install(std::make_unique<FakeAnalytics>(services));
    int gameOvers = 0;
    std::vector<PlayerAvatar> announced;
    Score::OnGameOver.Subscribe([&](int, bool) { ++gameOvers; });
    assets::scripts::PlayerUnlockedEvent::OnNewPlayerUnlocked.Subscribe(
        [&](PlayerAvatar a) { announced.push_back(a); });
    auto reported = [&] {
        return std::count(services.lines.begin(), services.lines.end(),
                          "event missionCompleted name=CalamityRodent");
    };

    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Bot bot(5);
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return gameOvers >= 3 || Scene() == "leaderboard"; }, 60 * 20));
    if (Scene() != "leaderboard") {
        // Playing alone does not win it: the online scores are only fetched on the leaderboard screen.
        EXPECT_TRUE(MissionListener::IsLocked(PlayerAvatar::CalamityRodent));
        ASSERT_TRUE(world->LoadSceneNow("leaderboard"));
    }
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return !MissionListener::IsLocked(PlayerAvatar::CalamityRodent); }, 10));
    EXPECT_TRUE(log.Contains("Unlocked CalamityRodent"));
    EXPECT_EQ(reported(), 1);

    // The bot looks at the other scopes, whose lists complete nothing more, and goes home.
    announced.clear();
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return Scene() == "splash" && !announced.empty(); }, 60));
    EXPECT_EQ(announced, std::vector<PlayerAvatar>{PlayerAvatar::CalamityRodent});
    EXPECT_EQ(PlayerSelector::GetSelectedAvatarFromDb(), PlayerAvatar::CalamityRodent);
    EXPECT_EQ(reported(), 1);

    // A later visit finds the avatar unlocked and its mission switched off.
    ASSERT_TRUE(world->LoadSceneNow("leaderboard"));
    ASSERT_TRUE(PlayUntil(
        bot, [&] { return Scene() != "leaderboard"; }, 60));
    EXPECT_EQ(reported(), 1);
    EXPECT_EQ(log.Count("Unlocked CalamityRodent"), 1);
}
