// The desktop's window: fullscreen from the flag or the stored choice, F11, and where pads tap.
#include "main/DesktopWindow.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/store/SettingsStore.h"
#include "main/ReplaySession.h"
#include "rally/Player.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
class DesktopWindowTest : public TestWorld {
  protected:
    // The tap position is set for the whole process, so it is cleared here lest a later test tap
    // by this one's rule.
    ~DesktopWindowTest() override { Gamepads::SetTapPosition(nullptr); }

    // An ASSERT can't be used in a function that returns a value, so a failed window comes back as
    // null and each test asserts on it.
    std::unique_ptr<Window> Open(const Options& o) {
        auto w = Window::Create("desktop", 108, 192);
        EXPECT_TRUE(w);
        if (w) DesktopWindow::SetUp(*w, o, session);
        return w;
    }
    // The key goes through SDL's event queue, so PollEvents handles it as it would a real press.
    void F11(Window& w) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&key);
        w.PollEvents(*world);
    }

    TempDataDir data;
    ReplaySession session;
};

TEST_F(DesktopWindowTest, F11IsRememberedForTheNextRun) {
    Options o;
    {
        auto w = Open(o);
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->fullscreen());
        EXPECT_FALSE(SettingsStore::HasKey(DesktopWindow::FullscreenKey)); // nothing stored until F11
        F11(*w);
        EXPECT_TRUE(w->fullscreen());
        EXPECT_EQ(SettingsStore::GetInt(DesktopWindow::FullscreenKey), 1);
    }
    // The first window is gone by now, and reopening the store makes the choice come from the
    // directory instead of from memory.
    SettingsStore::Close();
    SettingsStore::Open(data.path); // the next run
    auto w = Open(o);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->fullscreen());
    F11(*w);
    EXPECT_FALSE(w->fullscreen());
    EXPECT_EQ(SettingsStore::GetInt(DesktopWindow::FullscreenKey), 0);
}

TEST_F(DesktopWindowTest, TheFullscreenFlagStartsFullscreenWithoutChangingTheStoredChoice) {
    Options o;
    o.fullscreen = true;
    auto w = Open(o);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->fullscreen());
    // The flag counts for this run only: had it been stored, a later run without it would start
    // fullscreen too.
    EXPECT_FALSE(SettingsStore::HasKey(DesktopWindow::FullscreenKey));
}

TEST_F(DesktopWindowTest, InAMatchTheSecondPadTapsForPlayerTwo) {
    Screen::SetSize(1080, 1920);
    auto w = Open(Options{});
    ASSERT_TRUE(w);
    Player::IsSinglePlayer = true;
    // Outside a match the second pad taps where the space key does.
    EXPECT_EQ(Gamepads::TapPositionFor(1), Input::SpaceTapPosition());
    Player::IsSinglePlayer = false;
    // y grows upwards: the halves' middles are at 1920 / 4 = 480 and 3 * 480 = 1440, and x is 1080
    // / 2 = 540.
    EXPECT_EQ(Gamepads::TapPositionFor(0), Vector2(540, 480));  // player one's lower half
    EXPECT_EQ(Gamepads::TapPositionFor(1), Vector2(540, 1440)); // player two's upper half
}
} // namespace
