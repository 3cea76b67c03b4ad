#include "game/TimeScopeChecker.h"

#include "engine/system/Log.h"
#include "engine/time/DeviceClock.h"
#include "game/StoredDateTime.h"
#include "game/TimeScope.h"

namespace {
// Local ticks on both sides, as the stored moment reads back in the device's zone.
bool IsNewAt(int64_t dateTimeBinary, DateTime now, int hours) {
    DateTime stored = StoredDateTime::FromBinary(dateTimeBinary);
    return now.Ticks() - hours * DateTime::TicksPerHour > stored.Ticks();
}

void LogBool(bool value) { Log::Message(value ? "true" : "false"); }
} // namespace

bool TimeScopeChecker::IsNowNewDay(int64_t dateTimeBinary) {
    return IsNewAt(dateTimeBinary, DeviceClock::Now(), DayHours);
}

bool TimeScopeChecker::IsNowNewWeek(int64_t dateTimeBinary) {
    return IsNewAt(dateTimeBinary, DeviceClock::Now(), WeekHours);
}

bool TimeScopeChecker::IsNowNewMonth(int64_t dateTimeBinary) {
    return IsNewAt(dateTimeBinary, DeviceClock::Now(), MonthHours);
}

// Every check is made against one reading of the clock, so the exact boundaries (one day, 24 hours,
// 1440 minutes, seven days, 168 hours back) test "still current" whether the clock runs or not.
void TimeScopeChecker::Test() {
    const DateTime now = DeviceClock::Now();
    auto day = [&](DateTime m) { return IsNewAt(StoredDateTime::ToBinary(m), now, DayHours); };
    auto week = [&](DateTime m) { return IsNewAt(StoredDateTime::ToBinary(m), now, WeekHours); };

    Log::Message("===TEST===");
    LogBool(!day(now));
    LogBool(!day(now.AddDays(-1)));
    LogBool(day(now.AddDays(-2)));
    LogBool(day(now.AddYears(-1)));
    LogBool(!day(now.AddHours(-1)));
    LogBool(!day(now.AddHours(-23)));
    LogBool(!day(now.AddHours(-24)));
    LogBool(!day(now.AddMinutes(-1439)));
    LogBool(!day(now.AddMinutes(-1440)));
    LogBool(day(now.AddMinutes(-1441)));

    LogBool(!week(now));
    for (int d = 1; d <= 9; ++d)
        LogBool(week(now.AddDays(-d)) == (d > 7));
    LogBool(week(now.AddDays(-13)));
    LogBool(week(now.AddDays(-14)));
    LogBool(week(now.AddYears(-1)));
    LogBool(!week(now.AddHours(-167)));
    LogBool(!week(now.AddHours(-168)));
    LogBool(week(now.AddHours(-169)));

    LogBool(TimeScope::Today < TimeScope::Week && TimeScope::Week < TimeScope::AllTime);
    Log::Message("===TEST===");
}
