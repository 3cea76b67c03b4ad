#pragma once
#include "main/bot/BotScreen.h"
#include "main/bot/OnScene.h"

// The prize machine after a goodies offer: the bot presses its big button.
class GoodiesMachineScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;

  private:
    OnScene _onScene;
};
