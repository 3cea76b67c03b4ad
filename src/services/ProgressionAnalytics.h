/*
 * Interface between the game's level reports and an analytics SDK, with one current implementation
 * shared by all callers.
 */
#pragma once
#include <memory>
#include <string>

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

const char* ProgressionStatusName(ProgressionStatus status);

// The level-progression analytics SDK. Calls may throw when it fails.
class ProgressionAnalytics {
  public:
    virtual ~ProgressionAnalytics() = default;
    virtual void Initialize(const std::string& gameKey, const std::string& secretKey) = 0;
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& levelName) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& levelName, int score) = 0;

    // The reference holds only until the next Install or static reset, which may destroy the
    // object behind it.
    static ProgressionAnalytics& Current();
    static void Install(std::unique_ptr<ProgressionAnalytics> sdk);
};
