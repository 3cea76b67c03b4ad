/*
 * Carries out quit and open-address requests, and registers a reset that puts the process-wide
 * settings back to their defaults.
 */
#include "engine/render/Application.h"

#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"

#include <SDL.h>

#include <string>

namespace {
StaticReset::Entry g_reset([] {
    Application::targetFrameRate = -1;
    Application::SetFocused(true);
    Application::SetHeadless(false);
    Application::ClearQuit();
});
} // namespace

void Application::Quit() {
    Log::Message("Application quit requested");
    _quitRequested = true;
}

void Application::OpenURL(std::string_view url) {
    std::string u(url);
    // Only web addresses: anything else (file:, custom schemes) is not ours to open.
    if (u.rfind("http://", 0) != 0 && u.rfind("https://", 0) != 0) {
        Log::Warning("OpenURL ignored, not a web address: " + u);
        return;
    }
    Log::Message("OpenURL: " + u);
    if (_headless) return;
    if (SDL_OpenURL(u.c_str()) != 0) Log::Warning(std::string("OpenURL failed: ") + SDL_GetError());
}
