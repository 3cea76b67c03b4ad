#pragma once
#include "engine/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A moment as the settings store keeps it: the decimal text of a signed 64-bit value holding the
// moment's UTC ticks, with the top bit set to mark a local time (so a stored local moment is negative).
// 2020-01-01 00:00:00 UTC, as a local moment, is "-8586237700854775808". Local moments go through the
// device clock's zone both ways. The empty text and "0" mean that no date is stored.
class StoredDateTime {
  public:
    static constexpr uint64_t LocalMask = 0x8000000000000000ull;
    static constexpr uint64_t UtcMask = 0x4000000000000000ull;
    static constexpr uint64_t KindMask = 0xC000000000000000ull;
    static constexpr uint64_t TicksMask = 0x3FFFFFFFFFFFFFFFull;

    // Local: UTC ticks (through the device zone) | LocalMask; Utc: ticks | UtcMask; Unspecified: ticks.
    static int64_t ToBinary(DateTime moment);
    // The inverse; a local moment comes back as local time in the device's current zone.
    static DateTime FromBinary(int64_t binary);

    static std::string Write(DateTime moment); // decimal text of ToBinary
    // Nothing for "" and "0" (no date) and for text that is not a whole decimal 64-bit number.
    static std::optional<int64_t> ParseBinary(std::string_view text);
    static std::optional<DateTime> Read(std::string_view text);

    // The device clock's current local moment, written.
    static std::string Now();

    // Settings-store helpers: write the current local moment under `key` (not saved; the caller
    // flushes) and return the text written; read the moment under `key`, nothing when none is stored.
    static std::string WriteNow(std::string_view key);
    static std::optional<DateTime> ReadKey(std::string_view key);
};
