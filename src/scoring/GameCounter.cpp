/*
 * Adds one to the stored game count when the component starts, saves it and then announces the new
 * value.
 */
#include "scoring/GameCounter.h"

#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "game/SaturatingInt.h"

#include <string>

namespace {
StaticReset::Entry g_reset([] { GameCounter::OnGameCountIncr.Clear(); });
}

int GameCounter::GetGameCount() { return SettingsStore::GetInt(GameCounterKey); }

void GameCounter::Start() {
    int count = SettingsStore::GetInt(GameCounterKey);
    Log::Message("Game Number: " + std::to_string(count));
    // Saturating, so a count at the top of the int range stays there instead of overflowing.
    int next = SaturatingInt::Add(count, 1);
    SettingsStore::SetInt(GameCounterKey, next);
    SettingsStore::Save();
    // Raised after the store is updated, so a listener that calls GetGameCount reads the number it
    // was handed.
    OnGameCountIncr.Raise(next);
}
