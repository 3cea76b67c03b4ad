#pragma once
#include "engine/time/DateTime.h"

#include <cstdint>

// The device's date, time and time zone. By default the system clock and the system's zone. Tests and
// headless runs set a start moment and a fixed UTC offset instead; from then on the clock advances with
// Time::realtimeSinceStartup, which the World moves by each frame's unscaled length, so a simulated run
// gets simulated dates and neither a pause (time scale 0) nor slow motion holds the date back.
class DeviceClock {
  public:
    static DateTime Now();         // local time, kind Local
    static DateTime UtcNow();      // kind Utc
    static int UtcOffsetMinutes(); // of the current moment, minutes east of UTC

    // Conversions through the device's zone. A set clock's zone has one fixed offset; the system zone
    // may have daylight saving time, so its offset depends on the moment.
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
    static int UtcOffsetMinutesAt(DateTime utc);

    // Sets the local date-time and the zone's offset; the clock then advances with simulated time.
    static void Set(DateTime localNow, int utcOffsetMinutes);
    // Sets the local date-time, keeping the current offset.
    static void SetNow(DateTime localNow);
    // Changes the zone, keeping the UTC moment (as a device moved to another zone).
    static void SetUtcOffset(int utcOffsetMinutes);
    // Back to the system clock and zone (the start state).
    static void UseSystemClock();
    static bool IsSet();
};
