#pragma once

#include <cstdint>

class GameObject;
class Selectable;
enum class KeyCode;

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

    // The control the keyboard's focus can reach for `control` (itself, or the tap proxy of a world
    // button), or null: covered, off, or not a control. The back key and the play-again keys press only
    // such a control.
    static Selectable* Reachable(const GameObject* control);
    // A key down now and up a frame later.
    static void PressKey(KeyCode key);

  private:
    uint64_t _target = 0; // the control's serial
    double _nextKeyAt = 0;
    int _tabs = 0;
};
