/*
 * Keeps the installed attribution SDK in a single slot, with QuietAttribution as the substitute
 * whose calls do nothing, so callers need no check for a missing SDK.
 */
#include "services/AttributionService.h"

#include "services/ServiceInstall.h"

namespace {
class QuietAttribution final : public AttributionService {
  public:
    void GetInstance(const std::string&) override {}
    void OptIn() override {}
    void OptOut() override {}
    void Connect() override {}
};

ServiceSlot<AttributionService, QuietAttribution>& Slot() {
    // Created at the first call of Current or Install.
    static ServiceSlot<AttributionService, QuietAttribution> slot;
    return slot;
}
} // namespace

AttributionService& AttributionService::Current() { return Slot().Get(); }
void AttributionService::Install(std::unique_ptr<AttributionService> sdk) { Slot().Set(std::move(sdk)); }
