#pragma once
#include <string>

// Level progression for the analytics SDK: a normal game or a boss level starts, ends in a miss or
// beats the boss. Failures of the SDK are swallowed.
class ProgressionReporter {
  public:
    static constexpr const char* NormalLevelName = "Normal Game";

    static void StartNormalLevel();
    static void StartBossLevel(const std::string& bossName);
    static void HandleGameOver(int finalscore);
    static void BossLevelComplete();

    static void ResetState(); // no level yet

    static bool isBoss() { return _isBoss; }
    static const std::string& levelName() { return _levelName; }

  private:
    static inline bool _isBoss = false;
    static inline std::string _levelName;
};
