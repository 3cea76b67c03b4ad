#pragma once
#include <string>

// The analytics service is not in the game yet; the scene loader's simple-ad reports go through here.
// When it arrives, Report sends `eventName` with the parameters "fromScene" and "toScene" and logs an
// error with the failure's message when sending fails.
class SimpleAdAnalyticsSeam {
  public:
    static void Report(const std::string& eventName, const std::string& fromScene,
                       const std::string& toScene);
};
