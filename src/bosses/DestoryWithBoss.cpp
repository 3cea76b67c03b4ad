/*
 * Learns its boss from the BossType beside it in Start and destroys its object when that boss is
 * reported destroyed.
 */
#include "bosses/DestoryWithBoss.h"

#include "bosses/BossType.h"
#include "engine/core/World.h"
#include "wall/WallDestroyer.h"

void DestoryWithBoss::OnEnable() {
    _subs.Add(WallDestroyer::OnBossDestroyed, [this](::Boss boss) {
        // Without a BossType, _boss is only its default and must not match ZigZag.
        if (_knowsBoss && boss == _boss) Destroy(gameObject());
    });
}

void DestoryWithBoss::Start() {
    if (auto* type = GetComponent<BossType>()) {
        _boss = type->Boss;
        _knowsBoss = true;
    }
}

void DestoryWithBoss::OnDisable() { _subs.Clear(); }
