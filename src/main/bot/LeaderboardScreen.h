#pragma once
#include "main/bot/BotScreen.h"
#include "main/bot/KeyTurn.h"
#include "main/bot/OnScene.h"

// The leaderboard, opened from home now and then: the bot chooses today and this week in turn, reading
// each list (the scope buttons stay unusable while one loads), and goes back: every other visit by the
// back key.
class LeaderboardScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;

  private:
    double _since = -1; // when the bot arrived on the visit it is browsing
    int _scopesLookedAt = 0;
    KeyTurn _back;
    OnScene _onScene;
};
