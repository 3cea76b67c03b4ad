/*
 * Sends one event per boss screen state change, its name joined from state, boss and mode by
 * underscores; in impossible mode the name ends in _True.
 */
#include "bosses/BossScreenAnalytics.h"

#include "bosses/BossScreenState.h"
#include "services/EventReporter.h"

void BossScreenAnalytics::OnEnable() {
    _subs.Add(BossScreenState::OnStateChange, [](BossScreenState::State state, Boss boss, bool isImpossible) {
        EventReporter::ReportEvent("boss_screen_" + ToString(state) + "_" + ToString(boss) + "_" +
                                   (isImpossible ? "True" : "False"));
    });
}

void BossScreenAnalytics::OnDisable() { _subs.Clear(); }
