/*
 * Passes PopUp's OnNoPopUp on as OnBossPopUpWillShow, so that listeners need not know about the
 * goodies pop-up.
 */
#include "bosses/BossPopUpWillShow.h"

#include "engine/system/StaticReset.h"
#include "gear/PopUp.h"

namespace {
StaticReset::Entry g_reset([] { BossPopUpWillShow::OnBossPopUpWillShow.Clear(); });
}

void BossPopUpWillShow::OnEnable() {
    _subs.Add(PopUp::OnNoPopUp, [] { OnBossPopUpWillShow.Raise(); });
}

void BossPopUpWillShow::OnDisable() { _subs.Clear(); }
