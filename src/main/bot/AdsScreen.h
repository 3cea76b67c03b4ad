#pragma once
#include "main/bot/BotScreen.h"

// A house ad over everything: the bot watches a video to its end and closes an interstitial as soon as it
// may be closed. It reads the ads' state as a person reads the screen.
class AdsScreen final : public BotScreen {
  public:
    bool Play(BotContext& bot) override;
    int closed() const { return _closed; }

  private:
    int _closed = 0;
};
