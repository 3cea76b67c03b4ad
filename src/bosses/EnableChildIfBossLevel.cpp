/*
 * Switches on the first child when a boss level is announced; other children are left alone, and
 * an object without children does nothing.
 */
#include "bosses/EnableChildIfBossLevel.h"

#include "bosses/BossLevel.h"
#include "engine/core/GameObject.h"
#include "engine/system/Log.h"

void EnableChildIfBossLevel::OnEnable() {
    _subs.Add(BossLevel::OnIsBossLevel, [this] {
        if (gameObject()->children().empty()) return;
        GameObject* child = gameObject()->children().front();
        child->SetActive(true);
        Log::Message("Enabling [" + child->name + "] in Boss level");
    });
}

void EnableChildIfBossLevel::OnDisable() { _subs.Clear(); }
