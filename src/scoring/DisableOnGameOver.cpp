/*
 * Deactivates its own object when GameOverParent announces the controls, which it does just before
 * activating them.
 */
#include "scoring/DisableOnGameOver.h"

#include "engine/core/GameObject.h"
#include "scoring/GameOverParent.h"

void DisableOnGameOver::OnEnable() {
    _subs.Add(GameOverParent::OnGameOverUiWillShow, [this] { gameObject()->SetActive(false); });
}

void DisableOnGameOver::OnDisable() { _subs.Clear(); }
