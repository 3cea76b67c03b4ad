/*
 * Plays the "dead" animation for a beaten boss, or for beaten impossible mode, after Delay
 * seconds.
 */
#include "bosses/ShowDefeated.h"

#include "bosses/DefeatedBosses.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"

void ShowDefeated::Start() {
    _animator = GetComponent<Animator>();
    // Read once, before the wait, so a victory saved during the delay does not count.
    _isDefeated =
        IsImpossibleMode ? DefeatedBosses::IsImpossibleModeDefeated() : DefeatedBosses::IsDefeated(Boss);
    if (IsTest) {
        Log::Error("ShowDefeated IsTest == true");
        _isDefeated = true;
    }
    StartCoroutine(ShowAfterDelay());
}

Coroutine ShowDefeated::ShowAfterDelay() {
    co_await WaitForSeconds{Delay};
    if (_isDefeated && _animator) _animator->SetTrigger("dead");
}
