// The bot plays the real scenes through the input module, and the run loop counts what happened.
#include "main/Bot.h"
#include "main/RunExecutable.h"
#include "main/RunLoop.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "game/PlayerAvatar.h"
#include "game/TimeScope.h"
#include "gear/GearLocker.h"
#include "rally/Ball.h"
#include "rally/InputHandler.h"
#include "rally/Player.h"
#include "scenes/ObjectNames.h"
#include "scenes/Scenes.h"
#include "scoring/BottomSmashChecker.h"
#include "scoring/Score.h"
#include "support/TestWorld.h"
#include "wall/WallExploder.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class BotTest : public TestWorld {
  public:
    BotTest() {
        SettingsStore::DeleteAll();
        RegisterScenes();
        Random::InitState(7);
    }
    ~BotTest() override { Application::ClearQuit(); }

    // Headless frames with the bot feeding input before each, as the run loop does.
    void PlayFor(Bot& bot, float seconds) {
        for (float t = 0; t < seconds; t += RunLoop::HeadlessFrameSeconds) {
            bot.BeforeFrame(*world);
            world->Frame(RunLoop::HeadlessFrameSeconds);
        }
    }
};

} // namespace

TEST_F(BotTest, ServesAndKeepsTheRallyGoingWithTapsAlone) {
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    int touches = 0;
    InputHandler::DidTouchStart.Subscribe([&](Vector2) { ++touches; });
    RunLoop loop;
    RunSummary summary;
    loop.StartCounting(summary);
    Bot bot(3);
    PlayFor(bot, 20);

    EXPECT_GE(bot.stats().serves, 1);
    EXPECT_GE(summary.hits, 4) << "a rally, not just the serve";
    // Every touch the game saw is one of the bot's taps, and every tap reached the game.
    const Bot::Stats& s = bot.stats();
    EXPECT_EQ(touches, s.serves + s.smashJumps + s.reachJumps + s.buttonTaps);
    EXPECT_GE(s.smashJumps + s.reachJumps, 1) << "it jumps for some returns";
}

TEST_F(BotTest, LandsBottomSmashesAndBlowsUpTheWall) {
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    RunLoop loop;
    RunSummary summary;
    loop.StartCounting(summary);
    Bot bot(1);
    PlayFor(bot, 5 * 60);
    EXPECT_GE(summary.bottomSmashes, 3);
    EXPECT_GE(summary.explosions, 1);
}

TEST_F(BotTest, PlaysAgainFromTheGameOverPanel) {
    // Records out of reach: the game ends on the game-over panel, not the new-record screen.
    for (auto [key, scope] : {std::pair{Score::DailyHighScoreKey, TimeScope::Today},
                              std::pair{Score::WeeklyHighScoreKey, TimeScope::Week},
                              std::pair{Score::AllTimeHighScoreKey, TimeScope::AllTime}})
        Score::WriteNewRecordIfNeeded(0, 1000000, key, scope);
    // Nothing left to unlock either: a completed mission would send the game home instead.
    for (PlayerAvatar avatar : EnumValues<PlayerAvatar>())
        SettingsStore::SetInt(ToString(avatar), 1);
    // And no goodies offer, which the bot would take.
    for (BallSprite ball : EnumValues<BallSprite>())
        GearLocker::Unlock(ball);
    for (BatSprite bat : EnumValues<BatSprite>())
        GearLocker::Unlock(bat);
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Bot bot(5);
    int gameOvers = 0;
    Score::OnGameOver.Subscribe([&](int, bool) { ++gameOvers; });
    for (int f = 0; f < 60 * 60 * 4 && SettingsStore::GetInt("GameCountKey") < 2; ++f) {
        bot.BeforeFrame(*world);
        world->Frame(RunLoop::HeadlessFrameSeconds);
    }
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(SettingsStore::GetInt("GameCountKey"), 2) << "a second game started";
    EXPECT_EQ(bot.stats().lastButton, ObjectNames::PlayAgainButton);
    EXPECT_EQ(world->activeSceneName(), "game_pell");
}

TEST_F(BotTest, GamesTwoEndsTheRunAfterTheSecondGameOverThroughTheHomeScreen) {
    ASSERT_TRUE(world->LoadSceneNow(FirstScene()));
    Options options;
    options.headless = true;
    options.bot = true;
    options.games = 2;
    options.frames = 60 * 60 * 10; // a safety net: ten simulated minutes
    RunLoop loop;
    Bot bot(11);
    std::set<std::string> scenes;
    std::vector<int> finals;
    Score::OnGameOver.Subscribe([&](int score, bool) { finals.push_back(score); });
    loop.beforeFrame = [&](World& w, RunSummary&) { bot.BeforeFrame(w); };
    loop.afterFrame = [&](World& w, RunSummary&) { scenes.insert(w.activeSceneName()); };
    RunSummary summary;
    testing::internal::CaptureStdout();
    int code = loop.RunHeadless(*world, options, summary);
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(code, 0);
    EXPECT_EQ(summary.gamesPlayed, 2);
    EXPECT_LT(summary.frames, options.frames);
    EXPECT_EQ(out, summary.Format() + "\n");
    EXPECT_EQ(out.rfind("summary: games=2 ", 0), 0u) << out;
    ASSERT_EQ(finals.size(), 2u); // the run stopped right after the second game over
    EXPECT_EQ(summary.bestScore, std::max(finals[0], finals[1]));
    EXPECT_EQ(summary.points, finals[0] + finals[1]);
    EXPECT_EQ(SettingsStore::GetInt("GameCountKey"), 2);
    // From the logo through the home screen's PLAY into the game.
    EXPECT_TRUE(scenes.count("splash"));
    EXPECT_TRUE(scenes.count("game_pell"));
    EXPECT_GE(bot.stats().buttonTaps, 2);
}

