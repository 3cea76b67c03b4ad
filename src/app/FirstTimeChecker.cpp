/*
 * Keeps a stored flag that tells the first launch from later ones, and announces the first through
 * a static event.
 */
#include "app/FirstTimeChecker.h"

#include "engine/store/SettingsStore.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { FirstTimeChecker::OnFirstTime.Clear(); });
}

bool FirstTimeChecker::IsNotFirstTime() { return SettingsStore::GetInt(UserDidOpen) == 1; }

void FirstTimeChecker::Start() {
    if (IsNotFirstTime()) return;
    // The flag is stored before the event is raised, so listeners already see IsNotFirstTime
    // return true.
    SettingsStore::SetInt(UserDidOpen, 1);
    SettingsStore::Save();
    OnFirstTime.Raise();
}
