/*
 * Checks how a date is kept as decimal text and read back. A local moment is written as its UTC
 * ticks with the sign bit as a mark, and reading applies the offset in force at that time, so the
 * text names the same instant in any zone. The tests set the offset through the device clock, or
 * through the system's zone in one case, and then write and read. Text that holds no date reads as
 * an empty optional.
 */
#include "game/StoredDateTime.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <ctime>

class StoredDateTimeTest : public TestWorld {};

TEST_F(StoredDateTimeTest, NewYear2020UtcIsTheKnownConstant) {
    for (int offset : {0, 120, -300, 345}) {
        DeviceClock::Set(DateTime(2023, 5, 5, 0, 0, 0, DateTimeKind::Local), offset);
        // The same instant in local time: at offset 120 it is 02:00 on 1 January. The text must
        // therefore be identical at each offset: 637134336000000000 ticks with the sign bit set,
        // which reads as that number minus 2^63.
        DateTime local = DateTime(2020, 1, 1).AddMinutes(offset).WithKind(DateTimeKind::Local);
        EXPECT_EQ(StoredDateTime::Write(local), "-8586237700854775808") << offset;
        auto back = StoredDateTime::Read("-8586237700854775808");
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, local) << offset;
        // Equality also holds between dates of different kinds, so the kind needs its own check.
        EXPECT_EQ(back->Kind(), DateTimeKind::Local);
    }
}

TEST_F(StoredDateTimeTest, LocalMomentsRoundTripInZonesEitherSideOfUtc) {
    const DateTime moments[] = {
        DateTime(2020, 1, 1, 0, 0, 0),
        DateTime(2024, 2, 29, 23, 59, 59).AddTicks(9'999'999),
        DateTime(1999, 12, 31, 12, 0, 0),
        DateTime(2038, 1, 19, 3, 14, 8),
        DateTime(1, 1, 2, 0, 0, 0),
        DateTime(1, 1, 1, 3, 0, 0), // UTC falls before year one at positive offsets
    };
    // Offsets are in minutes, from +14 to -12 hours. At 330 the moment 03:00 on the first day of
    // year one lies 2.5 hours before the calendar starts in UTC, and must still come back
    // unchanged.
    for (int offset : {0, 60, 330, 840, -60, -480, -720}) {
        DeviceClock::Set(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local), offset);
        for (DateTime m : moments) {
            DateTime local = m.WithKind(DateTimeKind::Local);
            std::string text = StoredDateTime::Write(local);
            EXPECT_EQ(text[0], '-') << text; // the local mark is the sign bit
            auto back = StoredDateTime::Read(text);
            ASSERT_TRUE(back) << text;
            EXPECT_EQ(back->Ticks(), local.Ticks()) << local.ToIsoString() << " at " << offset;
        }
    }
}

TEST_F(StoredDateTimeTest, TheTextHoldsUtcSoAnotherZoneReadsTheSameMoment) {
    DeviceClock::Set(DateTime(2024, 7, 1, 18, 0, 0, DateTimeKind::Local), 120); // 16:00 UTC
    std::string text = StoredDateTime::Now();
    // 16:00 UTC is 18:00 where it was written and 11:00 at five hours west.
    DeviceClock::SetUtcOffset(-300); // the device travels west
    auto back = StoredDateTime::Read(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, DateTime(2024, 7, 1, 11, 0, 0));
    EXPECT_EQ(DeviceClock::ToUtc(*back), DateTime(2024, 7, 1, 16, 0, 0));
}

// Parsing takes the whole text or nothing: spaces, a plus sign, a fraction or a number beyond 64
// bits all fail. A plain zero is a valid number but still means no date.
TEST_F(StoredDateTimeTest, EmptyZeroAndForeignTextMeanNoDate) {
    for (const char* text :
         {"", "0", "-0", "abc", "12x", " 123", "123 ", "+5", "99999999999999999999", "1.5"})
        EXPECT_EQ(StoredDateTime::Read(text), std::nullopt) << "'" << text << "'";
}

TEST_F(StoredDateTimeTest, UtcAndUnspecifiedMomentsKeepTheirKind) {
    DeviceClock::Set(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local), 180);
    DateTime utc(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // UTC ticks are stored as they are, with a mark in the high bits; the offset of 180 must not
    // shift them.
    EXPECT_EQ(uint64_t(StoredDateTime::ToBinary(utc)), uint64_t(utc.Ticks()) | StoredDateTime::UtcMask);
    EXPECT_EQ(StoredDateTime::FromBinary(StoredDateTime::ToBinary(utc)).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(StoredDateTime::FromBinary(StoredDateTime::ToBinary(utc)), utc);
    DateTime plain(2020, 1, 1);
    // An unspecified date carries no mark, so its text is just the tick count.
    EXPECT_EQ(StoredDateTime::Write(plain), "637134336000000000");
    EXPECT_EQ(StoredDateTime::Read("637134336000000000")->Kind(), DateTimeKind::Unspecified);
}

TEST_F(StoredDateTimeTest, TheSystemZoneIsUsedWhenTheClockIsNotSet) {
    const char* old = std::getenv("TZ");
    // Copied because the pointer from getenv may not survive the setenv below.
    std::string saved = old ? old : "";
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library take up the new TZ value. The same is needed after restoring it, or
    // later tests would run in this zone.
    tzset();
    // summer (UTC-4) and winter (UTC-5) moments
    EXPECT_EQ(StoredDateTime::Write(DateTime(2019, 12, 31, 19, 0, 0, DateTimeKind::Local)),
              "-8586237700854775808");
    EXPECT_EQ(*StoredDateTime::Read("-8586237700854775808"), DateTime(2019, 12, 31, 19, 0, 0));
    DateTime summer(2020, 7, 4, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(*StoredDateTime::Read(StoredDateTime::Write(summer)), summer);
    EXPECT_EQ(DeviceClock::ToUtc(summer), DateTime(2020, 7, 4, 16, 0, 0));
    // A variable that was unset must be removed again, since an empty TZ is not the same as none.
    // The checks above are non-fatal, so a failed one still reaches this point.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(StoredDateTimeTest, KeyHelpersWriteAndReadThroughTheStore) {
    SettingsStore::Open(SettingsStore::Memory);
    DeviceClock::Set(DateTime(2024, 3, 1, 9, 30, 0, DateTimeKind::Local), -120);
    EXPECT_EQ(StoredDateTime::ReadKey("DailyDateKey"), std::nullopt);
    std::string text = StoredDateTime::WriteNow("DailyDateKey");
    EXPECT_EQ(SettingsStore::GetString("DailyDateKey"), text);
    EXPECT_EQ(StoredDateTime::ReadKey("DailyDateKey"), DateTime(2024, 3, 1, 9, 30, 0));
    SettingsStore::SetString("lakjewfUserDateConsentKey", "0");
    EXPECT_EQ(StoredDateTime::ReadKey("lakjewfUserDateConsentKey"), std::nullopt);
    // A value of another type under the key counts as no date.
    SettingsStore::SetInt("WrongType", 5);
    EXPECT_EQ(StoredDateTime::ReadKey("WrongType"), std::nullopt);
}
