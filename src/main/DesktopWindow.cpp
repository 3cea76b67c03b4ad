#include "main/DesktopWindow.h"

#include "engine/input/Gamepads.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/store/SettingsStore.h"
#include "main/ReplaySession.h"
#include "rally/Player.h"

namespace {
// On a screen shared by two, the second pad taps the upper half, where player two's taps go.
Vector2 PadTap(int slot) {
    float y = !Player::IsSinglePlayer && slot % 2 == 1 ? Screen::height() * 0.75f : Screen::height() * 0.25f;
    return {Screen::width() / 2.0f, y};
}
} // namespace

bool DesktopWindow::StoredFullscreen() { return SettingsStore::GetInt(FullscreenKey) == 1; }

void DesktopWindow::RememberFullscreen(bool fullscreen) {
    SettingsStore::SetInt(FullscreenKey, fullscreen ? 1 : 0);
    SettingsStore::Save();
}

void DesktopWindow::SetUp(Window& window, const Options& options, ReplaySession& session) {
    window.SetFullscreen(options.fullscreen || StoredFullscreen());
    Gamepads::SetTapPosition(PadTap);
    if (ReplayPlayer* player = session.player()) {
        // The replay's switches are the recorded ones; the person's F11 only changes the view.
        window.SetGameInput(false);
        player->onFullscreen = [&window](bool on) {
            window.SetFullscreen(on);
            RememberFullscreen(on);
        };
        return;
    }
    window.onFullscreenToggled = [&session](bool on) {
        RememberFullscreen(on);
        session.NoteFullscreen(on);
    };
}
