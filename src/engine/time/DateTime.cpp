/*
 * Converts between a single tick count and calendar fields, and does arithmetic and text
 * conversion on top of that. Dates pass through the chrono calendar as whole days, while the time
 * of day comes from plain division and remainder. Arithmetic saturates at the ends of the range
 * instead of wrapping. Parsers check the layout first and the values second, so the error text can
 * name what is wrong.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {
using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t EpochDays = 719'162;

struct Civil {
    int year, month, day;
};

Civil CivilFromTicks(int64_t ticks) {
    // Ticks are never negative, so the division rounds down to the day. Day 0 is 0001-01-01, and
    // subtracting EpochDays moves it to the 1970 base that sys_days uses.
    int64_t days = ticks / DateTime::TicksPerDay;
    year_month_day ymd{sys_days{std::chrono::days{days - EpochDays}}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

// Inverse of CivilFromTicks for whole days: 1970-01-01 gives 0 + 719162. The date must exist, so
// callers validate or shorten the day first.
int64_t DaysFromCivil(int year, int month, int day) {
    sys_days d{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
               std::chrono::day{unsigned(day)}};
    return int64_t(d.time_since_epoch().count()) + EpochDays;
}

// The delta is rounded to whole ticks first and added as an integer: a double cannot hold today's tick
// count exactly.
int64_t ClampedAdd(int64_t ticks, double delta) {
    // Only NaN differs from itself; it leaves the moment unchanged.
    if (!(delta == delta)) return ticks;
    // Huge and infinite deltas are settled here, before llround, whose result is unspecified when
    // the value does not fit.
    if (delta >= double(DateTime::MaxTicks)) return DateTime::MaxTicks;
    if (delta <= -double(DateTime::MaxTicks)) return DateTime::MinTicks;
    int64_t d = std::llround(delta);
    // The limit is moved to the other side of the comparison so that the check itself cannot
    // overflow.
    if (d > 0 && ticks > DateTime::MaxTicks - d) return DateTime::MaxTicks;
    if (d < 0 && ticks < DateTime::MinTicks - d) return DateTime::MinTicks;
    return ticks + d;
}

std::nullopt_t Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

// Exactly `n` decimal digits at `text[pos]`.
bool Digits(std::string_view text, size_t pos, size_t n, int& out) {
    // Checked before any character is read, so a short text fails instead of being read past its
    // end.
    if (pos + n > text.size()) return false;
    int v = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    // Written on success only; a failed call leaves `out` as it was.
    out = v;
    return true;
}
} // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gives 0 for a month that does not exist, so no day can pass a check against it.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::optional<DateTime> DateTime::Create(int year, int month, int day, int hour, int minute, int second,
                                         DateTimeKind kind) {
    // The month is tested before DaysInMonth is used, and a second of 60 is refused, so leap
    // seconds have no representation.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    // The tick constants are 64-bit, which makes each product 64-bit although the fields are int.
    int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour +
                    minute * TicksPerMinute + second * TicksPerSecond;
    return DateTime(ticks, kind);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    auto d = Create(year, month, day, hour, minute, second, kind);
    // Reached for any field Create rejects, such as 29 February in a common year.
    if (!d) throw std::out_of_range("DateTime: no such date or time");
    *this = *d;
}

int DateTime::Year() const { return CivilFromTicks(_ticks).year; }
int DateTime::Month() const { return CivilFromTicks(_ticks).month; }
int DateTime::Day() const { return CivilFromTicks(_ticks).day; }
// Whole hours since the start, reduced to the current day: 49 hours give 49 % 24 = 1. Minute,
// Second and Millisecond work the same way with their own unit.
int DateTime::Hour() const { return int(_ticks / TicksPerHour % 24); }
int DateTime::Minute() const { return int(_ticks / TicksPerMinute % 60); }
int DateTime::Second() const { return int(_ticks / TicksPerSecond % 60); }
int DateTime::Millisecond() const { return int(_ticks / TicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return int((_ticks / TicksPerDay + 1) % 7); }

int DateTime::DayOfYear() const {
    Civil c = CivilFromTicks(_ticks);
    // Days since 1 January, plus one so that counting starts at 1: 1 March 2024 is 31 + 29 = 60
    // days in, so day 61.
    return int(_ticks / TicksPerDay - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TicksPerDay, _kind); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left rather than the sum, which could overflow.
    if (ticks > 0 && _ticks > MaxTicks - ticks) return DateTime(MaxTicks, _kind);
    if (ticks < 0 && _ticks < MinTicks - ticks) return DateTime(MinTicks, _kind);
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::AddSeconds(double s) const {
    return DateTime(ClampedAdd(_ticks, s * TicksPerSecond), _kind);
}
DateTime DateTime::AddMinutes(double m) const {
    return DateTime(ClampedAdd(_ticks, m * TicksPerMinute), _kind);
}
DateTime DateTime::AddHours(double h) const { return DateTime(ClampedAdd(_ticks, h * TicksPerHour), _kind); }
DateTime DateTime::AddDays(double d) const { return DateTime(ClampedAdd(_ticks, d * TicksPerDay), _kind); }

DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilFromTicks(_ticks);
    // Months are counted from year 0 with January as 0, so carrying into years is a plain
    // division. 31 January 2024 plus one month is 2024 * 12 + 0 + 1 = 24289, which splits into
    // year 2024 and remainder 1, so February; the day then drops from 31 to 29.
    int64_t index = int64_t(c.year) * 12 + (c.month - 1) + months;
    int64_t year = index / 12;
    int month = int(index % 12) + 1;
    // An index below 12 means a year before 1. Both limits are handled before the month and year
    // reach the calendar functions, since a negative index gives a useless remainder.
    if (index < 12) return DateTime(MinTicks, _kind);
    if (year > 9999) return DateTime(MaxTicks, _kind);
    int day = std::min(c.day, DaysInMonth(int(year), month));
    return DateTime(DaysFromCivil(int(year), month, day) * TicksPerDay + _ticks % TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const {
    // The product is made in 64 bits and limited to 120000 months, or 10000 years. That is enough
    // to leave the range from any year, so AddMonths still saturates, and the value fits an int.
    return AddMonths(int(std::clamp<int64_t>(int64_t(years) * 12, -120000, 120000)));
}

std::string DateTime::ToIsoString() const {
    Civil c = CivilFromTicks(_ticks);
    char buf[40];
    // Ticks within the second, padded to seven digits below so that leading zeros survive: 50000
    // ticks print as .0050000.
    int64_t fraction = _ticks % TicksPerSecond;
    if (fraction == 0)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, Hour(),
                      Minute(), Second());
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", c.year, c.month, c.day, Hour(),
                      Minute(), Second(), (long long)fraction);
    return buf;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text, DateTimeKind kind, std::string* error) {
    const std::string expected = "expected YYYY-MM-DDTHH:MM:SS, got \"" + std::string(text) + "\"";
    int y, mo, d, h, mi, s;
    // The length is tested first, which makes the fixed positions after it valid to index. Digits
    // accepts no sign, so the parsed numbers cannot be negative.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || !Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) ||
        !Digits(text, 11, 2, h) || !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return Fail(error, expected);
    if (y < 1) return Fail(error, "year must be 0001 or later in \"" + std::string(text) + "\"");
    if (mo < 1 || mo > 12) return Fail(error, "month must be 01..12 in \"" + std::string(text) + "\"");
    if (d < 1 || d > DaysInMonth(y, mo))
        return Fail(error, "day " + std::to_string(d) + " does not exist in that month in \"" +
                               std::string(text) + "\"");
    if (h > 23 || mi > 59 || s > 59)
        return Fail(error, "time must be 00:00:00..23:59:59 in \"" + std::string(text) + "\"");
    return Create(y, mo, d, h, mi, s, kind);
}

std::optional<int> DateTime::ParseUtcOffset(std::string_view text, std::string* error) {
    int h, m;
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':' || !Digits(text, 1, 2, h) ||
        !Digits(text, 4, 2, m))
        return Fail(error, "expected +HH:MM or -HH:MM, got \"" + std::string(text) + "\"");
    if (m > 59) return Fail(error, "minutes must be 00..59 in \"" + std::string(text) + "\"");
    // "-05:30" gives 5 * 60 + 30 = 330 here and -330 on return. The limit is inclusive: 14:00 is
    // 840 and passes, 14:01 is 841 and fails.
    int minutes = h * 60 + m;
    if (minutes > 14 * 60)
        return Fail(error, "offset must be at most 14:00 either way, got \"" + std::string(text) + "\"");
    return text[0] == '-' ? -minutes : minutes;
}

std::string DateTime::FormatUtcOffset(int minutes) {
    char buf[16];
    int a = std::abs(minutes);
    // The sign is printed separately from the absolute value, so -30 becomes "-00:30" and keeps
    // its minus. The hours are cut to two digits.
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", minutes < 0 ? '-' : '+', a / 60 % 100, a % 60);
    return buf;
}
