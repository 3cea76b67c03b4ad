#pragma once
#include <functional>
#include <string>

// The engine's analytics service is not in the game yet; the hub's "missionCompleted" report goes
// through here. When the service arrives, Send hands it the custom event `eventName` with the one
// parameter `paramName` = `value`. Until then nothing is sent, unless a sender is set (tests set one to
// check what would go out, or one that throws to check that a failing service does not stop play).
class MissionAnalyticsSeam {
  public:
    using Sender = std::function<void(const std::string& eventName, const std::string& paramName,
                                      const std::string& value)>;
    static inline Sender sender;

    // May throw whatever the service throws; the caller catches and logs it.
    static void Send(const std::string& eventName, const std::string& paramName, const std::string& value);
};
