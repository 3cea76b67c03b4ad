/*
 * Counts consecutive bottom smashes with two events: a smash raises the count and sets a flag, and
 * the after-hit event that follows uses up the flag, or zeroes the count when no smash has set it.
 */
#include "scoring/BottomSmashCombo.h"

#include "engine/system/StaticReset.h"
#include "rally/Ball.h"
#include "scoring/BottomSmashChecker.h"

namespace {
StaticReset::Entry g_reset([] { BottomSmashCombo::OnBottomSmashCombo.Clear(); });
}

void BottomSmashCombo::OnEnable() {
    _subs.Add(BottomSmashChecker::OnBottomSmash, [this] { CalcCombo(); });
    _subs.Add(Ball::OnAfterHitBatEvents, [this](int, Transform*) { CheckCombo(); });
}

void BottomSmashCombo::OnDisable() { _subs.Clear(); }

void BottomSmashCombo::CalcCombo() {
    _isCombo = true;
    _combo += 1;
    OnBottomSmashCombo.Raise(_combo);
}

void BottomSmashCombo::CheckCombo() {
    // Smash, smash, normal hit: the count goes 1, 2, then 0, because the third hit finds the flag
    // already cleared.
    if (!_isCombo) _combo = 0;
    _isCombo = false;
}
