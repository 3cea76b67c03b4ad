/*
 * Checks that game controllers reach the game as touches and keys. SDL_JoystickUpdate turns a
 * button set on a virtual pad into an SDL event, Window::PollEvents passes it on, and the next
 * Frames() makes it visible through Input; hence the pattern of Button, Frames and then the
 * checks. A pad has two numbers, its index in the fixture's list and its slot in Gamepads, and
 * these can differ once a pad has been unplugged.
 */
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// Pads are SDL's virtual joysticks of the game-controller kind, plugged into a real (dummy-driver) window,
// so their buttons take the window's own event path.
class GamepadTest : public TestWorld {
  protected:
    void SetUp() override {
        // The dummy video driver never gives the window the keyboard focus, without which SDL holds pads
        // back.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        window = Window::Create("pads", 108, 192);
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        // From last to first, so the remaining indices stay valid, and before the window is reset,
        // because Unplug polls it.
        while (!pads.empty())
            Unplug(int(pads.size()) - 1);
        window.reset();
        // The callback is static and would otherwise stay in force for the next test.
        Gamepads::SetTapPosition(nullptr);
    }

    // Returns the index in pads, which is not SDL's device index. The joystick is opened because
    // virtual buttons are set through an open handle, and the poll lets the window see the new
    // device before the test goes on.
    int Plug() {
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* j = SDL_JoystickOpen(index);
        EXPECT_TRUE(j) << SDL_GetError();
        pads.push_back({j, SDL_JoystickInstanceID(j)});
        Poll();
        return int(pads.size()) - 1;
    }
    // The id is read before the entry goes, and the device is looked up by it, since SDL's device
    // indices shift as devices come and go. Erasing moves later pads down by one, so indices a
    // test holds for them no longer fit.
    void Unplug(int pad) {
        SDL_JoystickID id = pads[size_t(pad)].id;
        SDL_JoystickClose(pads[size_t(pad)].joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        pads.erase(pads.begin() + pad);
        Poll();
    }
    void Button(int pad, SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(pads[size_t(pad)].joystick, b, down ? 1 : 0);
        Poll();
    }
    void Poll() {
        SDL_JoystickUpdate();
        window->PollEvents(*world);
    }
    // Null when no touch has this id. The pointer leads into Input's own list, so the tests fetch
    // it again after each frame instead of keeping it.
    const Touch* Finger(int id) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }

    // The handle is opened in Plug and closed in Unplug; the id still finds the device after the
    // handle is closed.
    struct Pad {
        SDL_Joystick* joystick;
        SDL_JoystickID id;
    };
    std::unique_ptr<Window> window;
    std::vector<Pad> pads;
};

TEST_F(GamepadTest, SouthTapsTheLowerHalfAsSpaceDoesAndLiftsWithTheButton) {
    int pad = Plug();
    ASSERT_EQ(Gamepads::count(), 1);
    Button(pad, SDL_CONTROLLER_BUTTON_A, true);
    Frames(1);
    const Touch* t = Finger(Gamepads::FirstFingerId);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->phase, TouchPhase::Began);
    EXPECT_EQ(t->position, Input::SpaceTapPosition());
    Frames(1);
    ASSERT_TRUE(Finger(Gamepads::FirstFingerId));
    EXPECT_EQ(Finger(Gamepads::FirstFingerId)->phase, TouchPhase::Stationary); // held: not a second tap
    Button(pad, SDL_CONTROLLER_BUTTON_A, false);
    Frames(1);
    ASSERT_TRUE(Finger(Gamepads::FirstFingerId));
    EXPECT_EQ(Finger(Gamepads::FirstFingerId)->phase, TouchPhase::Ended);
}

TEST_F(GamepadTest, OtherButtonsAreTheKeysAPersonHasAtHand) {
    struct Case {
        SDL_GameControllerButton button;
        KeyCode key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_B, KeyCode::Escape},
        {SDL_CONTROLLER_BUTTON_BACK, KeyCode::Escape},
        {SDL_CONTROLLER_BUTTON_START, KeyCode::Pause},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::DownArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::RightArrow},
    };
    int pad = Plug();
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(c.button));
        // Each button is released before the next case, so B and BACK both give a fresh press of
        // Escape.
        Button(pad, c.button, true);
        Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        EXPECT_EQ(Input::touchCount(), 0);
        Button(pad, c.button, false);
        Frames(1);
        EXPECT_TRUE(Input::GetKeyUp(c.key));
    }
}

