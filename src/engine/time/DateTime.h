#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar moment: ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian), with a kind
// saying whether the ticks are UTC, local wall-clock time or unspecified. Comparisons and differences
// look at the ticks only, whatever the kind, as the stored moments of the game expect.
class DateTime {
  public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01 00:00:00

    constexpr DateTime() = default;
    // Ticks outside MinTicks..MaxTicks are clamped into the range.
    explicit constexpr DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks < MinTicks ? MinTicks : (ticks > MaxTicks ? MaxTicks : ticks)), _kind(kind) {}
    // Throws std::out_of_range for a date or time that does not exist; use Create to check instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> Create(int year, int month, int day, int hour = 0, int minute = 0,
                                          int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const; // 1..12
    int Day() const;   // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const; // 0 = Sunday .. 6 = Saturday
    int DayOfYear() const; // 1..366
    DateTime Date() const; // midnight of the same day, same kind
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // Results are clamped to the representable range.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // Calendar months and years; a day past the end of the target month becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Difference in ticks.
    friend constexpr int64_t operator-(DateTime a, DateTime b) { return a._ticks - b._ticks; }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a._ticks == b._ticks; }
    friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) {
        return a._ticks <=> b._ticks;
    }

    // "YYYY-MM-DDTHH:MM:SS", with ".fffffff" when there is a fraction of a second.
    std::string ToIsoString() const;
    // Exactly "YYYY-MM-DDTHH:MM:SS" (as `--now` takes it). On failure gives nothing and, when `error`
    // is given, a sentence saying what is wrong.
    static std::optional<DateTime> ParseIso(std::string_view text, DateTimeKind kind = DateTimeKind::Local,
                                            std::string* error = nullptr);
    // "+HH:MM" or "-HH:MM" (as `--utc-offset` takes it), at most 14 hours either way; minutes east of UTC.
    static std::optional<int> ParseUtcOffset(std::string_view text, std::string* error = nullptr);
    static std::string FormatUtcOffset(int minutes); // "+05:30", "-08:00", "+00:00"

  private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};
