/*
 * Accepts the scene loader's simple-ad reports and drops them, as Report has an empty body.
 */
#include "app/SimpleAdAnalyticsSeam.h"

void SimpleAdAnalyticsSeam::Report(const std::string& /*eventName*/, const std::string& /*fromScene*/,
                                   const std::string& /*toScene*/) {}
