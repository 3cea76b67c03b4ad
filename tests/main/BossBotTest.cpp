// The bot plays the boss challenge as a person would: from the boss screen after a victory it claims the
// reward, and with a fight open it starts it.
#include "bosses/BossLevel.h"
#include "bosses/BossScreenState.h"
#include "bosses/CompletedBossState.h"
#include "bosses/DefeatedBosses.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/store/SettingsStore.h"
#include "main/Bot.h"
#include "main/RunExecutable.h"
#include "main/RunLoop.h"
#include "scenes/ObjectNames.h"
#include "scenes/Scenes.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Two tests step the bot and a world together, frame by frame, and a third runs the whole program
// headless. The fixture empties the settings store, counts five games as played and registers the
// scenes before a test loads one. It also records the boss screen's state changes as text such as
// "Ready ZigZag". In the loops the bot acts first and the world then plays the frame.
class BossBotTest : public TestWorld {
  public:
    std::vector<std::string> states;

    BossBotTest() {
        SettingsStore::DeleteAll();
        SettingsStore::SetInt("GameCountKey", 5);
        RegisterScenes();
        BossScreenState::OnStateChange.Subscribe([this](BossScreenState::State s, Boss b, bool) {
            states.push_back(ToString(s) + " " + ToString(b));
        });
    }
    ~BossBotTest() override { Application::ClearQuit(); }
};
} // namespace

TEST_F(BossBotTest, AfterAVictoryTheBotClaimsTheRewardAndGoesHome) {
    ASSERT_TRUE(world->LoadSceneNow("boss_challenge"));
    // This first visit shows ZigZag as still to beat. The defeat is saved only after it, and the
    // second load then finds the boss beaten.
    world->Frame(RunLoop::HeadlessFrameSeconds);
    DefeatedBosses::SaveBossDefeated(Boss::ZigZag);
    ASSERT_TRUE(world->LoadSceneNow("boss_challenge"));
    Bot bot(3);
    // Ends once the bot leaves the boss screen, or after 1200 frames, so a stuck bot fails the
    // checks below instead of looping forever.
    for (int i = 0; i < 60 * 20 && world->activeSceneName() == "boss_challenge"; ++i) {
        bot.BeforeFrame(*world);
        world->Frame(RunLoop::HeadlessFrameSeconds);
    }
    // "Ready ZigZag" belongs to the visit before the defeat; the other three entries follow it, as
    // the screen moves on to the next boss.
    EXPECT_EQ(states, (std::vector<std::string>{"Ready ZigZag", "Complete ZigZag", "Reward Blackout",
                                                "Locked Blackout"}));
    EXPECT_EQ(world->activeSceneName(), "splash");
    EXPECT_EQ(bot.stats().lastButton, ObjectNames::HomeButton);
}

TEST_F(BossBotTest, FromHomeTheBotGoesToTheOpenBossAndStartsTheFight) {
    ASSERT_TRUE(world->LoadSceneNow("splash"));
    Bot bot(5);
    std::vector<std::string> scenes;
    for (int i = 0; i < 60 * 15 && world->activeSceneName() != "game_pell"; ++i) {
        // A scene that lasts many frames is listed once, so the list holds the path and not the
        // time spent.
        if (scenes.empty() || scenes.back() != world->activeSceneName())
            scenes.push_back(world->activeSceneName());
        bot.BeforeFrame(*world);
        world->Frame(RunLoop::HeadlessFrameSeconds);
    }
    // The loop stops on reaching game_pell without listing it, so the last scene is added here.
    // After a timeout this repeats the scene the bot was stuck in, and the comparison fails.
    scenes.push_back(world->activeSceneName());
    EXPECT_EQ(scenes, (std::vector<std::string>{"splash", "boss_challenge", "game_pell"}));
    EXPECT_EQ(SettingsStore::GetInt(BossLevel::IsBossLevelKey), 1);
    EXPECT_EQ(SettingsStore::GetString(BossLevel::NextBossKey), "ZigZag");
}

// A store that asks for a boss level against the ZigZag boss: the headless bot fights it, beats it within
// five games and the store holds the defeat and its reward.
TEST(BossBotExecutableTest, TheHeadlessBotBeatsTheStoredBoss) {
    TempDataDir data;
    SettingsStore::SetInt(BossLevel::IsBossLevelKey, 1);
    SettingsStore::SetString(BossLevel::NextBossKey, "ZigZag");
    SettingsStore::Save();
    SettingsStore::Close(); // the run takes the data directory for itself
    std::filesystem::path dir = data.path;

    std::string log = (dir / "run.log").string();
    RunResult r = Smashwall("--headless --bot --scene game_pell --games 5 --seed 4 --data-dir '" +
                            dir.string() + "' --log '" + log + "'");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find(" bosses=1"), std::string::npos) << r.out;
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    EXPECT_NE(text.str().find("BossLevel: SingleBoss[ZigZag] , ImpMode[False]"), std::string::npos);

    // Opened again after the run, so the values below are those the program left in the data
    // directory.
    ASSERT_TRUE(SettingsStore::Open(dir.string()));
    EXPECT_EQ(SettingsStore::GetInt("BossDefeatedZigZag"), 1);
    EXPECT_EQ(SettingsStore::GetInt("ExtraLifePowerUpKey"), 1);
}
