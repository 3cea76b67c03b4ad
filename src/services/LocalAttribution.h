#pragma once
#include "services/AttributionService.h"

class AnalyticsLog;

// Attribution as lines of the analytics file: the opt-in state when it changes, and app opens. An
// opted-out instance connects nothing. The API key is checked, never written.
class LocalAttribution final : public AttributionService {
  public:
    explicit LocalAttribution(std::shared_ptr<AnalyticsLog> log);
    void GetInstance(const std::string& apiKey) override;
    void OptIn() override;
    void OptOut() override;
    void Connect() override;

    static bool IsValidApiKey(const std::string& apiKey); // 32 upper-case letters and digits

  private:
    void RequireInstance() const;

    std::shared_ptr<AnalyticsLog> _log;
    bool _hasInstance = false;
    bool _optedIn = false;
};
