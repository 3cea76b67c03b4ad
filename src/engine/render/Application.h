#pragma once
#include <string_view>

// Process-wide facts and requests of the running game.
class Application {
  public:
    // Frames per second the window aims at; -1 means the platform's default, 60.
    static inline int targetFrameRate = -1;

    // Asks the run loop to stop after the current frame.
    static void Quit();
    static bool quitRequested() { return _quitRequested; }
    static void ClearQuit() { _quitRequested = false; }

    // Opens an http(s) address in the system browser (window runs); headless runs only log it.
    static void OpenURL(std::string_view url);

    static bool isHeadless() { return _headless; }
    static void SetHeadless(bool headless) { _headless = headless; }
    static bool isFocused() { return _focused; }
    static void SetFocused(bool focused) { _focused = focused; }

  private:
    static inline bool _quitRequested = false;
    static inline bool _headless = false;
    static inline bool _focused = true;
};
