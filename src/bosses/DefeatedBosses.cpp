/*
 * Keeps each victory as an integer in the settings store, where exactly 1 means beaten. The save
 * methods write and flush first and raise their event last, so a listener that asks IsDefeated
 * already gets the new answer.
 */
#include "bosses/DefeatedBosses.h"

#include "engine/store/SettingsStore.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] {
    DefeatedBosses::OnBossDefeated.Clear();
    DefeatedBosses::OnImpossibleDefeated.Clear();
});
} // namespace

// The boss's name is part of the key, so changing what ToString returns would orphan saved
// victories.
std::string DefeatedBosses::Key(Boss boss) { return BossDefeatedKeyPrefix + ToString(boss); }

bool DefeatedBosses::IsDefeated(Boss boss) { return SettingsStore::GetInt(Key(boss)) == 1; }

bool DefeatedBosses::IsImpossibleModeDefeated() { return SettingsStore::GetInt(ImpossibleDefeatedKey) == 1; }

void DefeatedBosses::SaveBossDefeated(Boss boss) {
    SettingsStore::SetInt(Key(boss), 1);
    SettingsStore::Save();
    OnBossDefeated.Raise(boss);
}

void DefeatedBosses::SaveImpossibleModeDefeated() {
    SettingsStore::SetInt(ImpossibleDefeatedKey, 1);
    SettingsStore::Save();
    OnImpossibleDefeated.Raise();
}

// Raises no event, so listeners are not told of the reset.
void DefeatedBosses::ResetAllBossesDefeated() {
    for (Boss boss : EnumValues<Boss>())
        SettingsStore::SetInt(Key(boss), 0);
    SettingsStore::SetInt(ImpossibleDefeatedKey, 0);
    SettingsStore::Save();
}
