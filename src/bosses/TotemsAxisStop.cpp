/*
 * Counts the totems that pass during a spin and stops the column at the chosen boss. A boss-screen
 * state change stores the boss, zeroes the count and resets the animator; the functions registered
 * by name in the constructor then do the counting and the stopping.
 */
#include "bosses/TotemsAxisStop.h"

#include "bosses/BossScreenState.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { TotemsAxisStop::OnAxisAnimationStopped.Clear(); });
}

TotemsAxisStop::TotemsAxisStop() {
    RegisterInvoke("BossStop", &TotemsAxisStop::BossStop);
    RegisterInvoke("ForceStop", &TotemsAxisStop::ForceStop);
}

void TotemsAxisStop::Awake() { _animator = GetComponent<Animator>(); }

void TotemsAxisStop::OnEnable() {
    _subs.Add(BossScreenState::OnStateChange, [this](BossScreenState::State, ::Boss boss, bool isImpossible) {
        _count = 0;
        _boss = boss;
        _isImpossible = isImpossible;
        if (_animator) _animator->SetTrigger("reset");
    });
}

void TotemsAxisStop::OnDisable() { _subs.Clear(); }

void TotemsAxisStop::BossStop() {
    if (_isImpossible) return;
    // For a boss of value 2 the calls at counts 0 and 1 only count, and the third one stops the
    // column.
    if (int(_boss) == _count) {
        if (_animator) _animator->SetTrigger(EnumName(_boss));
        OnAxisAnimationStopped.Raise();
    }
    _count += 1;
}

void TotemsAxisStop::ForceStop() {
    if (_animator) _animator->SetTrigger("Impossible");
    OnAxisAnimationStopped.Raise();
}
