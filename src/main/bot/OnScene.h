#pragma once

struct BotContext;

// Whether the bot is on the scene of a name: compared once when the bot arrives on a scene, not each frame.
// One per place that asks, always with the same name.
class OnScene {
  public:
    bool operator()(const BotContext& bot, const char* name);

  private:
    unsigned long _arrival = ~0ul; // the arrival it was compared on
    bool _here = false;
};
