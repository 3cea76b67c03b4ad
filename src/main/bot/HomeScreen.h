#pragma once
#include "main/bot/BotKeys.h"
#include "main/bot/BotScreen.h"
#include "main/bot/BotSight.h"
#include "main/bot/KeyTurn.h"

// The home screen (and any other screen whose way on is a play button): the bot closes the new-avatar
// pop-up with its OK, takes the boss button when it is open, now and then has a look at the settings
// panel, the leaderboard or its gear, and plays. Every other start from home, from the second on, goes by
// the keyboard: Tab until the focus is on the play button, then Enter. The panel and the pop-up are closed
// by the back key every other time.
class HomeScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;

    // After this many more game overs, the bot has a look at the settings panel, and at its gear.
    static constexpr int SettingsEveryNthGame = 6;
    static constexpr int GoodiesEveryNthGame = 8;
    static constexpr int KeyboardEveryNthHomeStart = 2;

  private:
    // Opened, the panel is read and closed again; the answers in it stay as they are.
    bool VisitSettingsNowAndThen(BotContext& bot);
    // Opens the screen behind `button` when `gamesAtVisit` is `every` game overs old.
    static bool VisitNowAndThen(BotContext& bot, const char* button, int& gamesAtVisit, int every);
    void PressPlay(BotContext& bot);

    int _gamesAtSettingsVisit = 0; // game overs seen when the bot last opened the panel
    int _gamesAtLeaderboardVisit = 0;
    int _gamesAtGoodiesVisit = 0;
    int _homeStarts = 0; // presses of the home screen's play button
    BotKeys _keys;
    KeyTurn _closeSettings;
    KeyTurn _closePopUp;
    BotSight::Kept _play;
};
