#pragma once
#include "main/bot/BotScreen.h"
#include "main/bot/BotSight.h"

// The revive pop-up over a lost game: the bot takes the offer whenever there is one (the offer's own rules
// decide when), and then watches the video.
class ReviveScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;
    int taken() const { return _taken; }

  private:
    int _taken = 0;
    BotSight::Kept _button;
};
