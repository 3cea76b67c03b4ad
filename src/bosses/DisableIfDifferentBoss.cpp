#include "bosses/DisableIfDifferentBoss.h"

#include "bosses/BossLevel.h"
#include "engine/core/World.h"

void DisableIfDifferentBoss::OnEnable() {
    _subs.Add(BossLevel::OnBossLevelStart, [this](::Boss boss, bool isImpossibleMode) {
        // An impossible-mode object ignores which boss it is; an ordinary one goes in impossible
        // mode even if its boss matches.
        bool keep = IsImpossibleMode ? isImpossibleMode : (!isImpossibleMode && boss == Boss);
        if (!keep) Destroy(gameObject());
    });
}

void DisableIfDifferentBoss::OnDisable() { _subs.Clear(); }
