/*
 * Runs number texts, malformed and out-of-range ones included, through std::from_chars and
 * Portability::FromCharsByStrtof and compares the outcomes.
 */
#include "engine/system/Portability.h"

#include <gtest/gtest.h>

#include <string>

// The strtof fallback must read exactly what from_chars reads: same value, same stop, same error.
TEST(PortabilityTest, FloatFallbackReadsAsFromChars) {
    const char* cases[] = {"0",   "1.5",  "-2.25", "1e3",   "3.4e38", "1e39", "-1e39", "1e-50",
                           ".5",  "5.",   "0.1x",  "12abc", "",       "-",    "+1",    " 1",
                           "abc", "0x10", "1e",    "1e+2",  "inf",    "-nan", "7 8",   "1,5"};
    for (const char* c : cases) {
        std::string s(c);
        // Both start from the same marker, so a failed parse that writes to its output shows up.
        float want = -7.0f, got = -7.0f;
        auto a = std::from_chars(s.data(), s.data() + s.size(), want);
        auto b = Portability::FromCharsByStrtof(s.data(), s.data() + s.size(), got);
        EXPECT_EQ(int(a.ec), int(b.ec)) << '"' << s << '"';
        EXPECT_EQ(a.ptr - s.data(), b.ptr - s.data()) << '"' << s << '"';
        // NaN is unequal to itself, so for "-nan" only the error code and the stop position are
        // compared.
        if (a.ec == std::errc() && want == want) {
            EXPECT_EQ(want, got) << '"' << s << '"';
        } else if (a.ec != std::errc()) {
            EXPECT_EQ(-7.0f, got) << '"' << s << '"'; // left as it was
        }
    }
}
