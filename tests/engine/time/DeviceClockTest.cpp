/*
 * Checks a device clock that either follows the system or runs from a date and UTC offset set by
 * hand. A set clock moves on with the real length of the frames, whatever the game's time scale,
 * and local time is UTC plus the offset in minutes. A static reset drops the set date and returns
 * to the system clock and zone, whose daylight saving rules are tested under a zone fixed for the
 * purpose.
 */
#include "engine/time/DeviceClock.h"
#include "engine/system/StaticReset.h"
#include "engine/time/Time.h"
#include "support/TestWorld.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

class DeviceClockTest : public TestWorld {};

namespace {
// Runs `body` with the system zone set by a POSIX TZ rule, then puts the zone back.
template <class F> void InZone(const char* tz, F body) {
    const char* old = std::getenv("TZ");
    // The text is copied because setenv may invalidate the pointer from getenv; afterwards `old`
    // only tells whether the variable existed.
    std::string saved = old ? old : "";
    setenv("TZ", tz, 1);
    // The C library takes up the changed variable at this call, and again after it is restored.
    tzset();
    body();
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
} // namespace

TEST_F(DeviceClockTest, ASetClockGivesLocalAndUtcThroughItsOffset) {
    struct Case {
        // Minutes east of UTC. The utc column is a separate moment for the conversions and need
        // not match the time the clock is set to: 00:00 UTC on the 6th at -480 is 16:00 on the
        // 5th.
        int offset;
        DateTime utc;
    } cases[] = {
        {330, DateTime(2024, 3, 5, 8, 37, 0)}, // +05:30
        {-480, DateTime(2024, 3, 6, 0, 0, 0)}, // -08:00: the local day is still the 5th
        {0, DateTime(2024, 3, 5, 14, 0, 0)},
    };
    for (auto c : cases) {
        DeviceClock::Set(DateTime(2024, 3, 5, 14, 7, 0, DateTimeKind::Local), c.offset);
        EXPECT_TRUE(DeviceClock::IsSet());
        EXPECT_EQ(DeviceClock::Now(), DateTime(2024, 3, 5, 14, 7, 0));
        EXPECT_EQ(DeviceClock::Now().Kind(), DateTimeKind::Local);
        EXPECT_EQ(DeviceClock::UtcNow().Kind(), DateTimeKind::Utc);
        // For +05:30 the difference is 330 minutes' worth of ticks.
        EXPECT_EQ(DeviceClock::Now() - DeviceClock::UtcNow(), c.offset * DateTime::TicksPerMinute);
        EXPECT_EQ(DeviceClock::UtcOffsetMinutes(), c.offset);
        DateTime utc = c.utc.WithKind(DateTimeKind::Utc);
        DateTime local = DeviceClock::ToLocal(utc);
        EXPECT_EQ(local - utc, c.offset * DateTime::TicksPerMinute);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(DeviceClock::ToUtc(local), utc);
        EXPECT_EQ(DeviceClock::ToUtc(local).Kind(), DateTimeKind::Utc);
    }
}

TEST_F(DeviceClockTest, ASetClockAdvancesWithRealTimeNotGameTime) {
    DeviceClock::Set(DateTime(2024, 12, 31, 23, 59, 59, DateTimeKind::Local), 60);
    Time::timeScale = 0; // paused game: the date goes on
    // 90 frames of 1/60 s make 1.5 s, which carries 23:59:59 over into the new year.
    Frames(90, 1.0f / 60.0f);
    EXPECT_NEAR(double(DeviceClock::Now() - DateTime(2024, 12, 31, 23, 59, 59)) / DateTime::TicksPerSecond,
                1.5, 1e-3);
    EXPECT_EQ(DeviceClock::Now().Year(), 2025);
    Time::timeScale = 0.25f;
    // 60 frames of 0.5 s add 30 s to the 1.5 s already counted.
    Frames(60, 0.5f); // frames longer than what one frame may owe still count in full
    EXPECT_NEAR(double(DeviceClock::Now() - DateTime(2024, 12, 31, 23, 59, 59)) / DateTime::TicksPerSecond,
                31.5, 1e-3);
}

TEST_F(DeviceClockTest, ChangingTheZoneKeepsTheUtcMoment) {
    // Noon at +120 is 10:00 UTC; moving to -300 leaves that moment alone and shows it as 05:00.
    DeviceClock::Set(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Local), 120);
    DateTime utc = DeviceClock::UtcNow();
    DeviceClock::SetUtcOffset(-300);
    EXPECT_EQ(DeviceClock::UtcNow(), utc);
    EXPECT_EQ(DeviceClock::Now(), DateTime(2024, 6, 1, 5, 0, 0));
    // SetNow replaces the date but keeps the offset of -300, so local midnight is 05:00 UTC.
    DeviceClock::SetNow(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DeviceClock::UtcOffsetMinutes(), -300);
    EXPECT_EQ(DeviceClock::UtcNow(), DateTime(2030, 1, 1, 5, 0, 0));
}

