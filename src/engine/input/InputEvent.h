#pragma once
#include "engine/math/Vector2.h"

// One event as the input module queues it, or as the window reports a change of the application's state.
// What a recording keeps and a replay feeds back.
enum class InputEventKind {
    FingerDown,
    FingerMove,
    FingerUp,
    FingerCancel,
    KeyDown,
    KeyUp,
    MousePosition,
    Focus, // id 1: the window gained the focus, 0: lost it
    Pause, // id 1: minimised, 0: back
};

struct InputEvent {
    InputEventKind kind = InputEventKind::FingerDown;
    int id = 0; // the finger, the key (as its KeyCode's value) or the state
    Vector2 position;
};
