/*
 * Holds the boss-level events and drops their listeners at each static reset, so none carries over
 * into the next run.
 */
#include "wall/BossLevelEvents.h"

#include "engine/system/StaticReset.h"

Event<> BossLevelEvents::OnIsBossLevel;
Event<Boss, bool> BossLevelEvents::OnBossLevelStart;
Event<> BossLevelEvents::OnWillShowBossAfterExplode;

namespace {
StaticReset::Entry g_reset([] {
    BossLevelEvents::OnIsBossLevel.Clear();
    BossLevelEvents::OnBossLevelStart.Clear();
    BossLevelEvents::OnWillShowBossAfterExplode.Clear();
});
} // namespace
