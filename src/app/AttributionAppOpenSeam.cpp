/*
 * Gives callers an entry point whose body is empty, so calling it has no effect.
 */
#include "app/AttributionAppOpenSeam.h"

void AttributionAppOpenSeam::ReportAppOpen() {}
