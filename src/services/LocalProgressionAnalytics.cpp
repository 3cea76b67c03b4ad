/*
 * Turns progression events into "progression" records in a shared log. Both public overloads go
 * through Write, which requires an earlier Initialize and drops events while submission is
 * disabled.
 */
#include "services/LocalProgressionAnalytics.h"

#include "services/AnalyticsLog.h"

#include <stdexcept>

LocalProgressionAnalytics::LocalProgressionAnalytics(std::shared_ptr<AnalyticsLog> log) : _log(std::move(log)) {}

void LocalProgressionAnalytics::Initialize(const std::string& gameKey, const std::string& secretKey) {
    // The keys stay out of the message and the file: they are secrets of the build.
    if (gameKey.empty() || secretKey.empty()) throw std::invalid_argument("progression analytics keys missing");
    _initialized = true;
}

void LocalProgressionAnalytics::SetEnabledEventSubmission(bool enabled) { _enabled = enabled; }

void LocalProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& levelName) {
    // A null pointer means that no score was given, which keeps a real score of 0 distinct: it is
    // still written.
    Write(status, levelName, nullptr);
}

void LocalProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& levelName,
                                                    int score) {
    Write(status, levelName, &score);
}

void LocalProgressionAnalytics::Write(ProgressionStatus status, const std::string& levelName, const int* score) {
    // Checked before the enabled flag, so a call before Initialize throws even when submission is
    // off.
    if (!_initialized) throw std::logic_error("progression analytics used before Initialize");
    if (!_enabled) return;
    std::vector<AnalyticsLog::Field> fields{{"status", ProgressionStatusName(status)}, {"level", levelName}};
    if (score) fields.push_back({"score", std::to_string(*score), true});
    _log->Write("progression", fields);
}
