/*
 * Switches its object off when this variant does not fit the selection or no boss is selected.
 * Nothing here switches it back on.
 */
#include "bosses/BossBtnToggler.h"

#include "bosses/NextBossSelector.h"
#include "engine/core/GameObject.h"
#include "engine/system/StaticReset.h"
#include "scoring/GameCounter.h"

namespace {
StaticReset::Entry g_reset([] { BossBtnToggler::OnLockedUntilNumGames.Clear(); });
}

void BossBtnToggler::OnEnable() {
    _subs.Add(NextBossSelector::OnBossSelected,
              [this](Boss, bool, bool isLocked) { BossSelectedHandler(isLocked); });
    _subs.Add(NextBossSelector::OnNoBossSelected, [this] { gameObject()->SetActive(false); });
}

void BossBtnToggler::OnDisable() { _subs.Clear(); }

void BossBtnToggler::BossSelectedHandler(bool isLocked) {
    int games = GameCounter::GetGameCount();
    // With 1 game played the open variant hides and the locked one stays and announces 2 games
    // left; from 3 games on, isLocked alone decides.
    if (games < GamesToUnlock) {
        if (!IsLocked) {
            gameObject()->SetActive(false);
            return;
        }
        OnLockedUntilNumGames.Raise(GamesToUnlock - games);
        return;
    }
    if (IsLocked != isLocked) gameObject()->SetActive(false);
}
