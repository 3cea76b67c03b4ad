/*
 * Switches its own object off in Awake unless PlayerSelector reports its avatar as the selected
 * one.
 */
#include "app/SplashPlayer.h"

#include "engine/core/GameObject.h"
#include "gear/PlayerSelector.h"

void SplashPlayer::Awake() {
    if (!PlayerSelector::IsSelected(PlayerAvatar)) gameObject()->SetActive(false);
}
