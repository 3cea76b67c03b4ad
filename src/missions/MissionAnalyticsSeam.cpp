/*
 * Passes a report on to the settable sender, or drops it when none is set; a static reset empties
 * the sender.
 */
#include "missions/MissionAnalyticsSeam.h"

#include "engine/system/StaticReset.h"

namespace {
StaticReset::Entry g_reset([] { MissionAnalyticsSeam::sender = nullptr; });
}

void MissionAnalyticsSeam::Send(const std::string& eventName, const std::string& paramName,
                                const std::string& value) {
    if (sender) sender(eventName, paramName, value);
}
