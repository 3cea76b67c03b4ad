// The headless bot against every boss with a mechanic of its own, and through impossible mode, as a
// person plays them: it sees the ball, the field and the boss, and nothing more.
#include "bosses/BossLevel.h"
#include "engine/store/SettingsStore.h"
#include "game/Boss.h"
#include "main/RunExecutable.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {
// A player who meets a boss has beaten the ones before it, so the boss screen offers it again after a
// game that ends at home.
void BeatBossesBefore(Boss boss) {
    for (Boss b : EnumValues<Boss>()) {
        if (b == boss) break;
        SettingsStore::SetInt("BossDefeated" + ToString(b), 1);
    }
}

std::string RunArgs(const std::string& dir, int games, int seed) {
    return "--headless --bot --scene game_pell --games " + std::to_string(games) + " --seed " +
           std::to_string(seed) + " --data-dir '" + dir + "'";
}
} // namespace

TEST(BossMechanicsBotTest, TheHeadlessBotBeatsEachBossWithAMechanicWithinTenGames) {
    const Boss bosses[] = {Boss::Blackout, Boss::Portals,  Boss::Curves, Boss::Hungry,
                           Boss::Flipper,  Boss::Cerberus, Boss::Cannon};
    std::vector<std::unique_ptr<TempDataDir>> dirs;
    std::vector<std::string> args;
    for (Boss boss : bosses) {
        dirs.push_back(std::make_unique<TempDataDir>());
        SettingsStore::SetInt(BossLevel::IsBossLevelKey, 1);
        SettingsStore::SetString(BossLevel::NextBossKey, ToString(boss));
        SettingsStore::SetInt("GameCountKey", 5);
        BeatBossesBefore(boss);
        SettingsStore::Save();
        SettingsStore::Close(); // each run takes its data directory for itself
        args.push_back(RunArgs(dirs.back()->path, 10, 5) + " --verbose");
    }
    // How far a seed's run gets follows the bot's path through every screen: a change to that path can
    // call for another seed.
    std::vector<RunResult> runs = SmashwallTogether(args);
    for (size_t i = 0; i < runs.size(); ++i) {
        const std::string name = ToString(bosses[i]);
        EXPECT_EQ(runs[i].code, 0) << name;
        EXPECT_NE(runs[i].err.find("BossLevel: SingleBoss[" + name + "]"), std::string::npos) << name;
        ASSERT_TRUE(SettingsStore::Open(dirs[i]->path));
        EXPECT_EQ(SettingsStore::GetInt("BossDefeated" + name), 1) << name << "\n" << runs[i].out;
        SettingsStore::Close();
    }
}

TEST(BossMechanicsBotTest, InImpossibleModeTheBotMeetsTheBossesInOrderUpToTheLasers) {
    TempDataDir data;
    SettingsStore::SetInt(BossLevel::IsBossLevelKey, 1);
    SettingsStore::SetInt(BossLevel::IsImpossibleModeKey, 1);
    SettingsStore::SetInt("GameCountKey", 5);
    BeatBossesBefore(Boss::Cannon);
    SettingsStore::SetInt("BossDefeatedCannon", 1); // every boss beaten: impossible mode is open
    SettingsStore::Save();
    SettingsStore::Close();
    // A seeded run whose games get through all eight (how far a run gets follows the bot's path).
    RunResult r = SmashwallTogether({RunArgs(data.path, 50, 7) + " --verbose"})[0];
    EXPECT_EQ(r.code, 0);
    // Each game walks the bosses from the first; the indexes seen rise one by one within a game.
    const std::string mark = "===============NEXT BOSS INDEX: ";
    int expected = 0, highest = -1;
    for (size_t at = r.err.find(mark); at != std::string::npos; at = r.err.find(mark, at + 1)) {
        int index = r.err[at + mark.size()] - '0';
        if (index == 0) expected = 0;
        EXPECT_EQ(index, expected) << "the bosses come in order";
        expected = index + 1;
        highest = std::max(highest, index);
    }
    EXPECT_EQ(highest, 7) << "a game reached the lasers";
}
