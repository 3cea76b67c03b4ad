/*
 * Keeps one boss list alive across scene loads and answers by linear search whether a boss is in
 * it.
 */
#include "bosses/BossOrder.h"

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/system/StaticReset.h"

#include <algorithm>

namespace {
StaticReset::Entry g_reset([] { BossOrder::Instance = nullptr; });
}

bool BossOrder::IsBossAssigned(Boss boss) const {
    return std::find(Bosses.begin(), Bosses.end(), boss) != Bosses.end();
}

void BossOrder::Awake() {
    // An instance that fails to claim the slot must not be kept across scenes.
    if (!ClaimInstance(Instance, this)) return;
    DontDestroyOnLoad(gameObject());
}

void BossOrder::OnDestroy() { ReleaseInstance(Instance, this); }
