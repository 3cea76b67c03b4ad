#include "missions/UnlockedShower.h"

#include "engine/core/GameObject.h"
#include "missions/PlayerUnlockedEvent.h"

void UnlockedShower::OnEnable() {
    _subs.Add(assets::scripts::PlayerUnlockedEvent::OnNewPlayerUnlocked,
              [this](PlayerAvatar avatar) { HandleNewPlayerUnlocked(avatar); });
}

void UnlockedShower::OnDisable() { _subs.Clear(); }

void UnlockedShower::HandleNewPlayerUnlocked(PlayerAvatar avatar) {
    if (avatar != _playerAvatar || gameObject()->children().empty()) return;
    gameObject()->children().front()->SetActive(true);
}
