#pragma once
#include "main/bot/BotScreen.h"
#include "main/bot/KeyTurn.h"
#include "main/bot/OnScene.h"

// The boss challenge. A person goes to the boss screen whenever its button is open (on the home screen,
// and on the game-over panel once it is up), and there claims a reward, starts an open fight, or reads the
// screen a while and goes home (every other time by the back key).
class BossScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;
    // The boss button of the screen the bot is on, whenever it is open: whether it is being taken.
    static bool TakeButton(BotContext& bot);

    // How long the bot reads the boss screen before going home when there is nothing to tap there.
    static constexpr double ReadSeconds = 4;

  private:
    KeyTurn _back;
    OnScene _onScene;
};
