/*
 * Checks the rules that decide whether a stored moment is more than a day, a week or a month old.
 * The windows are fixed lengths of elapsed time, 24, 168 and 720 hours, not calendar units. Each
 * test sets the device clock, makes a stored value with StoredDateTime and asks the checker, which
 * compares it with the clock's present time. The last test runs the checker's own printed checks
 * through the log.
 */
#include "game/TimeScopeChecker.h"
#include "engine/time/DeviceClock.h"
#include "game/StoredDateTime.h"
#include "support/TestWorld.h"

class TimeScopeCheckerTest : public TestWorld {};

namespace {
const DateTime Now(2024, 3, 10, 12, 0, 0, DateTimeKind::Local);

// Converts a moment that many ticks before Now. The conversion uses the clock's current offset, so
// DeviceClock has to be set before the call.
int64_t Back(int64_t ticks) { return StoredDateTime::ToBinary(Now.AddTicks(-ticks)); }
} // namespace

TEST_F(TimeScopeCheckerTest, WindowsIncludeTheirExactLengthAndEndOneTickLater) {
    constexpr int64_t H = DateTime::TicksPerHour, M = DateTime::TicksPerMinute, D = DateTime::TicksPerDay;
    struct Case {
        const char* rule;
        bool (*isNew)(int64_t);
        // Kept as a distance in ticks and converted inside the loop, because the stored value
        // differs with each offset. A negative distance is a moment still to come, which never
        // counts as new.
        int64_t back;
        bool expectNew;
    } cases[] = {
        {"day", TimeScopeChecker::IsNowNewDay, 0, false},
        {"day", TimeScopeChecker::IsNowNewDay, H, false},
        {"day", TimeScopeChecker::IsNowNewDay, 23 * H, false},
        {"day", TimeScopeChecker::IsNowNewDay, 1439 * M, false},
        {"day", TimeScopeChecker::IsNowNewDay, 24 * H, false},
        {"day", TimeScopeChecker::IsNowNewDay, 24 * H + 1, true},
        {"day", TimeScopeChecker::IsNowNewDay, 1441 * M, true},
        {"day", TimeScopeChecker::IsNowNewDay, 2 * D, true},
        {"day", TimeScopeChecker::IsNowNewDay, 366 * D, true},
        {"day", TimeScopeChecker::IsNowNewDay, -H, false}, // a moment in the future
        {"week", TimeScopeChecker::IsNowNewWeek, 6 * D, false},
        {"week", TimeScopeChecker::IsNowNewWeek, 167 * H, false},
        {"week", TimeScopeChecker::IsNowNewWeek, 168 * H, false},
        {"week", TimeScopeChecker::IsNowNewWeek, 168 * H + 1, true},
        {"week", TimeScopeChecker::IsNowNewWeek, 169 * H, true},
        {"week", TimeScopeChecker::IsNowNewWeek, 14 * D, true},
        {"month", TimeScopeChecker::IsNowNewMonth, 29 * D, false},
        {"month", TimeScopeChecker::IsNowNewMonth, 720 * H, false},
        {"month", TimeScopeChecker::IsNowNewMonth, 720 * H + 1, true},
        {"month", TimeScopeChecker::IsNowNewMonth, 31 * D, true},
    };
    // Value and clock share an offset, so the outcome must not depend on it. For example, 24 * H
    // is the last moment inside the day window, and one tick more is outside.
    for (int offset : {0, 330, -420}) {
        DeviceClock::Set(Now, offset);
        for (auto c : cases)
            EXPECT_EQ(c.isNew(Back(c.back)), c.expectNew)
                << c.rule << ", " << c.back << " ticks back, offset " << offset;
    }
}

TEST_F(TimeScopeCheckerTest, TheWindowsRollWithTheClock) {
    DeviceClock::Set(Now, 60);
    int64_t stored = StoredDateTime::ToBinary(DeviceClock::Now());
    DeviceClock::SetNow(Now.AddHours(24));
    // Exactly 24 hours have passed, which is still inside the window; the frame below moves the
    // clock just beyond it.
    EXPECT_FALSE(TimeScopeChecker::IsNowNewDay(stored));
    Frames(1); // a moment later
    EXPECT_TRUE(TimeScopeChecker::IsNowNewDay(stored));
    EXPECT_FALSE(TimeScopeChecker::IsNowNewWeek(stored));
    // no midnight: 23:59 to 00:01 is the same day window
    DeviceClock::Set(DateTime(2024, 3, 10, 23, 59, 0, DateTimeKind::Local), 60);
    stored = StoredDateTime::ToBinary(DeviceClock::Now());
    // Only two minutes have passed, so the change of date must not matter.
    DeviceClock::SetNow(DateTime(2024, 3, 11, 0, 1, 0, DateTimeKind::Local));
    EXPECT_FALSE(TimeScopeChecker::IsNowNewDay(stored));
}

TEST_F(TimeScopeCheckerTest, SelfTestPrintsTrueForEveryCheck) {
    auto run = [&] {
        // Drops lines from before this run, so that the count and the first line belong to Test
        // alone.
        log.Clear();
        TimeScopeChecker::Test();
        auto lines = log.Texts();
        // Two marker lines around 27 checks. A failure returns from the lambda only, so the second
        // run still takes place.
        ASSERT_EQ(lines.size(), 29u);
        EXPECT_EQ(lines.front(), "===TEST===");
        EXPECT_EQ(lines.back(), "===TEST===");
        for (size_t i = 1; i + 1 < lines.size(); ++i)
            EXPECT_EQ(lines[i], "true") << "check " << i;
    };
    DeviceClock::Set(Now, -300);
    run();
    // The checks must also hold against real time, not just at a chosen moment.
    DeviceClock::UseSystemClock();
    run();
}
