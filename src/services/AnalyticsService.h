#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The analytics service of the engine: custom events with a name and optional string parameters.
// Calls may throw when the service fails; the game's reporters catch and log.
class AnalyticsService {
  public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AnalyticsService() = default;
    virtual void CustomEvent(const std::string& name, const Parameters& parameters) = 0;

    // The installed service; one that sends nothing until a service is installed.
    static AnalyticsService& Current();
    static void Install(std::unique_ptr<AnalyticsService> service);
};
