#pragma once
#include "main/bot/BotScreen.h"
#include "main/bot/BotSight.h"

// The question about data collection before the first game: a person agrees.
class ConsentScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;

  private:
    BotSight::Kept _yes;
};
