/*
 * Keeps the installed analytics service in a single slot, with QuietAnalytics as the substitute
 * that ignores events.
 */
#include "services/AnalyticsService.h"

#include "services/ServiceInstall.h"

namespace {
class QuietAnalytics final : public AnalyticsService {
  public:
    void CustomEvent(const std::string&, const Parameters&) override {}
};

ServiceSlot<AnalyticsService, QuietAnalytics>& Slot() {
    // Built on first use, so it does not depend on the order of static initialisation.
    static ServiceSlot<AnalyticsService, QuietAnalytics> slot;
    return slot;
}
} // namespace

AnalyticsService& AnalyticsService::Current() { return Slot().Get(); }
void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) { Slot().Set(std::move(service)); }
