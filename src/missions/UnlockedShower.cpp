/*
 * Waits while enabled for the announcement of an unlock and activates the first child if it is for
 * this avatar.
 */
#include "missions/UnlockedShower.h"

#include "engine/core/GameObject.h"
#include "missions/PlayerAvatarUnlocker.h"
#include "missions/PlayerUnlockedEvent.h"

void UnlockedShower::Awake() {
    // An entry above replaces an avatar set before Awake; without one, the value already held
    // stays.
    if (auto* entry = PlayerAvatarUnlocker::NearestAbove(gameObject())) _playerAvatar = entry->PlayerAvatar;
}

void UnlockedShower::OnEnable() {
    _subs.Add(assets::scripts::PlayerUnlockedEvent::OnNewPlayerUnlocked,
              [this](PlayerAvatar avatar) { HandleNewPlayerUnlocked(avatar); });
}

void UnlockedShower::OnDisable() { _subs.Clear(); }

void UnlockedShower::HandleNewPlayerUnlocked(PlayerAvatar avatar) {
    if (avatar != _playerAvatar || gameObject()->children().empty()) return;
    gameObject()->children().front()->SetActive(true);
}
