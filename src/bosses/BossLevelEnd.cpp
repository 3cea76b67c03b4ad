/*
 * Saves and reports a victory as soon as the level is complete, then waits for a boss to be
 * destroyed before it starts the way back to the boss screen. _endAfterExplode links the two
 * events: the first sets it, the second tests it.
 */
#include "bosses/BossLevelEnd.h"

#include "app/SceneLoader.h"
#include "bosses/BossLevel.h"
#include "bosses/DefeatedBosses.h"
#include "engine/core/CloneMap.h"
#include "services/EventReporter.h"
#include "services/ProgressionReporter.h"
#include "wall/WallDestroyer.h"

void BossLevelEnd::OnEnable() {
    _subs.Add(BossLevel::OnBossLevelCompleteAfterExplode,
              [this](Boss boss, bool impossible) { LevelCompleteHandler(boss, impossible); });
    _subs.Add(WallDestroyer::OnBossDestroyed, [this](Boss) { BossDestroyedHandler(); });
}

void BossLevelEnd::OnDisable() { _subs.Clear(); }

void BossLevelEnd::LevelCompleteHandler(Boss boss, bool isImpossibleMode) {
    // A repeated completion event must not save or report the defeat a second time.
    if (_endAfterExplode) return;
    _endAfterExplode = true;
    ProgressionReporter::BossLevelComplete();
    if (isImpossibleMode) {
        DefeatedBosses::SaveImpossibleModeDefeated();
        EventReporter::ReportEvent("imp_mode_defeated");
    } else {
        DefeatedBosses::SaveBossDefeated(boss);
        EventReporter::ReportEvent(ToString(boss) + "_defeated");
    }
}

void BossLevelEnd::BossDestroyedHandler() {
    // A boss destroyed before the level is complete does not end the scene.
    if (_endAfterExplode) StartCoroutine(EndAfterDelay());
}

Coroutine BossLevelEnd::EndAfterDelay() {
    co_await WaitForSeconds{EndDelay};
    if (SceneLoader) SceneLoader->FadeOutToScene("boss_challenge");
}

void BossLevelEnd::RemapReferences(const CloneMap& map) { map.Remap(SceneLoader); }
