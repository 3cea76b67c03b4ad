/*
 * Looks up its avatar once, in Awake, then fires the "pop" trigger whenever the avatar announced
 * by SnapSelector is that one.
 */
#include "missions/LockPopper.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "gear/SnapSelector.h"
#include "missions/PlayerAvatarUnlocker.h"

void LockPopper::Awake() {
    // Without an entry above, _player keeps its default of PlayerOne, and the logged object name
    // is the only hint.
    if (auto* entry = PlayerAvatarUnlocker::NearestAbove(gameObject()))
        _player = entry->PlayerAvatar;
    else
        Log::Error("LockPopper without an avatar entry above: " + gameObject()->name);
}

void LockPopper::OnEnable() {
    _subs.Add(SnapSelector::OnSnapSelect, [this](PlayerAvatar avatar) {
        if (avatar != _player) return;
        if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("pop");
    });
}

void LockPopper::OnDisable() { _subs.Clear(); }
