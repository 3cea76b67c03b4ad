/*
 * Relays a call made by name, "FireBossIntroDone", to the listeners of the static OnBossIntroDone.
 */
#include "bosses/BossIntro.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { BossIntro::OnBossIntroDone.Clear(); });
}

BossIntro::BossIntro() { RegisterInvoke("FireBossIntroDone", &BossIntro::FireBossIntroDone); }

void BossIntro::FireBossIntroDone() { OnBossIntroDone.Raise(); }
