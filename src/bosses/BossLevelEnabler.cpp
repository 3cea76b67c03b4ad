/*
 * Remembers the boss and mode from the latest boss screen state change, so that EnableBossLevel
 * can pass them on to BossLevel's static switches; in impossible mode the remembered boss is not
 * used.
 */
#include "bosses/BossLevelEnabler.h"

#include "bosses/BossLevel.h"
#include "bosses/BossScreenState.h"

void BossLevelEnabler::OnEnable() {
    _subs.Add(BossScreenState::OnStateChange, [this](BossScreenState::State, Boss boss, bool isImpossible) {
        _boss = boss;
        _isImpossible = isImpossible;
    });
}

void BossLevelEnabler::OnDisable() { _subs.Clear(); }

void BossLevelEnabler::EnableBossLevel() {
    if (_isImpossible)
        BossLevel::EnableImpossibleModeBossLevel();
    else
        BossLevel::EnableSingleBossLevel(_boss);
}
