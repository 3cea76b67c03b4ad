/*
 * Updates the first child at each change of the boss screen's state.
 */
#include "bosses/ShowChildOnBossScreenState.h"

#include "engine/core/GameObject.h"

void ShowChildOnBossScreenState::OnEnable() {
    _subs.Add(BossScreenState::OnStateChange,
              [this](BossScreenState::State state, Boss, bool) { StateChangeHandler(state); });
}

void ShowChildOnBossScreenState::OnDisable() { _subs.Clear(); }

void ShowChildOnBossScreenState::StateChangeHandler(BossScreenState::State state) {
    if (gameObject()->children().empty()) return;
    // With State Ready, Ready shows the child and other states hide it; IsHideOnState reverses
    // both.
    gameObject()->children().front()->SetActive((state == State) != IsHideOnState);
}
