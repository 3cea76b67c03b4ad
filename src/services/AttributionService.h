#pragma once
#include <memory>
#include <string>

// The install-attribution SDK: an instance for the game's API key, opted in or out, and connected to
// report an app open. Calls may throw when it fails.
class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void GetInstance(const std::string& apiKey) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
    virtual void Connect() = 0;

    static AttributionService& Current();
    static void Install(std::unique_ptr<AttributionService> sdk);
};
