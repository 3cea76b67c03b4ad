/*
 * Answers date and time questions from one of two sources, chosen by the shared g_clock. While it
 * is unset, the system clock and zone are read at each call. Once set, local time is the stored
 * start plus the realtime elapsed since the anchor, and UTC is that minus the fixed offset. The
 * setters all end in Set, which restarts the elapsed count from zero.
 */
#include "engine/time/DeviceClock.h"

#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {
struct SetClock {
    bool set = false;
    int64_t startLocalTicks = 0;
    int offsetMinutes = 0;
    double anchorRealtime = 0; // Time::realtimeSinceStartup when the clock was set
};
SetClock g_clock;

// Registers a return to the system clock, so a clock set in one world does not carry into the
// next.
StaticReset::Entry g_reset([] { g_clock = SetClock{}; });

constexpr int64_t TicksPerMinute = DateTime::TicksPerMinute;

int64_t ElapsedTicks() {
    double elapsed = Time::realtimeSinceStartupAsDouble() - g_clock.anchorRealtime;
    // If realtime falls behind the anchor the clock stands at its start moment instead of running
    // backwards.
    return elapsed > 0 ? int64_t(std::llround(elapsed * double(DateTime::TicksPerSecond))) : 0;
}

int64_t SystemUtcTicks() {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // Nanoseconds since 1970 become 100 ns ticks, then shift to the year 1 base.
    return DateTime::UnixEpochTicks + int64_t(ns / 100);
}

// Offset of the system zone at a UTC moment, in seconds.
long SystemOffsetSecondsAt(int64_t utcTicks) {
    int64_t since = utcTicks - DateTime::UnixEpochTicks;
    // Rounds down rather than towards zero, which matters before 1970: one tick before the epoch
    // is second -1, not 0.
    int64_t seconds = since / DateTime::TicksPerSecond - (since % DateTime::TicksPerSecond < 0 ? 1 : 0);
    std::time_t t = std::time_t(seconds);
    std::tm tm{};
    // A moment the system cannot convert is treated as UTC.
    if (!localtime_r(&t, &tm)) return 0;
    return tm.tm_gmtoff;
}

// UTC ticks of a local wall-clock moment in the system zone: the offset is taken at the moment it
// gives, in two passes, so that moments near a daylight saving change land on the right side.
int64_t SystemLocalToUtcTicks(int64_t localTicks) {
    // Take a zone going from -5 to -4 hours at 07:00 UTC, and 03:30 local that day. Read as UTC,
    // 03:30 still has -5, so the guess is 08:30 UTC; the offset there is -4, which gives the right
    // 07:30.
    int64_t guess = localTicks - SystemOffsetSecondsAt(localTicks) * DateTime::TicksPerSecond;
    return localTicks - SystemOffsetSecondsAt(guess) * DateTime::TicksPerSecond;
}
} // namespace

DateTime DeviceClock::UtcNow() {
    if (g_clock.set)
        return DateTime(g_clock.startLocalTicks + ElapsedTicks() - g_clock.offsetMinutes * TicksPerMinute,
                        DateTimeKind::Utc);
    return DateTime(SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime DeviceClock::Now() {
    if (g_clock.set) return DateTime(g_clock.startLocalTicks + ElapsedTicks(), DateTimeKind::Local);
    return ToLocal(DateTime(SystemUtcTicks(), DateTimeKind::Utc));
}

int DeviceClock::UtcOffsetMinutes() { return UtcOffsetMinutesAt(UtcNow()); }

int DeviceClock::UtcOffsetMinutesAt(DateTime utc) {
    if (g_clock.set) return g_clock.offsetMinutes;
    return int(SystemOffsetSecondsAt(utc.Ticks()) / 60);
}

DateTime DeviceClock::ToLocal(DateTime utc) {
    // Only a moment already marked Local is returned as is; an Unspecified one is taken to be UTC.
    // ToUtc mirrors this and takes Unspecified as local.
    if (utc.Kind() == DateTimeKind::Local) return utc;
    if (g_clock.set)
        return DateTime(utc.Ticks() + g_clock.offsetMinutes * TicksPerMinute, DateTimeKind::Local);
    return DateTime(utc.Ticks() + SystemOffsetSecondsAt(utc.Ticks()) * DateTime::TicksPerSecond,
                    DateTimeKind::Local);
}

DateTime DeviceClock::ToUtc(DateTime local) {
    if (local.Kind() == DateTimeKind::Utc) return local;
    if (g_clock.set)
        return DateTime(local.Ticks() - g_clock.offsetMinutes * TicksPerMinute, DateTimeKind::Utc);
    return DateTime(SystemLocalToUtcTicks(local.Ticks()), DateTimeKind::Utc);
}

void DeviceClock::Set(DateTime localNow, int utcOffsetMinutes) {
    g_clock.set = true;
    g_clock.startLocalTicks = localNow.Ticks();
    g_clock.offsetMinutes = utcOffsetMinutes;
    // Must be taken together with the start moment, because ElapsedTicks measures from here.
    g_clock.anchorRealtime = Time::realtimeSinceStartupAsDouble();
}

// On the system clock this freezes the zone's present offset, even if localNow lies in another
// part of the year.
void DeviceClock::SetNow(DateTime localNow) { Set(localNow, UtcOffsetMinutes()); }

void DeviceClock::SetUtcOffset(int utcOffsetMinutes) {
    // Read before Set overwrites the clock it depends on. At 12:00 UTC a new offset of 60 stores
    // 13:00 as local time, which still maps back to 12:00 UTC.
    DateTime utc = UtcNow();
    Set(DateTime(utc.Ticks() + utcOffsetMinutes * TicksPerMinute), utcOffsetMinutes);
}

void DeviceClock::UseSystemClock() { g_clock = SetClock{}; }

bool DeviceClock::IsSet() { return g_clock.set; }
