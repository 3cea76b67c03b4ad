/*
 * Turns each custom event into one "analytics" record in the shared log, with a parameters field
 * only when there are parameters to nest.
 */
#include "services/LocalAnalyticsService.h"

#include "services/AnalyticsLog.h"

LocalAnalyticsService::LocalAnalyticsService(std::shared_ptr<AnalyticsLog> log) : _log(std::move(log)) {}

void LocalAnalyticsService::CustomEvent(const std::string& name, const Parameters& parameters) {
    std::vector<AnalyticsLog::Field> fields{{"event", name}};
    if (!parameters.empty()) fields.push_back({"parameters", AnalyticsLog::Object(parameters), true});
    _log->Write("analytics", fields);
}