TEST_F(GamepadTest, EachPadTapsWhereTheGameSaysItsPlayerTaps) {
    Gamepads::SetTapPosition([](int slot) { return Vector2{100.0f, slot == 1 ? 1500.0f : 300.0f}; });
    int one = Plug(), two = Plug();
    ASSERT_EQ(Gamepads::count(), 2);
    // Pressed in the reverse of the order they were plugged in: the finger id follows the pad's
    // slot, not the order of presses.
    Button(two, SDL_CONTROLLER_BUTTON_A, true);
    Button(one, SDL_CONTROLLER_BUTTON_A, true);
    Frames(1);
    ASSERT_TRUE(Finger(Gamepads::FirstFingerId));
    ASSERT_TRUE(Finger(Gamepads::FirstFingerId + 1));
    EXPECT_EQ(Finger(Gamepads::FirstFingerId)->position, Vector2(100, 300));
    EXPECT_EQ(Finger(Gamepads::FirstFingerId + 1)->position, Vector2(100, 1500));
}

TEST_F(GamepadTest, UnpluggingLetsGoOfWhatThePadHeldAndTheNextPadTakesTheFreeSlot) {
    int one = Plug();
    Plug();
    Button(one, SDL_CONTROLLER_BUTTON_A, true);
    Button(one, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Frames(1);
    // The second pad moves to index 0 of pads but keeps slot 1 in Gamepads, so slot 0 is free.
    Unplug(one);
    EXPECT_EQ(Gamepads::count(), 1);
    EXPECT_FALSE(Gamepads::HasSlot(0));
    // The slot is gone at once, but the lifted finger and the released key show up in Input with
    // the next frame.
    Frames(1);
    ASSERT_TRUE(Finger(Gamepads::FirstFingerId));
    TouchPhase lifted = Finger(Gamepads::FirstFingerId)->phase;
    EXPECT_TRUE(lifted == TouchPhase::Ended || lifted == TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));

    // This returns 1, the index in pads, while the slot taken is 0; the finger below is therefore
    // the first one again.
    int again = Plug();
    EXPECT_TRUE(Gamepads::HasSlot(0)); // pad 1 again, not pad 3
    Button(again, SDL_CONTROLLER_BUTTON_A, true);
    // The new press begins in the first frame and is held in the second, so nothing is left over
    // from the pad that went.
    Frames(2);
    ASSERT_TRUE(Finger(Gamepads::FirstFingerId));
    EXPECT_EQ(Finger(Gamepads::FirstFingerId)->phase, TouchPhase::Stationary);
}

TEST_F(GamepadTest, SouthPressesTheFocusWhileTheUiShowsOne) {
    int pad = Plug();
    Input::SetFocusShown(true);
    Button(pad, SDL_CONTROLLER_BUTTON_A, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_EQ(Input::touchCount(), 0);
    // Released as it was pressed, even though the focus went away in between.
    Input::SetFocusShown(false);
    Button(pad, SDL_CONTROLLER_BUTTON_A, false);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(GamepadTest, WithoutGameInputThePadsAndKeysStayOutButF11StillSwitches) {
    int pad = Plug();
    window->SetGameInput(false);
    std::vector<bool> switched;
    window->onFullscreenToggled = [&](bool on) { switched.push_back(on); };
    Button(pad, SDL_CONTROLLER_BUTTON_A, true);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    // SDL copies the event into its queue, so the same variable can be refilled for F11.
    SDL_PushEvent(&key);
    key.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&key);
    Poll();
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(window->fullscreen());
    EXPECT_EQ(switched, std::vector<bool>{true});
    // The variable still holds the F11 press, so this one switches back to a window.
    SDL_PushEvent(&key);
    Poll();
    EXPECT_FALSE(window->fullscreen());
    EXPECT_EQ(switched, (std::vector<bool>{true, false}));
}
} // namespace
