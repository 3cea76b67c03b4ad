/*
 * Drives the light that marks the selected avatar. Awake finds the avatar from the entry above and
 * sets the starting state.
 */
#include "gear/ShowSelectedLight.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "gear/PlayerSelector.h"
#include "missions/PlayerAvatarUnlocker.h"

namespace assets::scripts {

void ShowSelectedLight::Awake() {
    _animator = GetComponent<Animator>();
    if (auto* entry = PlayerAvatarUnlocker::NearestAbove(gameObject()))
        _playerAvatar = entry->PlayerAvatar;
    else
        Log::Error("ShowSelectedLight without an avatar entry above: " + gameObject()->name);
    if (_animator && PlayerSelector::IsSelected(_playerAvatar)) _animator->SetTrigger("selected");
}

void ShowSelectedLight::OnEnable() {
    _subs.Add(PlayerSelector::OnPlayerSelected, [this](PlayerAvatar avatar) {
        // Every enabled light hears each selection, so the chosen avatar's light turns on and the
        // others reset without knowing which was lit before.
        if (_animator) _animator->SetTrigger(avatar == _playerAvatar ? "selected" : "reset");
    });
}

void ShowSelectedLight::OnDisable() { _subs.Clear(); }

} // namespace assets::scripts
