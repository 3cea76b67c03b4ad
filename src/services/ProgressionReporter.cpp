/*
 * Remembers the running level's name and kind, which the two Start methods set and the two ending
 * methods read, so a start must come before its end is reported.
 */
#include "services/ProgressionReporter.h"

#include "engine/system/StaticReset.h"
#include "services/ProgressionAnalytics.h"

namespace {
StaticReset::Entry g_reset([] { ProgressionReporter::ResetState(); });

template <class F>
void Swallow(F&& f) {
    // Catches everything, including a throw from Current, so a failing service can't stop the
    // game.
    try {
        f();
    } catch (...) {
    }
}
} // namespace

void ProgressionReporter::ResetState() {
    _isBoss = false;
    _levelName.clear();
}

void ProgressionReporter::StartNormalLevel() {
    _isBoss = false;
    _levelName = NormalLevelName;
    Swallow([] { ProgressionAnalytics::Current().NewProgressionEvent(ProgressionStatus::Start, _levelName); });
}

void ProgressionReporter::StartBossLevel(const std::string& bossName) {
    _isBoss = true;
    _levelName = bossName;
    Swallow([] { ProgressionAnalytics::Current().NewProgressionEvent(ProgressionStatus::Start, _levelName); });
}

// A boss game that ends here is a Fail without a score; a normal game is never a Fail, so its end
// is a Complete with finalscore.
void ProgressionReporter::HandleGameOver(int finalscore) {
    Swallow([finalscore] {
        if (_isBoss)
            ProgressionAnalytics::Current().NewProgressionEvent(ProgressionStatus::Fail, _levelName);
        else
            ProgressionAnalytics::Current().NewProgressionEvent(ProgressionStatus::Complete, _levelName, finalscore);
    });
}

void ProgressionReporter::BossLevelComplete() {
    Swallow([] { ProgressionAnalytics::Current().NewProgressionEvent(ProgressionStatus::Complete, _levelName); });
}
