#pragma once
#include "engine/math/Vector2.h"

#include <cstdint>

union SDL_Event;

// Game controllers through SDL's game controller API, plugged in and out at any time. Each pad takes the
// lowest free slot when it arrives (slot 0 is "pad 1"). Buttons become the input a person has at hand:
// south (A, Cross) is a tap, as Space is, or presses the focused control while the UI shows a focus;
// east (B, Circle) and back are the back key; start is the pause key; the d-pad is the arrow keys.
class Gamepads {
  public:
    static constexpr int MaxPads = 4;
    // Pad taps use fingers of their own: FirstFingerId + slot.
    static constexpr int FirstFingerId = 20;

    // Starts SDL's game controller subsystem and opens the pads already plugged in. False, with a
    // warning logged, when the subsystem cannot start (the game plays on without pads).
    static bool Open();
    // Closes every pad (their held buttons are released) and the subsystem.
    static void Close();
    // Takes a controller event (added, removed, button); false for every other event.
    static bool HandleEvent(const SDL_Event& event);

    static int count();
    static bool HasSlot(int slot);

    // Where a pad's south button taps. Unset: the middle of the lower half for every pad. The game sets
    // it where two players share the screen, so that the second pad taps for the second player.
    using TapPosition = Vector2 (*)(int slot);
    static void SetTapPosition(TapPosition where);
    static Vector2 TapPositionFor(int slot);
};
