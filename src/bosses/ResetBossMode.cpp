/*
 * Switches boss mode off once, when this object starts.
 */
#include "bosses/ResetBossMode.h"

#include "bosses/BossLevel.h"

void ResetBossMode::Start() { BossLevel::DisableBossLevel(); }
