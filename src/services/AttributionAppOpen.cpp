/*
 * Passes the player's consent answer to the attribution SDK, on the behaviour's first frame and
 * whenever the answer changes. Both paths go through one helper that asks for the instance before
 * anything else and keeps exceptions from reaching the caller.
 */
#include "services/AttributionAppOpen.h"

#include "engine/system/Log.h"
#include "services/AttributionService.h"
#include "services/ConsentHandler.h"
#include "services/ServiceKeys.h"

#include <exception>

namespace {
// Runs `f` on the SDK instance for the game's key; a failure is logged and play goes on.
template <class F> void WithInstance(F&& f) {
    try {
        AttributionService& sdk = AttributionService::Current();
        sdk.GetInstance(ServiceKeys::AttributionApiKey());
        f(sdk);
    } catch (const std::exception& e) {
        Log::Error(std::string("Attribution exception: ") + e.what());
    } catch (...) {
        Log::Error("Attribution exception!");
    }
}
} // namespace

void AttributionAppOpen::ReportAppOpen() {
    WithInstance([](AttributionService& sdk) {
        if (ConsentHandler::IsConsent()) {
            // The opt-in goes first, so that the connect reports the app open with the consent
            // already set.
            sdk.OptIn();
            sdk.Connect();
        } else {
            sdk.OptOut();
        }
    });
}

void AttributionAppOpen::ApplyConsent(bool consent) {
    WithInstance([consent](AttributionService& sdk) {
        if (consent)
            sdk.OptIn();
        else
            sdk.OptOut();
    });
}

void AttributionAppOpen::Start() { ReportAppOpen(); }
