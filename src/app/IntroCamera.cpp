/*
 * Switches its object off when Player::OnServe is raised, listening only while enabled.
 */
#include "app/IntroCamera.h"

#include "engine/core/GameObject.h"
#include "rally/Player.h"

void IntroCamera::OnEnable() {
    _subs.Add(Player::OnServe, [this] { gameObject()->SetActive(false); });
}

void IntroCamera::OnDisable() { _subs.Clear(); }
