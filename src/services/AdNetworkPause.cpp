/*
 * Passes the application's pause and resume on to the current ad service.
 */
#include "services/AdNetworkPause.h"

#include "services/AdService.h"

void AdNetworkPause::OnApplicationPause(bool paused) { AdService::Current().OnApplicationPause(paused); }
