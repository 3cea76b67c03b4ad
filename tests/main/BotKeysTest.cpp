// The bot now and then starts a game from the home screen with the keyboard, as a person without a mouse.
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Application.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"
#include "main/Bot.h"
#include "main/RunLoop.h"
#include "main/bot/BotHand.h"
#include "scenes/ObjectNames.h"
#include "scenes/Scenes.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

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
    // Other keys come first now and then (the back key on a pop-up, "Play again"): wait for Enter on play.
    int playKeyPresses = 0;
    for (float t = 0; t < 900 && playKeyPresses < 1; t += RunLoop::HeadlessFrameSeconds) {
        const int before = bot.stats().keyPresses;
        bot.BeforeFrame(*world);
        world->Frame(RunLoop::HeadlessFrameSeconds);
        shownFrames += Input::focusShown();
        playKeyPresses +=
            bot.stats().keyPresses > before && bot.stats().lastButton == ObjectNames::PlayButton;
    }
    ASSERT_EQ(playKeyPresses, 1);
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

namespace {
// Whether a log line from `from` on has `text` in it.
bool LoggedSince(const Log::Capture& log, size_t from, std::string_view text) {
    const std::vector<LogLine>& lines = log.Lines();
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return true;
    return false;
}
} // namespace

TEST_F(BotKeysTest, InAMatchEachPlayersKeysServeAndJumpForThatPlayer) {
    ASSERT_TRUE(world->LoadSceneNow("2players"));
    Bot bot(3);
    struct Key {
        KeyCode code;
        const char* player; // the object whose serve or jump the key must bring
        int presses = 0;
        int answered = 0; // followed by that player's serve or jump
        long pressedAt = -1;
        size_t logFrom = 0;
    };
    Key keys[] = {
        {KeyCode::Space, "Player"}, {KeyCode::LeftShift, "Player"}, {KeyCode::RightShift, "PlayerTwo"}};
    auto allAnswered = [&] {
        return std::all_of(std::begin(keys), std::end(keys), [](const Key& k) { return k.answered > 0; });
    };
    for (long frame = 0; frame < 60 * 60 * 5 && !allAnswered(); ++frame) {
        const size_t logBefore = log.Lines().size();
        bot.BeforeFrame(*world);
        world->Frame(RunLoop::HeadlessFrameSeconds);
        for (Key& k : keys) {
            if (Input::RawKeyDown(k.code)) {
                ++k.presses;
                k.pressedAt = frame;
                k.logFrom = logBefore;
            }
            if (k.pressedAt < 0) continue;
            const std::string player = k.player;
            if (LoggedSince(log, k.logFrom, player + "Serve()") ||
                LoggedSince(log, k.logFrom, player + "Jump()")) {
                ++k.answered;
                k.pressedAt = -1;
            } else if (frame - k.pressedAt > 3) {
                k.pressedAt = -1;
            }
        }
    }
    for (const Key& k : keys) {
        SCOPED_TRACE(int(k.code));
        EXPECT_GT(k.answered, 0) << "the key played for " << k.player << " through the input";
    }
    EXPECT_EQ(bot.stats().keyTaps, keys[0].presses + keys[1].presses + keys[2].presses)
        << "every key tap of the bot reached the input, and nothing else pressed those keys";
    EXPECT_GT(bot.stats().serves + bot.stats().smashJumps + bot.stats().reachJumps, bot.stats().keyTaps)
        << "most taps are still touches";
}

namespace {
// A screen or pop-up that the bot now and then leaves or closes with the back key.
struct BackKeyCase {
    const char* what;
    const char* scene;
    std::function<bool(World&)> up;     // the screen or pop-up is showing
    std::function<void(World&)> again;  // brings it back once the bot has left it by its button
    std::function<bool(World&)> closed; // what the back key should have brought
};

bool On(World& w, const char* scene) { return w.activeSceneName() == scene; }

// Taps a button as a person would, for the test's own part (opening a panel, pausing).
void TapButton(World& w, const char* name) {
    if (auto at = BotHand::TapPoint(w.Find(name))) Input::Tap(*at);
}

BackKeyCase LeftForHome(const char* what, const char* scene) {
    return {what, scene, [scene](World& w) { return On(w, scene); },
            [scene](World& w) {
                if (On(w, "splash") || On(w, "game_pell") || On(w, "2players")) w.LoadSceneNow(scene);
            },
            [](World& w) { return On(w, "splash"); }};
}
} // namespace

