/*
 * Deactivates its object on the yellow screen event; nothing here activates it again.
 */
#include "gear/HideOnYellowScreen.h"

#include "engine/core/GameObject.h"
#include "gear/BallChain.h"

void HideOnYellowScreen::OnEnable() {
    _subs.Add(BallChain::OnYellowScreenShowing, [this] { gameObject()->SetActive(false); });
}

void HideOnYellowScreen::OnDisable() { _subs.Clear(); }
