/*
 * Turns serve and jump events into animator triggers. The Animator is looked up at each event, and
 * without one nothing happens.
 */
#include "rally/ServeToolTip.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "rally/Player.h"

void ServeToolTip::OnEnable() {
    _subs.Add(Player::OnServe, [this] {
        if (auto* anim = GetComponent<Animator>()) anim->SetTrigger("on_serve");
    });
    _subs.Add(Player::OnPlayerJump, [this] {
        if (auto* anim = GetComponent<Animator>()) anim->SetTrigger("on_jump");
    });
}

void ServeToolTip::OnDisable() { _subs.Clear(); }
