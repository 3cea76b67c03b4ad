/*
 * Keeps one stored number per bat or ball, under the enumerator's name, and works out locks and
 * lists of locked items from it. The templates serve both kinds, so their rules stay alike.
 */
#include "gear/GearLocker.h"

#include "engine/store/SettingsStore.h"
#include "engine/system/Log.h"

namespace {
template <class E> bool Locked(E item) {
    // The first item of each kind counts as unlocked without being stored.
    if (int(item) == 0) return false;
    return SettingsStore::GetInt(ToString(item)) == 0;
}

template <class E> void UnlockItem(E item) {
    // The name is the key, so a renamed enumerator loses its unlock, and a bat and a ball of the
    // same name would share one.
    SettingsStore::SetInt(ToString(item), 1);
    // Saved with each unlock, so callers need not flush.
    SettingsStore::Save();
}

template <class E> std::vector<E> LockedOf() {
    std::vector<E> out;
    for (E item : EnumValues<E>())
        if (Locked(item)) out.push_back(item);
    return out;
}
} // namespace

bool GearLocker::IsLocked(BatSprite bat) { return Locked(bat); }
bool GearLocker::IsLocked(BallSprite ball) { return Locked(ball); }
void GearLocker::Unlock(BatSprite bat) { UnlockItem(bat); }
void GearLocker::Unlock(BallSprite ball) { UnlockItem(ball); }
std::vector<BatSprite> GearLocker::LockedBats() { return LockedOf<BatSprite>(); }
std::vector<BallSprite> GearLocker::LockedBalls() { return LockedOf<BallSprite>(); }

bool GearLocker::UnlockedAll() {
    if (!LockedBalls().empty() || !LockedBats().empty()) return false;
    Log::Message("Gear.UnlockedAll == true");
    return true;
}
