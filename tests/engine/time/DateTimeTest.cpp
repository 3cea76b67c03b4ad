/*
 * Pins down a calendar type that stores a moment as 100 ns ticks from the start of year 1,
 * together with a kind, local or UTC. Fields go in through the constructor, the checked factory or
 * ISO text and are read back from the ticks, so most tests are round trips or compare with known
 * dates. Arithmetic clamps at both ends of the range, whereas fields and text that name no real
 * date are refused.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(DateTimeTest, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // 737,424 days lie before this date, and 737,424 * 864,000,000,000 ticks a day gives the
    // number.
    EXPECT_EQ(DateTime(2020, 1, 1).Ticks(), 637'134'336'000'000'000);
    // MaxTicks is the last tick of year 9999, so the start of its final second lies 9,999,999
    // ticks earlier.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::MaxTicks - 9'999'999);
    EXPECT_EQ(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, CalendarFieldsComeBackFromTicks) {
    struct Case {
        // Days of the week count from Sunday as 0, and days of the year from 1: 29 February 2000
        // is 31 + 29 = 60.
        int y, mo, d, h, mi, s, dayOfWeek, dayOfYear;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 1, 1},         // a Monday
        {1970, 1, 1, 0, 0, 0, 4, 1},      // Thursday
        {2000, 2, 29, 12, 30, 45, 2, 60}, // leap day of a century year divisible by 400
        {1900, 3, 1, 23, 59, 59, 4, 60},  // 1900 had no 29 February
        {2020, 1, 1, 0, 0, 0, 3, 1},      // Wednesday
        {2024, 12, 31, 6, 7, 8, 2, 366},  {9999, 12, 31, 23, 59, 59, 5, 365},
    };
    for (auto c : cases) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek) << t.ToIsoString();
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << t.ToIsoString();
        // Date() drops the time of day and keeps midnight.
        EXPECT_EQ(t.Date(), DateTime(c.y, c.mo, c.d));
    }
}

TEST(DateTimeTest, DatesThatDoNotExistAreRefused) {
    // Create reports a bad date with an empty result, while the constructor throws for the same
    // fields.
    EXPECT_FALSE(DateTime::Create(2023, 2, 29));
    EXPECT_FALSE(DateTime::Create(1900, 2, 29));
    EXPECT_TRUE(DateTime::Create(2024, 2, 29));
    EXPECT_FALSE(DateTime::Create(2024, 13, 1));
    EXPECT_FALSE(DateTime::Create(2024, 4, 31));
    EXPECT_FALSE(DateTime::Create(0, 1, 1));
    EXPECT_FALSE(DateTime::Create(10000, 1, 1));
    EXPECT_FALSE(DateTime::Create(2024, 1, 1, 24, 0, 0));
    EXPECT_FALSE(DateTime::Create(2024, 1, 1, 0, 60, 0));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticKeepsTheKindAndClampsAtTheEnds) {
    // The last day of a long month is chosen so that adding months has to shorten the day: 31
    // January plus one month becomes 29 February in the leap year 2024.
    DateTime t(2024, 1, 31, 10, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29, 10));
    EXPECT_EQ(t.AddMonths(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(t.AddMonths(-2), DateTime(2023, 11, 30, 10));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-1), DateTime(2023, 2, 28));
    EXPECT_EQ(t.AddHours(-24 * 31), DateTime(2023, 12, 31, 10));
    // 1441 minutes are one day and one minute.
    EXPECT_EQ(t.AddMinutes(-1441), DateTime(2024, 1, 30, 9, 59, 0));
    EXPECT_EQ(t.AddDays(0.5), DateTime(2024, 1, 31, 22));
    // Subtracting two dates gives ticks: 1.5 s * 10,000,000 = 15,000,000.
    EXPECT_EQ(t.AddSeconds(1.5) - t, 15'000'000);
    EXPECT_EQ(t.AddTicks(-1) - t, -1);
    EXPECT_EQ(DateTime(1, 1, 1).AddDays(-1).Ticks(), DateTime::MinTicks);
    EXPECT_EQ(DateTime(9999, 12, 31).AddYears(1).Ticks(), DateTime::MaxTicks);
    // A plain 64-bit sum would overflow here, so the clamp cannot be made by looking at the sum
    // afterwards.
    EXPECT_EQ(DateTime(9999, 12, 31).AddTicks(INT64_MAX).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(1, 1, 1).AddMonths(-1).Ticks(), DateTime::MinTicks);
    EXPECT_LT(t, t.AddTicks(1));
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local)); // ticks decide
}

TEST(DateTimeTest, IsoTextRoundTripsAndBadTextSaysWhy) {
    auto t = DateTime::ParseIso("2024-02-29T23:05:09");
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, DateTime(2024, 2, 29, 23, 5, 9));
    EXPECT_EQ(t->Kind(), DateTimeKind::Local);
    EXPECT_EQ(t->ToIsoString(), "2024-02-29T23:05:09");
    // The fraction is written only when it is not zero, padded to seven digits: 1234 ticks become
    // .0001234.
    EXPECT_EQ(t->AddTicks(1234).ToIsoString(), "2024-02-29T23:05:09.0001234");

    struct Bad {
        const char* text;
        // A piece of the expected message; the message must also quote the rejected text.
        const char* says;
    } bad[] = {
        {"", "expected YYYY-MM-DDTHH:MM:SS"},
        {"2024-02-29 23:05:09", "expected YYYY-MM-DDTHH:MM:SS"},
        {"2024-2-29T23:05:09", "expected YYYY-MM-DDTHH:MM:SS"},
        {"2024-02-29T23:05:09Z", "expected YYYY-MM-DDTHH:MM:SS"},
        {"2024-0a-29T23:05:09", "expected YYYY-MM-DDTHH:MM:SS"},
        {"2023-02-29T00:00:00", "does not exist"},
        {"2024-13-01T00:00:00", "month"},
        {"0000-01-01T00:00:00", "year"},
        {"2024-01-01T24:00:00", "time"},
        {"2024-01-01T12:60:00", "time"},
    };
    for (auto b : bad) {
        std::string error;
        EXPECT_FALSE(DateTime::ParseIso(b.text, DateTimeKind::Local, &error)) << b.text;
        EXPECT_NE(error.find(b.says), std::string::npos) << b.text << ": " << error;
        EXPECT_NE(error.find(b.text), std::string::npos) << error;
    }
}

TEST(DateTimeTest, UtcOffsetText) {
    struct Good {
        const char* text;
        int minutes;
    } good[] = {{"+05:30", 330}, {"-08:00", -480}, {"+00:00", 0},
                {"-00:00", 0},   {"+14:00", 840},  {"-12:45", -765}};
    for (auto g : good) {
        EXPECT_EQ(DateTime::ParseUtcOffset(g.text), g.minutes) << g.text;
        // "-00:00" parses to 0, but 0 is written as "+00:00", so this one text does not
        // round-trip.
        if (g.text != std::string("-00:00")) {
            EXPECT_EQ(DateTime::FormatUtcOffset(g.minutes), g.text);
        }
    }
    // The form is strict: a sign, two digits, a colon, two digits and nothing after them. Minutes
    // stop at 59, and +14:01 and -15:00 lie beyond the accepted offsets.
    for (const char* b :
         {"05:30", "+5:30", "+05:3", "+0530", "+05:60", "+14:01", "-15:00", "+05:30 ", "UTC", ""}) {
        std::string error;
        EXPECT_FALSE(DateTime::ParseUtcOffset(b, &error)) << b;
        EXPECT_FALSE(error.empty()) << b;
    }
}
