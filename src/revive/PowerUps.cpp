/*
 * Grants and the active power-up are kept apart. A grant writes a flag and a date string per type
 * to the settings store, either from a boss defeat event heard while enabled or from a direct
 * call, and leaves the running scene alone. Start then reads the flags back, picks one type, and
 * sends it through SetCurrPowerUp to the listeners. The event is raised once per Start, so a
 * listener must have subscribed before that.
 */
#include "revive/PowerUps.h"

#include "bosses/BossToPowerUpMap.h"
#include "bosses/DefeatedBosses.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "engine/time/DeviceClock.h"
#include "game/StoredDateTime.h"
#include "game/TimeScopeChecker.h"

namespace {
StaticReset::Entry g_reset([] {
    PowerUps::Instance = nullptr;
    PowerUps::OnPowerUpActive.Clear();
});
} // namespace

// With AllPowerUps active this is true for each type but None; None matches only when nothing is
// active.
bool PowerUps::IsPowerUpActive(Type type) const {
    return _activePowerUp == type || (_activePowerUp == Type::AllPowerUps && type != Type::None);
}

std::string PowerUps::Key(Type type) { return ToString(type) + KeySuffix; }

// Stored grants are found again by these names, so changing a suffix or a type's text orphans
// them.
std::string PowerUps::DateKey(Type type) { return ToString(type) + DateKeySuffix; }

bool PowerUps::CannotExpire(Type type) { return type == Type::AllPowerUps || type == Type::None; }

bool PowerUps::IsNowNewDay(std::string_view oldDate) {
    // An unreadable date counts like a missing one: the grant is over.
    std::optional<int64_t> binary = StoredDateTime::ParseBinary(oldDate);
    return !binary || TimeScopeChecker::IsNowNewDay(*binary);
}

void PowerUps::ActivatePowerUp(Type type) {
    // Granting a type again overwrites its date, so its day starts over.
    SettingsStore::SetString(DateKey(type), StoredDateTime::Now());
    SettingsStore::SetInt(Key(type), 1);
    SettingsStore::Save();
}

void PowerUps::DeactivatePowerUp(Type type) {
    // The date stays behind, which does no harm: it is read only for a flagged type.
    SettingsStore::SetInt(Key(type), 0);
    SettingsStore::Save();
}

void PowerUps::ActivatePowerUpForBoss(Boss boss) {
    auto it = BossToPowerUpMap::Bosses.find(boss);
    if (it != BossToPowerUpMap::Bosses.end()) ActivatePowerUp(it->second);
}

void PowerUps::ActivateAllPowerUps() { ActivatePowerUp(Type::AllPowerUps); }

void PowerUps::SetCurrPowerUp(Type powerUp, DateTime startTime) {
    // Set before the event, so a listener asking IsPowerUpActive already gets the new answer.
    _activePowerUp = powerUp;
    OnPowerUpActive.Raise(powerUp, startTime);
}

void PowerUps::Awake() { ClaimInstance(Instance, this); }

void PowerUps::OnEnable() {
    _subs.Add(DefeatedBosses::OnBossDefeated, [](Boss boss) { ActivatePowerUpForBoss(boss); });
    _subs.Add(DefeatedBosses::OnImpossibleDefeated, [] { ActivateAllPowerUps(); });
}

void PowerUps::OnDisable() { _subs.Clear(); }

void PowerUps::OnDestroy() { ReleaseInstance(Instance, this); }

void PowerUps::Start() {
    if (Instance != this) return; // a second instance on its way out
    if (IsTestMode) {
        Log::Error("PowerUps IsTestMode is on! Disable before building!");
        // With each flag cleared first, the test type is the only one the choice below can find.
        for (Type type : EnumValues<Type>())
            DeactivatePowerUp(type);
        ActivatePowerUp(TestPowerUp);
    }
    ChooseActivePowerUp();
}

void PowerUps::ChooseActivePowerUp() {
    for (Type type : EnumValues<Type>()) {
        if (SettingsStore::GetInt(Key(type)) != 1) continue;
        // Only the first flagged type counts.
        if (CannotExpire(type)) {
            SetCurrPowerUp(type, DeviceClock::Now());
            return;
        }
        std::string date = SettingsStore::GetString(DateKey(type));
        if (IsNowNewDay(date)) {
            DeactivatePowerUp(type);
            SetCurrPowerUp(Type::None, DeviceClock::Now());
        } else {
            DateTime now = DeviceClock::Now();
            DateTime granted = StoredDateTime::Read(date).value_or(now);
            if (granted > now) {
                // Dated later than now (the clock was set back): it runs a day from now, no longer, so
                // that neither the countdown nor the lock on the bosses goes past 24 hours.
                granted = now;
                // A grant dated 3 hours ahead would otherwise last 27 hours. The corrected date
                // must be stored too, or later starts would find it still ahead and begin another
                // full day.
                SettingsStore::SetString(DateKey(type), StoredDateTime::Write(now));
                SettingsStore::Save();
            }
            SetCurrPowerUp(type, granted);
        }
        return;
    }
    SetCurrPowerUp(Type::None, DeviceClock::Now());
}