TEST_F(BotKeysTest, TheBackKeyLeavesEachScreenAndClosesWhatIsOpen) {
    const BackKeyCase cases[] = {
        LeftForHome("the leaderboard", "leaderboard"),
        LeftForHome("the boss screen", "boss_challenge"),
        LeftForHome("the new-record screen", "winner"),
        LeftForHome("the match's winner screen", "winner2"),
        {"the gear screen", "goodies",
         [](World& w) { return On(w, "goodies") && !w.Find(ObjectNames::OkButton); },
         [](World& w) {
             if (!On(w, "goodies") && !On(w, "splash")) w.LoadSceneNow("goodies");
         },
         [](World& w) { return On(w, "splash"); }},
        {"a mission on the gear screen", "goodies",
         [](World& w) { return w.Find(ObjectNames::OkButton) != nullptr; },
         [](World& w) {
             if (!On(w, "goodies")) w.LoadSceneNow("goodies");
         },
         [](World& w) { return On(w, "goodies") && !w.Find(ObjectNames::OkButton); }},
        {"the settings panel", "splash",
         [](World& w) { return w.Find(ObjectNames::SettingsPanel) != nullptr; },
         [](World& w) {
             if (!On(w, "splash"))
                 w.LoadSceneNow("splash");
             else if (!w.Find(ObjectNames::SettingsPanel))
                 TapButton(w, ObjectNames::SettingsButton);
         },
         [](World& w) { return On(w, "splash") && !w.Find(ObjectNames::SettingsPanel); }},
        {"the pause menu", "game_pell", [](World& w) { return w.Find(ObjectNames::ResumeButton) != nullptr; },
         [](World& w) {
             if (!On(w, "game_pell"))
                 w.LoadSceneNow("game_pell");
             else
                 TapButton(w, ObjectNames::PauseButton);
         },
         [](World& w) { return On(w, "game_pell") && !w.Find(ObjectNames::ResumeButton); }},
    };
    for (const BackKeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        world.reset(); // a fresh game for each case
        StaticReset::ResetAll();
        world = std::make_unique<World>();
        SettingsStore::DeleteAll();
        RegisterScenes();
        Random::InitState(7);
        Application::ClearQuit();
        ASSERT_TRUE(world->LoadSceneNow(c.scene));
        Bot bot(4);
        double pressedAt = -1, closedAt = -1, lastAgain = -10;
        double t = 0;
        for (; t < 400 && closedAt < 0; t += RunLoop::HeadlessFrameSeconds) {
            const bool wasUp = c.up(*world);
            bot.BeforeFrame(*world);
            world->Frame(RunLoop::HeadlessFrameSeconds);
            if (pressedAt < 0 && wasUp && Input::RawKeyDown(KeyCode::Escape)) pressedAt = t;
            if (pressedAt >= 0) {
                if (c.closed(*world))
                    closedAt = t;
                else if (t - pressedAt > 3)
                    break;
            } else if (!wasUp && !c.up(*world) && t - lastAgain > 1.5) {
                // Left by its button, and the bot has seen where to: the next visit goes by the key.
                c.again(*world);
                lastAgain = t;
            }
        }
        EXPECT_GE(pressedAt, 0) << "the back key was pressed there within " << t << " s";
        EXPECT_GE(closedAt, 0) << "and did what the screen's own button does";
        EXPECT_FALSE(Application::quitRequested()) << "the back key never quits from a panel or pop-up";
        EXPECT_GT(bot.keys(), 0);
    }
}

TEST_F(BotKeysTest, PlayAgainGoesBySpaceAndByEnterInTurn) {
    ASSERT_TRUE(world->LoadSceneNow("winner"));
    Bot bot(6);
    struct Key {
        KeyCode code;
        double pressedAt = -1;
        bool playedAgain = false; // the game started after the press
    };
    Key keys[] = {{KeyCode::Space}, {KeyCode::Return}};
    int touchesOnPlayAgain = 0;
    bool wasOn = true;
    for (double t = 0; t < 200 && !(keys[0].playedAgain && keys[1].playedAgain);
         t += RunLoop::HeadlessFrameSeconds) {
        const bool up = world->Find(ObjectNames::PlayAgainButton) != nullptr;
        const int tapsBefore = bot.stats().buttonTaps, keysBefore = bot.stats().keyPresses;
        bot.BeforeFrame(*world);
        touchesOnPlayAgain += bot.stats().buttonTaps > tapsBefore && bot.stats().keyPresses == keysBefore &&
                              bot.stats().lastButton == ObjectNames::PlayAgainButton;
        world->Frame(RunLoop::HeadlessFrameSeconds);
        for (Key& k : keys)
            if (up && Input::RawKeyDown(k.code)) k.pressedAt = t;
        const bool on = world->activeSceneName() == "winner";
        if (!on && !wasOn) {
            for (Key& k : keys)
                if (k.pressedAt >= 0 && t - k.pressedAt < 3 && world->activeSceneName() == "game_pell")
                    k.playedAgain = true;
            world->LoadSceneNow("winner"); // the next time round, once the bot has seen the game
        }
        wasOn = on;
    }
    EXPECT_TRUE(keys[0].playedAgain) << "Space pressed Play again";
    EXPECT_TRUE(keys[1].playedAgain) << "Enter pressed Play again";
    EXPECT_GT(touchesOnPlayAgain, 0) << "and it is still tapped too";
}

TEST_F(BotKeysTest, TheSummaryCountsEachPressOfTheBotsKeysOnceAndEndsWithThem) {
    RunSummary summary;
    for (KeyCode key : {KeyCode::Escape, KeyCode::Return, KeyCode::Space, KeyCode::LeftShift,
                        KeyCode::RightShift, KeyCode::Tab, KeyCode::A}) {
        Input::KeyDown(key);
        Input::KeyUp(key);
        for (int frame = 0; frame < 3; ++frame) { // down in one frame, up in the next: one press
            world->Frame(RunLoop::HeadlessFrameSeconds);
            summary.CountKeys();
        }
    }
    EXPECT_EQ(summary.keys, 5) << "Tab, which only moves the focus, and other keys are not counted";
    const std::string line = summary.Format();
    EXPECT_EQ(line.substr(line.rfind(' ')), " keys=5") << line;
}
