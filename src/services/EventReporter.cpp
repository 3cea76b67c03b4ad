/*
 * Forwards an event name with no parameters and stops any exception here, so callers need no
 * handling.
 */
#include "services/EventReporter.h"

#include "engine/system/Log.h"
#include "services/AnalyticsService.h"

void EventReporter::ReportEvent(const std::string& eventName) {
    try {
        AnalyticsService::Current().CustomEvent(eventName, {});
    } catch (...) {
        Log::Error("Analytics exception!");
    }
}
