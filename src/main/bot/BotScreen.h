#pragma once

struct BotContext;

// What the bot does on one screen, as a person would; it keeps what it remembers of that screen. The bot
// asks its screens in a fixed order, and the first that is up plays the frame.
class BotScreen {
  public:
    virtual ~BotScreen() = default;
    // Whether this screen is up; then it has played the frame and nothing after it plays.
    virtual bool Play(BotContext& bot) = 0;
};
