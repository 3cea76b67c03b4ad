/*
 * Raises the go-home event and then restores normal speed. With no listener neither happens, so a
 * paused game stays paused.
 */
#include "app/PauseHomeButton.h"

#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"

namespace {
StaticReset::Entry g_reset([] { PauseHomeButton::OnGoHome.Clear(); });
} // namespace

void PauseHomeButton::Click() {
    if (!OnGoHome.HasListeners()) return;
    OnGoHome.Raise();
    Time::timeScale = 1;
}
