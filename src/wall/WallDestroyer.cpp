/*
 * Takes one life per WallExploder::OnExplode and destroys the object when none is left.
 */
#include "wall/WallDestroyer.h"

#include "engine/core/World.h"
#include "engine/system/StaticReset.h"
#include "wall/WallExploder.h"

namespace {
StaticReset::Entry g_reset([] {
    WallDestroyer::OnBossDestroyed.Clear();
    WallDestroyer::OnWallLostLife.Clear();
});
} // namespace

void WallDestroyer::OnEnable() {
    _subs.Add(WallExploder::OnExplode, [this] { DestroySelf(); });
}

void WallDestroyer::OnDisable() { _subs.Clear(); }

void WallDestroyer::DestroySelf() {
    Lifes -= 1;
    // Raised before the check, so listeners also hear of the last life: three lives report 2, 1,
    // 0.
    if (OnWallLostLife.HasListeners()) OnWallLostLife.Raise(Lifes);
    if (Lifes > 0) return;
    // IgnoreEvent silences only this report; the object is destroyed either way.
    if (OnBossDestroyed.HasListeners() && !IgnoreEvent) OnBossDestroyed.Raise(Boss);
    Destroy(gameObject());
}
