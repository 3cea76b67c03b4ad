/*
 * Destroys its object when the level announces itself as a boss level, logging the name first
 * while the object still stands.
 */
#include "bosses/DestroyIfBossLevel.h"

#include "bosses/BossLevel.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"

void DestroyIfBossLevel::OnEnable() {
    _subs.Add(BossLevel::OnIsBossLevel, [this] {
        Log::Message("Removing [" + gameObject()->name + "] from Boss level");
        Destroy(gameObject());
    });
}

void DestroyIfBossLevel::OnDisable() { _subs.Clear(); }
