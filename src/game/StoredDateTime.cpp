/*
 * Turns a moment into one signed 64-bit number with its decimal text, and back. The top two bits
 * carry the kind and the low 62 the ticks; writing goes through ToBinary, reading through
 * ParseBinary and then FromBinary. Both directions ask the device clock for the zone offset of a
 * local moment, so a zone change in between shifts the local time read back.
 */
#include "game/StoredDateTime.h"

#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"

#include <charconv>

namespace {
// Past the largest tick count, where a local moment whose UTC time falls before 0001-01-01 wraps to.
constexpr int64_t TicksCeiling = 0x4000000000000000ll;
} // namespace

int64_t StoredDateTime::ToBinary(DateTime moment) {
    switch (moment.Kind()) {
    case DateTimeKind::Local: {
        int64_t offset =
            int64_t(DeviceClock::UtcOffsetMinutesAt(DeviceClock::ToUtc(moment))) * DateTime::TicksPerMinute;
        int64_t utc = moment.Ticks() - offset;
        // At an offset of +60 minutes, local 0001-01-01 00:00 gives minus one hour; adding the
        // ceiling makes it positive and keeps it clear of the two kind bits.
        if (utc < 0) utc += TicksCeiling;
        return int64_t(uint64_t(utc) | LocalMask);
    }
    case DateTimeKind::Utc:
        return int64_t(uint64_t(moment.Ticks()) | UtcMask);
    default:
        return moment.Ticks();
    }
}

DateTime StoredDateTime::FromBinary(int64_t binary) {
    uint64_t bits = uint64_t(binary);
    int64_t ticks = int64_t(bits & TicksMask);
    // Tested before the UTC bit, so a value with both bits set is read as local.
    if (bits & LocalMask) {
        // Ticks in the last day below the ceiling are wrapped ones; this makes them negative again
        // before the offset is added back.
        if (ticks > TicksCeiling - DateTime::TicksPerDay) ticks -= TicksCeiling;
        DateTime utc(ticks, DateTimeKind::Utc);
        int64_t offset = int64_t(DeviceClock::UtcOffsetMinutesAt(utc)) * DateTime::TicksPerMinute;
        return DateTime(ticks + offset, DateTimeKind::Local);
    }
    return DateTime(ticks, (bits & UtcMask) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string StoredDateTime::Write(DateTime moment) { return std::to_string(ToBinary(moment)); }

std::optional<int64_t> StoredDateTime::ParseBinary(std::string_view text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses text
    // such as "12x".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value == 0)
        return std::nullopt;
    return value;
}

std::optional<DateTime> StoredDateTime::Read(std::string_view text) {
    auto binary = ParseBinary(text);
    if (!binary) return std::nullopt;
    return FromBinary(*binary);
}

std::string StoredDateTime::Now() { return Write(DeviceClock::Now()); }

std::string StoredDateTime::WriteNow(std::string_view key) {
    std::string text = Now();
    SettingsStore::SetString(key, text);
    return text;
}

std::optional<DateTime> StoredDateTime::ReadKey(std::string_view key) {
    return Read(SettingsStore::GetString(key));
}
