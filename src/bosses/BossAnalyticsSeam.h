#pragma once
#include <functional>
#include <string>

// The analytics reporters are not in the game yet; the boss levels' and the boss screen's reports go
// through here. When they arrive, ReportEvent calls EventReporter.ReportEvent(name) and the three
// progression calls go to ProgressionReporter's StartNormalLevel, StartBossLevel(name) and
// BossLevelComplete. Until then nothing is sent, unless a sender is set (tests set one to see what would
// go out): it gets the call's name ("event", "StartNormalLevel", "StartBossLevel", "BossLevelComplete")
// and its argument.
class BossAnalyticsSeam {
  public:
    using Sender = std::function<void(const std::string& call, const std::string& argument)>;
    static inline Sender sender;

    static void ReportEvent(const std::string& eventName);
    static void StartNormalLevel();
    static void StartBossLevel(const std::string& bossName);
    static void BossLevelComplete();
};
