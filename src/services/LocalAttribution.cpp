/*
 * Writes attribution events to a shared log behind two gates: GetInstance must have accepted a key
 * before the other calls, and Connect writes only while opted in, which is not the starting state.
 */
#include "services/LocalAttribution.h"

#include "services/AnalyticsLog.h"

#include <algorithm>
#include <stdexcept>

LocalAttribution::LocalAttribution(std::shared_ptr<AnalyticsLog> log) : _log(std::move(log)) {}

bool LocalAttribution::IsValidApiKey(const std::string& apiKey) {
    return apiKey.size() == 32 && std::all_of(apiKey.begin(), apiKey.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

void LocalAttribution::GetInstance(const std::string& apiKey) {
    // The key itself never goes into the message: it is a secret of the build.
    if (!IsValidApiKey(apiKey)) throw std::invalid_argument("attribution API key is not 32 letters and digits");
    // A later call with a bad key throws before this line, so an earlier instance stays usable.
    _hasInstance = true;
}

void LocalAttribution::RequireInstance() const {
    if (!_hasInstance) throw std::logic_error("attribution used before GetInstance");
}

void LocalAttribution::OptIn() {
    RequireInstance();
    _optedIn = true;
    _log->Write("attribution", {{"event", "optIn"}});
}

void LocalAttribution::OptOut() {
    RequireInstance();
    _optedIn = false;
    _log->Write("attribution", {{"event", "optOut"}});
}

void LocalAttribution::Connect() {
    RequireInstance();
    // Being opted out is a normal state and returns quietly; a missing instance throws.
    if (!_optedIn) return;
    _log->Write("attribution", {{"event", "appOpen"}});
}
