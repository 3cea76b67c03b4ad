/*
 * Declares a progression sink over a shared log, where initialisation and the submission switch
 * are separate states: the switch may be set before Initialize, but events need Initialize first.
 */
#pragma once
#include "services/ProgressionAnalytics.h"

class AnalyticsLog;

// Progression events as lines of the analytics file. With submission disabled nothing is written.
class LocalProgressionAnalytics final : public ProgressionAnalytics {
  public:
    explicit LocalProgressionAnalytics(std::shared_ptr<AnalyticsLog> log);
    void Initialize(const std::string& gameKey, const std::string& secretKey) override;
    void SetEnabledEventSubmission(bool enabled) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& levelName) override;
    void NewProgressionEvent(ProgressionStatus status, const std::string& levelName, int score) override;

    bool submissionEnabled() const { return _enabled; }

  private:
    // score may be null and is only read during the call.
    void Write(ProgressionStatus status, const std::string& levelName, const int* score);

    std::shared_ptr<AnalyticsLog> _log;
    bool _initialized = false;
    // Submission is on until SetEnabledEventSubmission turns it off.
    bool _enabled = true;
};