TEST_F(BotTest, NowAndThenOpensTheSettingsPanelAtHomeAndClosesItLeavingTheAnswers) {
    ASSERT_TRUE(world->LoadSceneNow(FirstScene()));
    Options options;
    options.headless = true;
    options.bot = true;
    options.games = 4 * HomeScreen::SettingsEveryNthGame; // games that unlock an avatar go home without the panel
    options.frames = 60 * 60 * 60; // a safety net: an hour of simulated time
    RunLoop loop;
    Bot bot(5);
    int framesOpen = 0;
    bool closedAgain = false;
    loop.beforeFrame = [&](World& w, RunSummary&) { bot.BeforeFrame(w); };
    loop.afterFrame = [&](World& w, RunSummary&) {
        bool open = w.Find(ObjectNames::SettingsPanel) != nullptr;
        if (open) ++framesOpen;
        if (!open && framesOpen > 0 && w.activeSceneName() == "splash") closedAgain = true;
    };
    RunSummary summary;
    testing::internal::CaptureStdout();
    ASSERT_EQ(loop.RunHeadless(*world, options, summary), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_GT(framesOpen, 0) << "the panel was opened";
    EXPECT_TRUE(closedAgain) << "and closed again on the home screen";
    EXPECT_EQ(SettingsStore::GetInt("lawejkfUserConsentKey"), 1); // the bot's answer stays
    EXPECT_EQ(SettingsStore::GetInt("IsMuteKey"), 0);
}

TEST_F(BotTest, PlaysBothPlayersOfAMatchToTheWinnerScreenAndARematch) {
    ASSERT_TRUE(world->LoadSceneNow("2players"));
    Options options;
    options.headless = true;
    options.bot = true;
    options.games = 2;              // matches, in a match
    options.frames = 60 * 60 * 120; // a safety net: two hours of play
    RunLoop loop;
    Bot bot(3);
    std::vector<std::string> loads;
    EventSubscriptions subs;
    subs.Add(SceneManager::sceneLoaded, [&](std::string name) { loads.push_back(name); });
    loop.beforeFrame = [&](World& w, RunSummary&) { bot.BeforeFrame(w); };
    RunSummary summary;
    testing::internal::CaptureStdout();
    int code = loop.RunHeadless(*world, options, summary);
    std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(code, 0);
    EXPECT_EQ(summary.matches, 2);
    EXPECT_EQ(summary.gamesPlayed, 0);
    EXPECT_LT(summary.frames, options.frames);
    EXPECT_GT(summary.explosions, 0);
    // Each match is won at 5 points: the winners' points and the losers' are summed.
    EXPECT_GE(std::max(summary.matchPointsOne, summary.matchPointsTwo), 5);
    EXPECT_GE(summary.matchPointsOne + summary.matchPointsTwo, 10);
    EXPECT_NE(out.find(" matches=2 match_points="), std::string::npos) << out;
    // Both players played through their own half of the screen, and the match went on by a rematch.
    EXPECT_TRUE(log.Contains("PlayerServe()"));
    EXPECT_TRUE(log.Contains("PlayerTwoServe()"));
    EXPECT_TRUE(log.Contains("PlayerJump()"));
    EXPECT_TRUE(log.Contains("PlayerTwoJump()"));
    EXPECT_EQ(std::count(loads.begin(), loads.end(), "winner2"), 2);
    EXPECT_EQ(bot.stats().lastButton, ObjectNames::RematchButton);
    EXPECT_EQ(world->activeSceneName(), "winner2") << "the run stops on the second winner screen";
}

TEST_F(BotTest, NoticesABallThatAppearsAfterItHasLookedAtTheScene) {
    ASSERT_TRUE(world->LoadSceneNow("game_pell"));
    Bot bot(2);
    PlayFor(bot, 3);
    ASSERT_EQ(bot.stats().serves, 1);
    // A fresh ball, held for its serve, takes the place of the one in play.
    GameObject* first = world->FindWithTag("ball");
    GameObject* second = world->Instantiate(world->FindTemplate("Ball"));
    ASSERT_NE(second, nullptr);
    first->SetActive(false);
    PlayFor(bot, 1);
    EXPECT_EQ(bot.stats().serves, 2) << "it saw the new ball waiting to be served";
}

TEST(RunLoopDone, GamesCountSingleGamesAndMatchesTogether) {
    struct Case {
        int games, matches, limit;
        bool done;
    };
    for (Case c : {Case{1, 0, 2, false}, Case{1, 1, 2, true}, Case{0, 2, 2, true}, Case{0, 1, 2, false},
                   Case{5, 5, 0, false}}) {
        Options o;
        o.games = c.limit;
        RunSummary s;
        s.gamesPlayed = c.games;
        s.matches = c.matches;
        EXPECT_EQ(RunLoop::Done(o, s), c.done) << c.games << "+" << c.matches << " of " << c.limit;
    }
}

TEST(RunLoopCounting, CountsTheGamesEventsAndKeepsCountingAfterAStaticReset) {
    StaticReset::ResetAll();
    RunLoop loop;
    RunSummary s;
    loop.StartCounting(s);
    for (int i = 1; i <= 3; ++i)
        Ball::OnHitBat.Raise(i, nullptr);
    BottomSmashChecker::OnBottomSmash.Raise();
    BottomSmashChecker::OnBottomSmash.Raise();
    WallExploder::OnExplode.Raise();
    Player::IsSinglePlayer = true;
    Score::OnGameOver.Raise(12, false);
    Score::OnGameOver.Raise(30, true);
    Player::IsSinglePlayer = false; // a two-player point is no game of the summary
    Score::OnGameOver.Raise(5, false);
    EXPECT_EQ(s.hits, 3);
    EXPECT_EQ(s.bottomSmashes, 2);
    EXPECT_EQ(s.explosions, 1);
    EXPECT_EQ(s.gamesPlayed, 2);
    EXPECT_EQ(s.bestScore, 30);
    EXPECT_EQ(s.points, 42);
    // A match counts when its winner screen opens, with the points it ended on.
    SettingsStore::SetInt(Score::PlayerOneScoreKey, 5);
    SettingsStore::SetInt(Score::PlayerTwoScoreKey, 3);
    SceneManager::sceneLoaded.Raise("2players");
    SceneManager::sceneLoaded.Raise("winner2");
    SettingsStore::SetInt(Score::PlayerOneScoreKey, 2);
    SettingsStore::SetInt(Score::PlayerTwoScoreKey, 5);
    SceneManager::sceneLoaded.Raise("winner2");
    EXPECT_EQ(s.matches, 2);
    EXPECT_EQ(s.matchPointsOne, 7);
    EXPECT_EQ(s.matchPointsTwo, 8);
    EXPECT_NE(s.Format().find(" seconds=0.000 matches=2 match_points=7-8"), std::string::npos) << s.Format();

    // A reset of the game's static state drops every listener; the loop listens again.
    StaticReset::ResetAll();
    EXPECT_FALSE(Ball::OnHitBat.HasListeners());
    loop.KeepCounting();
    Ball::OnHitBat.Raise(4, nullptr);
    Score::OnGameOver.Raise(50, false); // IsSinglePlayer is true again after the reset
    EXPECT_EQ(s.hits, 4);
    EXPECT_EQ(s.gamesPlayed, 3);
    EXPECT_EQ(s.bestScore, 50);
    loop.KeepCounting(); // nothing to do: no double counting
    Ball::OnHitBat.Raise(5, nullptr);
    EXPECT_EQ(s.hits, 5);
    SceneManager::sceneLoaded.Raise("winner2"); // the scene event outlives the reset: counted once
    EXPECT_EQ(s.matches, 3);

    loop.StopCounting();
    Ball::OnHitBat.Raise(6, nullptr);
    SceneManager::sceneLoaded.Raise("winner2");
    EXPECT_EQ(s.hits, 5);
    EXPECT_EQ(s.matches, 3);
    EXPECT_FALSE(Ball::OnHitBat.HasListeners());
    StaticReset::ResetAll();
}

TEST(BotExecutable, HeadlessBotRunWithGamesTwoExitsZeroWithGamesTwoAndStoresTheGames) {
    fs::path dir = fs::temp_directory_path() / ("smashwall_bot_test_" + std::to_string(getpid()));
    fs::remove_all(dir);
    std::string d = "'" + dir.string() + "'";
    RunResult r = Smashwall("--headless --bot --games 2 --seed 4 --data-dir " + d);
    EXPECT_EQ(r.code, 0);
    std::string last = r.out.substr(r.out.rfind("summary: "));
    EXPECT_EQ(last.rfind("summary: games=2 ", 0), 0u) << r.out;
    RunResult dump = Smashwall("--dump-settings --data-dir " + d);
    EXPECT_NE(dump.out.find("GameCountKey\tint\t2\n"), std::string::npos) << dump.out;
    EXPECT_NE(dump.out.find("oija3f3atsadfnetst\tint\t"), std::string::npos) << dump.out;
    fs::remove_all(dir);
}
