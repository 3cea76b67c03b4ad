/*
 * Starts the progression SDK and switches its event submission by the player's consent, swallowing
 * whatever it throws.
 */
#include "services/AnalyticsInit.h"

#include "services/ConsentHandler.h"
#include "services/ProgressionAnalytics.h"
#include "services/ServiceKeys.h"

void AnalyticsInit::Start() {
    try {
        ProgressionAnalytics& sdk = ProgressionAnalytics::Current();
        sdk.Initialize(ServiceKeys::ProgressionGameKey(), ServiceKeys::ProgressionSecretKey());
        // Only a missing consent is acted on; otherwise the SDK's own setting stands.
        if (!ConsentHandler::IsConsent()) sdk.SetEnabledEventSubmission(false);
    } catch (...) {
        // Reporting never disturbs play.
    }
}

void AnalyticsInit::ApplyConsent(bool consent) {
    try {
        ProgressionAnalytics::Current().SetEnabledEventSubmission(consent);
    } catch (...) {
    }
}