TEST_F(DeviceClockTest, TheSystemClockIsTheDefaultAndComesBackAfterAReset) {
    DeviceClock::Set(DateTime(2001, 1, 1, 0, 0, 0, DateTimeKind::Local), 0);
    StaticReset::ResetAll();
    EXPECT_FALSE(DeviceClock::IsSet());
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // The system count is in nanoseconds since 1970; dividing by 100 gives ticks, and the epoch's
    // ticks shift it to year 1.
    int64_t systemTicks = DateTime::UnixEpochTicks + ns / 100;
    // The two clocks are read at slightly different moments, so a minute of difference is allowed.
    EXPECT_NEAR(double(DeviceClock::UtcNow().Ticks() - systemTicks) / DateTime::TicksPerSecond, 0, 60);
    DateTime utc = DeviceClock::UtcNow();
    // The zone of the machine is unknown here, so the conversion is compared with the offset
    // reported for the same moment.
    EXPECT_EQ(DeviceClock::ToLocal(utc) - utc,
              DeviceClock::UtcOffsetMinutesAt(utc) * DateTime::TicksPerMinute);
}

TEST_F(DeviceClockTest, TheSystemZoneFollowsDaylightSavingTime) {
    // POSIX offsets count westwards, so EST5 is UTC-5. Daylight time runs from the second Sunday
    // of March to the first Sunday of November.
    InZone("EST5EDT,M3.2.0,M11.1.0", [] {
        DateTime winter(2020, 1, 15, 12, 0, 0, DateTimeKind::Utc);
        DateTime summer(2020, 7, 15, 12, 0, 0, DateTimeKind::Utc);
        EXPECT_EQ(DeviceClock::UtcOffsetMinutesAt(winter), -300);
        EXPECT_EQ(DeviceClock::UtcOffsetMinutesAt(summer), -240);
        EXPECT_EQ(DeviceClock::ToLocal(winter), DateTime(2020, 1, 15, 7, 0, 0));
        EXPECT_EQ(DeviceClock::ToLocal(summer), DateTime(2020, 7, 15, 8, 0, 0));
        // Going back to UTC starts from a local time alone, so the right offset, -240 here and
        // -300 in winter, has to be found from that date.
        EXPECT_EQ(DeviceClock::ToUtc(DateTime(2020, 7, 15, 8, 0, 0, DateTimeKind::Local)), summer);
        EXPECT_EQ(DeviceClock::ToUtc(DateTime(2020, 1, 15, 7, 0, 0, DateTimeKind::Local)), winter);
        // the hour after the spring change: 2020-03-08 03:30 EDT is 07:30 UTC
        EXPECT_EQ(DeviceClock::ToUtc(DateTime(2020, 3, 8, 3, 30, 0, DateTimeKind::Local)),
                  DateTime(2020, 3, 8, 7, 30, 0));
    });
}
