/*
 * Returns keys fixed at compile time, where each fallback applies only if the build defines no
 * macro of that name; a definition must be a quoted string.
 */
#include "services/ServiceKeys.h"

#ifndef SMASHWALL_ATTRIBUTION_API_KEY
#define SMASHWALL_ATTRIBUTION_API_KEY ""
#endif
#ifndef SMASHWALL_PROGRESSION_GAME_KEY
#define SMASHWALL_PROGRESSION_GAME_KEY ""
#endif
#ifndef SMASHWALL_PROGRESSION_SECRET_KEY
#define SMASHWALL_PROGRESSION_SECRET_KEY ""
#endif

std::string ServiceKeys::AttributionApiKey() { return SMASHWALL_ATTRIBUTION_API_KEY; }
std::string ServiceKeys::ProgressionGameKey() { return SMASHWALL_PROGRESSION_GAME_KEY; }
std::string ServiceKeys::ProgressionSecretKey() { return SMASHWALL_PROGRESSION_SECRET_KEY; }
