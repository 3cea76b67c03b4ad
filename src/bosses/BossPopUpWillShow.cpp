#include "bosses/BossPopUpWillShow.h"

#include "engine/system/StaticReset.h"
#include "scoring/GoodiesPopUpSeam.h"

namespace {
StaticReset::Entry g_reset([] { BossPopUpWillShow::OnBossPopUpWillShow.Clear(); });
}

void BossPopUpWillShow::OnEnable() {
    GoodiesPopUpSeam::ListenToNoPopUp(_subs, [] { OnBossPopUpWillShow.Raise(); });
}

void BossPopUpWillShow::Start() {
    // Without a goodies pop-up in the game there is never one to wait for.
    if (!GoodiesPopUpSeam::CanPopUp()) OnBossPopUpWillShow.Raise();
}

void BossPopUpWillShow::OnDisable() { _subs.Clear(); }
