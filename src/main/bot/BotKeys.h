#pragma once

class GameObject;

// Presses a control as a person without a mouse does: Tab until the focus is on it, then Enter, one key
// at a time at a person's pace. Through the input only, as every press of the bot.
class BotKeys {
  public:
    enum class Result {
        Steering,    // a key is on its way, or the next one soon
        Pressed,     // Enter went to the control
        CannotReach, // the focus cannot get there (covered, not a control): tap it instead
    };

    // Call once a frame while the control is to be pressed; `now` is a person's clock (unscaled seconds).
    Result Press(const GameObject* control, double now);
    void Reset();

    static constexpr double SecondsPerKey = 0.3;

  private:
    const GameObject* _target = nullptr;
    double _nextKeyAt = 0;
    int _tabs = 0;
};
