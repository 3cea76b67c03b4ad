#pragma once
#include "engine/input/InputEvent.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <vector>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame. Positions are screen pixels, origin bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // movement since the previous frame
    float deltaTime = 0;   // real time since the previous frame's input step
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode {
    None,
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Pause, // a pad's start button
    LeftShift,
    RightShift,
    Count
};

// The frame's touches and keys. Whoever produces input (the window, the headless bot, a test) feeds
// raw events at any time; the frame's input step applies them in order, so a finger that goes down
// and up between two frames is seen as Began in one frame and Ended in the next, never lost.
// The state advances once per frame, in the input step (feeding adds the InputSystem to the current
// world) or at the first query of the frame, whichever comes first.
class Input {
  public:
    static int touchCount();
    static Touch GetTouch(int index); // a default Touch when the index is out of range
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }

    static bool GetKeyDown(KeyCode key); // went down this frame
    static bool GetKey(KeyCode key);     // held
    static bool GetKeyUp(KeyCode key);   // went up this frame

    // The mouse's left button is finger 0; these read that finger.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    // Feeding. Positions in screen pixels, origin bottom left.
    static void FingerDown(int fingerId, Vector2 position);
    static void FingerMove(int fingerId, Vector2 position);
    static void FingerUp(int fingerId, Vector2 position);
    static void FingerCancel(int fingerId);
    // Space and Left Shift also tap with finger `SpaceFingerId` at SpaceTapPosition() (player one's
    // keys); Right Shift with `PlayerTwoKeyFingerId` at PlayerTwoKeyTapPosition() (player two's).
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // A finger down now and up one frame later.
    static void Tap(Vector2 position, int fingerId = 0);
    static void SetMousePosition(Vector2 position);

    static constexpr int MouseFingerId = 0;
    static constexpr int SpaceFingerId = 9;
    static constexpr int PlayerTwoKeyFingerId = 8;
    // The middle of the lower half of the screen.
    static Vector2 SpaceTapPosition();
    // The middle of the upper half while the screen is split between two players, else SpaceTapPosition().
    static Vector2 PlayerTwoKeyTapPosition();
    // Set while two players share the screen, player two's half the upper one.
    static void SetSplitScreen(bool split);
    static bool splitScreen();

    // While captured (by something over the whole game, such as an ad), the game sees no touches, keys
    // or mouse buttons; the capturer reads them with RawTouches and RawKeyDown.
    static void SetCaptured(bool captured);
    static bool captured();
    static const std::vector<Touch>& RawTouches();
    static bool RawKeyDown(KeyCode key);

    // The frame's input step; further calls in the same frame do nothing.
    static void Update();
    // Forgets every finger, key and pending event (scene tests, focus loss).
    static void Clear();
    static bool HasPendingEvents();

    // A recording hears every event as it is queued (Space's tap as its own finger events) and what
    // the window reports with Report; a replay queues them again with Feed. Empty: nobody listens.
    static void SetObserver(std::function<void(const InputEvent&)> observer);
    static void Report(const InputEvent& event);
    static void Feed(const InputEvent& event);

    // Set while the UI shows a keyboard or pad focus on a control: a pad's south button then presses
    // the focused control instead of tapping the screen.
    static void SetFocusShown(bool shown);
    static bool focusShown();
};
