/*
 * Turns four static reporting calls into a call name and an argument for one optional sender.
 */
#include "bosses/BossAnalyticsSeam.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { BossAnalyticsSeam::sender = nullptr; });

// An empty std::function throws when called, so the sender is tested first and a call without one
// is dropped.
void Send(const char* call, const std::string& argument) {
    if (BossAnalyticsSeam::sender) BossAnalyticsSeam::sender(call, argument);
}
} // namespace

void BossAnalyticsSeam::ReportEvent(const std::string& eventName) { Send("event", eventName); }
void BossAnalyticsSeam::StartNormalLevel() { Send("StartNormalLevel", ""); }
void BossAnalyticsSeam::StartBossLevel(const std::string& bossName) { Send("StartBossLevel", bossName); }
void BossAnalyticsSeam::BossLevelComplete() { Send("BossLevelComplete", ""); }
