#pragma once
#include "main/Options.h"

class ReplaySession;
class Window;

// What the desktop adds to the window: fullscreen from --fullscreen or the stored choice (F11 switches
// it and the choice is kept), game controllers tapping for their player, and a replay's window that
// plays without the person's input.
class DesktopWindow {
  public:
    // The settings key of the fullscreen choice: 1 fullscreen, 0 or missing a window.
    static constexpr const char* FullscreenKey = "smashwall.fullscreen";

    static void SetUp(Window& window, const Options& options, ReplaySession& session);
    static bool StoredFullscreen();
    static void RememberFullscreen(bool fullscreen);
};
