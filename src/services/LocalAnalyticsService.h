#pragma once
#include "services/AnalyticsService.h"

class AnalyticsLog;

// Custom events as lines of the analytics file: {"service":"analytics","event":name,"parameters":{...}}.
class LocalAnalyticsService final : public AnalyticsService {
  public:
    explicit LocalAnalyticsService(std::shared_ptr<AnalyticsLog> log);
    void CustomEvent(const std::string& name, const Parameters& parameters) override;

  private:
    std::shared_ptr<AnalyticsLog> _log;
};
