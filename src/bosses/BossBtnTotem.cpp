/*
 * Switches its object off at a boss selection it does not fit; a fitting one leaves it as it is.
 */
#include "bosses/BossBtnTotem.h"

#include "bosses/NextBossSelector.h"
#include "engine/core/GameObject.h"

bool BossBtnTotem::Fits(::Boss boss, bool isImpossibleMode) const {
    // In impossible mode an ordinary totem goes even when its boss matches.
    return IsImpossible ? isImpossibleMode : (!isImpossibleMode && boss == Boss);
}

void BossBtnTotem::Apply(::Boss boss, bool isImpossibleMode) {
    if (!Fits(boss, isImpossibleMode)) gameObject()->SetActive(false);
}

void BossBtnTotem::OnEnable() {
    _subs.Add(NextBossSelector::OnBossSelected,
              [this](::Boss boss, bool isImpossible, bool) { Apply(boss, isImpossible); });
}

void BossBtnTotem::OnDisable() { _subs.Clear(); }
