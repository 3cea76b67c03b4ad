// The window under SDL's dummy video driver: events pushed into SDL's queue as the desktop would send them.
#include "engine/render/Window.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "support/TestWorld.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {
// Both handlers write through journal without a check, so a test has to set it before the first
// event is polled.
class AppEvents : public Behaviour {
    SMASHWALL_COMPONENT(AppEvents)
  public:
    std::vector<std::string>* journal = nullptr;
    void OnApplicationFocus(bool f) override { journal->push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { journal->push_back(p ? "pause" : "resume"); }
};

class WindowTest : public TestWorld {
  protected:
    // GTEST_SKIP leaves SetUp early and the test body is not run, so the bodies may use window, w
    // and h unchecked. The window is looked up by id 1, the first id SDL hands out once its video
    // subsystem has started.
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        window = Window::Create("test", 1080, 1920);
        if (!window) GTEST_SKIP() << "no video driver for a window";
        SDL_GetWindowSize(SDL_GetWindowFromID(1), &w, &h);
        // Creating the window may queue events of its own; dropping them leaves each test with
        // only what it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { window.reset(); }
    static void PushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // motion and button are members of one union with different layouts, so the coordinates
        // must go in through the member that matches the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    std::unique_ptr<Window> window;
    int w = 0, h = 0;
};
} // namespace

TEST_F(WindowTest, WindowIsPortraitAndDrawsAtTheSizeItShows) {
    EXPECT_GT(h, w);
    EXPECT_NEAR(float(w) / float(h), 1080.0f / 1920.0f, 0.01f);
    Letterbox shown = Letterbox::Fit(1080, 1920, w, h);
    EXPECT_EQ(window->renderer().width(), shown.w);
    EXPECT_EQ(window->renderer().height(), shown.h);
    // A resize shows the last picture scaled once; the next is drawn at the letterbox's size, never
    // above the game's own.
    struct Case {
        int windowW, windowH, drawnW, drawnH;
    };
    // 540x960 is exactly half the game's size. In 1000x480 the height decides: 480 * 1080 / 1920 =
    // 270 wide. 2000x4000 would allow a scale of 1.85, but drawing stops at 1080x1920.
    for (Case c : {Case{540, 960, 540, 960}, Case{1000, 480, 270, 480}, Case{2000, 4000, 1080, 1920}}) {
        SDL_SetWindowSize(SDL_GetWindowFromID(1), c.windowW, c.windowH);
        // The new window size is taken up by polling, so PollEvents runs before Present and the
        // renderer is measured after both.
        window->PollEvents(*world);
        window->Present();
        EXPECT_EQ(window->renderer().width(), c.drawnW) << c.windowW << "x" << c.windowH;
        EXPECT_EQ(window->renderer().height(), c.drawnH) << c.windowW << "x" << c.windowH;
    }
}

TEST_F(WindowTest, FocusAndMinimiseReachTheComponents) {
    std::vector<std::string> journal;
    world->CreateObject("app")->AddComponent<AppEvents>()->journal = &journal;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); // no change, no call
    // One call drains all five events, in the order they were pushed.
    EXPECT_TRUE(window->PollEvents(*world));
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(WindowTest, MouseIsFingerZeroInScreenPixels) {
    // SDL counts y from the top: a quarter down leaves three quarters below, and 1920 * 3 / 4 =
    // 1440.
    PushMouse(SDL_MOUSEBUTTONDOWN, w / 2, h / 4); // the upper half of the window
    window->PollEvents(*world);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    // One window pixel covers 1080 / w screen pixels; the tolerance is that step plus one for
    // rounding, as w / 2 is an integer division.
    EXPECT_NEAR(t.position.x, 540, 1080.0f / w + 1);
    EXPECT_NEAR(t.position.y, 1440, 1920.0f / h + 1); // origin at the bottom
    PushMouse(SDL_MOUSEMOTION, w / 2 + 10, h / 4);
    window->PollEvents(*world);
    // Each mouse event gets its own poll and frame, so each phase can be seen before the next
    // replaces it.
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_GT(Input::GetTouch(0).deltaPosition.x, 0);
    PushMouse(SDL_MOUSEBUTTONUP, w / 2 + 10, h / 4);
    window->PollEvents(*world);
    // The released finger can still be read in this frame, with the phase Ended.
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowTest, KeysAndClosing) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    EXPECT_TRUE(window->PollEvents(*world));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    SDL_Event q{};
    q.type = SDL_QUIT;
    SDL_PushEvent(&q);
    // The result tells the caller whether to go on: true after an ordinary key, false once
    // SDL_QUIT was in the queue.
    EXPECT_FALSE(window->PollEvents(*world));
}
