/*
 * Keeps the analytics implementation in one slot and hands it out through Current, with a silent
 * one in use until Install is called, so callers need no null check.
 */
#include "services/ProgressionAnalytics.h"

#include "services/ServiceInstall.h"

namespace {
class QuietProgression final : public ProgressionAnalytics {
  public:
    void Initialize(const std::string&, const std::string&) override {}
    void SetEnabledEventSubmission(bool) override {}
    void NewProgressionEvent(ProgressionStatus, const std::string&) override {}
    void NewProgressionEvent(ProgressionStatus, const std::string&, int) override {}
};

// Built on first use, so code running during static initialisation can already reach it.
ServiceSlot<ProgressionAnalytics, QuietProgression>& Slot() {
    static ServiceSlot<ProgressionAnalytics, QuietProgression> slot;
    return slot;
}
} // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only by a value outside the enum, such as a cast 0.
    return "Undefined";
}

ProgressionAnalytics& ProgressionAnalytics::Current() { return Slot().Get(); }
void ProgressionAnalytics::Install(std::unique_ptr<ProgressionAnalytics> sdk) { Slot().Set(std::move(sdk)); }
