#pragma once
#include "game/TimeScope.h"

#include <cstdint>
#include <limits>

// Which reports a time scope's list counts: today's the reports of the last 24 hours, this week's those of
// the last 168, all time every one. Rolling windows, no midnight and no week start; a report exactly 24
// (168) hours old still counts. Times are UTC ticks of 100 ns. The local games service and the scores
// server both ask here, so the two lists always mean the same thing.
namespace TimeScopeWindow {
inline constexpr int64_t TicksPerHour = 36'000'000'000;

// 0 for a scope without a window.
constexpr int64_t Hours(TimeScope scope) {
    switch (scope) {
    case TimeScope::Today:
        return 24;
    case TimeScope::Week:
        return 168;
    default:
        return 0;
    }
}

// The oldest report time that still counts at `nowTicks`.
constexpr int64_t Start(TimeScope scope, int64_t nowTicks) {
    int64_t hours = Hours(scope);
    return hours > 0 ? nowTicks - hours * TicksPerHour : std::numeric_limits<int64_t>::min();
}
} // namespace TimeScopeWindow
