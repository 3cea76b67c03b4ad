/*
 * Turns the power-up announcement into one event: a boss to fight or no boss. The answer comes
 * from the saved victories and the order in BossOrder, read afresh each time.
 */
#include "bosses/NextBossSelector.h"

#include "bosses/BossOrder.h"
#include "bosses/DefeatedBosses.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "revive/PowerUps.h"

namespace {
StaticReset::Entry g_reset([] {
    NextBossSelector::OnBossSelected.Clear();
    NextBossSelector::OnNoBossSelected.Clear();
});
} // namespace

void NextBossSelector::OnEnable() {
    _subs.Add(PowerUps::OnPowerUpActive,
              [this](PowerUpsType powerUp, DateTime) { PowerUpActiveHandler(powerUp); });
}

void NextBossSelector::OnDisable() { _subs.Clear(); }

std::pair<Boss, bool> NextBossSelector::SelectNextUndefeatedBoss() {
    if (BossOrder::Instance)
        for (Boss boss : BossOrder::Instance->Bosses)
            if (!DefeatedBosses::IsDefeated(boss)) return {boss, false};
    // Also the result when no BossOrder instance exists, since the loop is then skipped.
    return {Boss::Blackout, true};
}

void NextBossSelector::PowerUpActiveHandler(PowerUpsType powerUp) {
    // Test settings come before the saved record and ignore the power-up.
    if (IsTest) {
        Log::Error("NextBossSelector is on for test! Disable IsTest before bulding!");
        if (TestNoBoss)
            OnNoBossSelected.Raise();
        else
            OnBossSelected.Raise(TestBoss, TestIsImpossible, TestIsLocked);
        return;
    }
    // Checked before the selection, which would otherwise go on offering impossible mode after it
    // was beaten.
    if (DefeatedBosses::IsImpossibleModeDefeated()) {
        OnNoBossSelected.Raise();
        return;
    }
    auto [boss, isImpossible] = SelectNextUndefeatedBoss();
    OnBossSelected.Raise(boss, isImpossible, powerUp != PowerUpsType::None);
}
