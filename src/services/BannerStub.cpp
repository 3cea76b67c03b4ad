/*
 * Logs an error at Start if the component is still active.
 */
#include "services/BannerStub.h"

#include "engine/system/Log.h"

void BannerStub::Start() { Log::Error("Disable BannerStub before building!"); }
