/*
 * Keeps one carousel entry in step with the selected and locked state of its avatar. Start finds
 * the lock object and sets the first look. After that, a snap on this avatar runs Select, which
 * either raises OnShowPopUp for a locked avatar or hands the choice to PlayerSelector.
 */
#include "missions/PlayerAvatarUnlocker.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "gear/PlayerSelector.h"
#include "gear/SnapSelector.h"
#include "missions/MissionListener.h"
#include "ui/GreyScaler.h"

#include <algorithm>
#include <cctype>

namespace {
StaticReset::Entry g_reset([] { PlayerAvatarUnlocker::OnShowPopUp.Clear(); });

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Inactive children are skipped with everything below them, but the start object is not tested for
// being active.
GameObject* FindLock(GameObject* o) {
    if (Lower(o->name) == "lock") return o;
    for (GameObject* c : o->children())
        if (c->activeSelf())
            if (GameObject* found = FindLock(c)) return found;
    return nullptr;
}
} // namespace

GameObject* PlayerAvatarUnlocker::FindChildLockBFS(GameObject* entry) {
    GameObject* found = entry ? FindLock(entry) : nullptr;
    if (!found) Log::Error("Lock not found");
    return found;
}

// An unlocker on `object` itself does not count. The result is nullptr when none is above or
// `object` is null.
PlayerAvatarUnlocker* PlayerAvatarUnlocker::NearestAbove(const GameObject* object) {
    for (const GameObject* o = object ? object->parent() : nullptr; o; o = o->parent())
        if (auto* unlocker = o->GetComponent<PlayerAvatarUnlocker>()) return unlocker;
    return nullptr;
}

void PlayerAvatarUnlocker::OnEnable() {
    _subs.Add(SnapSelector::OnSnapSelect, [this](::PlayerAvatar avatar) {
        if (avatar == PlayerAvatar) Select();
    });
    // This handler just takes the mark away from the entries that lost the selection; Select puts
    // it on.
    _subs.Add(PlayerSelector::OnPlayerSelected, [this](::PlayerAvatar avatar) {
        if (avatar != PlayerAvatar) ShowSelected(false);
    });
}

void PlayerAvatarUnlocker::OnDisable() { _subs.Clear(); }

void PlayerAvatarUnlocker::Start() {
    // Has to come before ShowLocked, which can hide the lock: the search would pass over an
    // inactive one.
    _lock = FindChildLockBFS(gameObject());
    ShowLocked(IsLocked());
    ShowSelected(IsSelected());
}

bool PlayerAvatarUnlocker::IsSelected() const { return PlayerSelector::IsSelected(PlayerAvatar); }
bool PlayerAvatarUnlocker::IsLocked() const { return MissionListener::IsLocked(PlayerAvatar); }

void PlayerAvatarUnlocker::ShowLocked(bool isLocked) {
    if (GreyScaler) GreyScaler->Grey = isLocked;
    if (_lock) _lock->SetActive(isLocked);
}

void PlayerAvatarUnlocker::ShowSelected(bool isSelected) {
    if (Selected) Selected->SetEnabled(isSelected);
}

void PlayerAvatarUnlocker::Select() {
    // A snap back to the avatar already selected must not play the sound again.
    if (IsSelected()) return;
    if (IsLocked()) {
        OnShowPopUp.Raise(PlayerAvatar);
        return;
    }
    PlayerSelector::Select(PlayerAvatar);
    ShowSelected(true);
    if (SelectSound) SelectSound->Play();
}

void PlayerAvatarUnlocker::RemapReferences(const CloneMap& map) {
    map.Remap(GreyScaler);
    map.Remap(Selected);
    map.Remap(SelectSound);
    map.Remap(LockedSound);
}
