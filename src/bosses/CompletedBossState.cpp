/*
 * Carries the latest victory from the boss level to the boss screen in a single object that
 * survives scene loads. The events of DefeatedBosses fill in boss and mode and set _isComplete,
 * which BossScreenState checks when a boss is selected.
 */
#include "bosses/CompletedBossState.h"

#include "bosses/DefeatedBosses.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { CompletedBossState::Instance = nullptr; });
}

void CompletedBossState::Awake() {
    if (!ClaimInstance(Instance, this)) return;
    DontDestroyOnLoad(gameObject());
}

void CompletedBossState::OnEnable() {
    // A duplicate that lost the claim in Awake must not record victories, since readers go through
    // Instance.
    if (Instance != this) return;
    _subs.Add(DefeatedBosses::OnBossDefeated, [this](Boss boss) {
        _completedBoss = boss;
        _isComplete = true;
        _isImpossibleComplete = false;
    });
    _subs.Add(DefeatedBosses::OnImpossibleDefeated, [this] {
        // Impossible mode is recorded under Blackout, the same boss BossScreenState names for it.
        _completedBoss = Boss::Blackout;
        _isComplete = true;
        _isImpossibleComplete = true;
    });
}

void CompletedBossState::OnDisable() { _subs.Clear(); }

void CompletedBossState::Start() {
    if (Instance != this || !IsTest) return;
    Log::Error("CompletedBossState - Disable IsTest before building!");
    _completedBoss = TestBoss;
    _isComplete = true;
    _isImpossibleComplete = TestImpossible;
}

void CompletedBossState::OnDestroy() { ReleaseInstance(Instance, this); }
