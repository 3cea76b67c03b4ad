#pragma once
#include "engine/math/Vector2.h"

#include <optional>
#include <random>
#include <string>
#include <string_view>

class BotKeys;
class GameObject;
enum class KeyCode;

// The bot's hand on the buttons: a person reads a button before tapping it, taps somewhere on it, and then
// rests a moment before tapping again if the screen is still there. One hand per way of playing (the menus,
// what comes over a rally), each with its own pace; callers ask `Resting` before they look for a button.
class BotHand {
  public:
    enum class Press {
        Unavailable, // not on the screen, switched off or not interactable
        Reading,     // seen, and read before it is tapped (or the keys are on their way to it)
        Tapped,      // tapped (or pressed with the keys) this frame
    };
    struct Pace {
        double restSeconds;     // after a tap
        float jitterX, jitterY; // how far from a button's middle a tap may land, in pixels
        // A pop-up's button is read while the pop-up slides in, before its middle is on the screen.
        bool readsSlidingIn = false;
    };

    BotHand(std::mt19937& random, Pace pace) : _random(random), _pace(pace) {}

    // Where a control would be tapped: the middle of a usable button, or of a world button's box as the
    // main camera shows it; nothing when it is off, not interactable or (with `onScreen`) off the screen.
    static std::optional<Vector2> TapPoint(const GameObject* control, bool onScreen = true);

    // Reads `what` for a while (`readFrom` to `readTo` seconds, drawn when it is first seen), then taps it at
    // `at`. `now` is a person's clock (unscaled seconds).
    Press TapAt(std::string_view what, Vector2 at, double now, double readFrom, double readTo);
    // The same for a control, found unusable when it has no tap point. With `keys`, it is pressed by the
    // keyboard when the focus can reach it.
    Press TapControl(const char* name, const GameObject* control, double now, double readFrom, double readTo,
                     BotKeys* keys = nullptr);

    // The same, pressing `key` instead of the tap (the back key, or Space or Enter on "Play again") when the
    // keyboard's focus could reach the control; a control the focus cannot reach is tapped.
    Press KeyControl(const char* name, const GameObject* control, KeyCode key, double now, double readFrom,
                     double readTo);

    bool Resting(double now) const { return now < _restUntil; }
    // A new screen: what was being read is gone.
    void Forget() { _reading.clear(); }

    int taps() const { return _taps; }
    int keyPresses() const { return _keyPresses; }
    const std::string& lastTapped() const { return _lastTapped; }

  private:
    // Whether the reading of `what` is over.
    bool Read(std::string_view what, double now, double readFrom, double readTo);
    void Tapped(std::string_view what, double now);
    void TapNow(std::string_view what, Vector2 at, double now);
    // How far from the middle this tap lands.
    Vector2 Aim();

    std::mt19937& _random;
    Pace _pace;
    std::string _reading; // what the bot is looking at, to tap after reading it
    double _tapAt = -1;
    double _restUntil = 0;
    int _taps = 0;
    int _keyPresses = 0;
    std::string _lastTapped;
};
