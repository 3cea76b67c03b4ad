#pragma once
#include <cstdint>

// Rolling date windows from a stored moment (the 64-bit value of a stored date-time): a new day, week
// or month begins once strictly more than 24, 168 or 720 hours have passed since it. Exactly the
// window, to the tick, still belongs to it. No midnight, no week start, no reference zone.
class TimeScopeChecker {
  public:
    static constexpr int DayHours = 24;
    static constexpr int WeekHours = 168;
    static constexpr int MonthHours = 720;

    static bool IsNowNewDay(int64_t dateTimeBinary);
    static bool IsNowNewWeek(int64_t dateTimeBinary);
    static bool IsNowNewMonth(int64_t dateTimeBinary);

    // Self-test: logs "===TEST===", one boolean per check ("true" when the rule is right), "===TEST===".
    static void Test();
};
