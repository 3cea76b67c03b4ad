/*
 * Turns SDL controller events into the finger and key events that Input queues. Open starts the
 * subsystem and attaches the pads already present; from then on HandleEvent attaches pads,
 * detaches them or passes their buttons to Press, which tracks what each pad holds in one shared
 * array of slots. The slot index decides which finger a pad taps with, so it stays fixed while the
 * pad is connected. Events that arrive before Open or after Close find no pad and change nothing.
 */
#include "engine/input/Gamepads.h"

#include "engine/input/Input.h"
#include "engine/system/Log.h"

#include <SDL.h>

#include <array>

namespace {
struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instance = -1;
    uint32_t held = 0;         // SDL controller buttons down, one bit each
    bool southPressed = false; // the south button went down as Return (a focus was shown), not as a tap
};

struct State {
    std::array<Pad, Gamepads::MaxPads> pads{};
    bool open = false;
    Gamepads::TapPosition tapPosition = nullptr;
};
State g;

// None means that the button has no key, and Press then drops it. The south button would give None
// too, but Press deals with it before asking.
KeyCode KeyFor(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
        return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_START:
        return KeyCode::Pause;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return KeyCode::DownArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return KeyCode::RightArrow;
    default:
        return KeyCode::None;
    }
}

// Looks only at slots with an open controller, so the default id of an empty slot never matches.
// The slot number is written only when a pad is found.
Pad* Find(SDL_JoystickID instance, int* slot = nullptr) {
    for (int i = 0; i < Gamepads::MaxPads; ++i)
        if (g.pads[size_t(i)].controller && g.pads[size_t(i)].instance == instance) {
            if (slot) *slot = i;
            return &g.pads[size_t(i)];
        }
    return nullptr;
}

void Press(Pad& pad, int slot, int button, bool down) {
    // The held mask has 32 bits, so a number outside 0..31 has no bit to shift to.
    if (button < 0 || button >= 32) return;
    uint32_t bit = 1u << button;
    // A repeat of the state already recorded stops here, which keeps the flip below right: a
    // second press of button 0 would otherwise clear bit 0.
    if (down == bool(pad.held & bit)) return;
    pad.held ^= bit;
    if (button == SDL_CONTROLLER_BUTTON_A) {
        if (down) {
            // Decided once at the press and kept for the release: if the focus vanishes in
            // between, Return still gets its KeyUp, and no finger is lifted that never landed.
            pad.southPressed = Input::focusShown();
            if (pad.southPressed)
                Input::KeyDown(KeyCode::Return);
            else
                Input::FingerDown(Gamepads::FirstFingerId + slot, Gamepads::TapPositionFor(slot));
        } else if (pad.southPressed) {
            Input::KeyUp(KeyCode::Return);
        } else {
            Input::FingerUp(Gamepads::FirstFingerId + slot, Gamepads::TapPositionFor(slot));
        }
        return;
    }
    KeyCode key = KeyFor(button);
    if (key == KeyCode::None) return;
    if (down)
        Input::KeyDown(key);
    else
        Input::KeyUp(key);
}

void Attach(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (Find(instance)) return; // already open (the pads present at start are announced again)
    for (int i = 0; i < Gamepads::MaxPads; ++i) {
        Pad& pad = g.pads[size_t(i)];
        if (pad.controller) continue;
        pad = {};
        pad.controller = SDL_GameControllerOpen(deviceIndex);
        // After a failed open the controller is still null, so the slot stays free for the next
        // pad.
        if (!pad.controller) {
            Log::Warning(std::string("Could not open a game controller: ") + SDL_GetError());
            return;
        }
        // Button and removal events name the pad by this id, not by the device index, which can
        // shift as devices come and go.
        pad.instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller));
        const char* name = SDL_GameControllerName(pad.controller);
        Log::Message("Game controller " + std::to_string(i + 1) + ": " + (name ? name : "unnamed"));
        return;
    }
    Log::Warning("Game controller ignored: " + std::to_string(Gamepads::MaxPads) + " are in use");
}

void Detach(int slot) {
    Pad& pad = g.pads[size_t(slot)];
    // Whatever the pad held lets go, so no key stays down and no finger stays on the screen.
    for (int b = 0; b < 32; ++b)
        if (pad.held & (1u << b)) {
            // A tap in progress is cancelled rather than lifted, so that unplugging a pad does not
            // complete it.
            if (b == SDL_CONTROLLER_BUTTON_A && !pad.southPressed)
                Input::FingerCancel(Gamepads::FirstFingerId + slot);
            else
                Press(pad, slot, b, false);
        }
    SDL_GameControllerClose(pad.controller);
    Log::Message("Game controller " + std::to_string(slot + 1) + " removed");
    pad = {};
}
} // namespace

bool Gamepads::Open() {
    if (g.open) return true;
    // On failure the open flag stays false, so a later call tries again.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("No game controllers: ") + SDL_GetError());
        return false;
    }
    g.open = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        Attach(i);
    return true;
}

void Gamepads::Close() {
    if (!g.open) return;
    // The pads are closed first, while the subsystem that owns their devices is still running.
    for (int i = 0; i < MaxPads; ++i)
        if (g.pads[size_t(i)].controller) Detach(i);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    g.open = false;
}

bool Gamepads::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // SDL gives a device index for an added pad but an instance id for a removed one, hence
        // the different lookups.
        if (g.open) Attach(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
        int slot = -1;
        if (Find(e.cdevice.which, &slot)) Detach(slot);
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        int slot = -1;
        if (Pad* pad = Find(e.cbutton.which, &slot))
            Press(*pad, slot, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    }
    default:
        return false;
    }
}

int Gamepads::count() {
    int n = 0;
    for (const Pad& p : g.pads)
        n += p.controller != nullptr;
    return n;
}

bool Gamepads::HasSlot(int slot) {
    return slot >= 0 && slot < MaxPads && g.pads[size_t(slot)].controller != nullptr;
}

void Gamepads::SetTapPosition(TapPosition where) { g.tapPosition = where; }

Vector2 Gamepads::TapPositionFor(int slot) {
    return g.tapPosition ? g.tapPosition(slot) : Input::SpaceTapPosition();
}
