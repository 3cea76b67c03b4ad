/*
 * Passes the stored consent on to the attribution SDK at Start and logs any exception instead of
 * letting it out.
 */
#include "services/AttributionAppOpen.h"

#include "engine/system/Log.h"
#include "services/AttributionService.h"
#include "services/ConsentHandler.h"
#include "services/ServiceKeys.h"

#include <exception>

void AttributionAppOpen::ReportAppOpen() {
    try {
        AttributionService& sdk = AttributionService::Current();
        sdk.GetInstance(ServiceKeys::AttributionApiKey());
        if (ConsentHandler::IsConsent()) {
            sdk.OptIn();
            // Connect, which reports the open, is called only after opting in; a refusal ends with
            // OptOut and no connection.
            sdk.Connect();
        } else {
            sdk.OptOut();
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Attribution exception: ") + e.what());
    } catch (...) {
        Log::Error("Attribution exception!");
    }
}

void AttributionAppOpen::Start() { ReportAppOpen(); }
