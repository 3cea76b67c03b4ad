/*
 * Checks the grouping of digits in threes, including negative numbers and LLONG_MIN, whose
 * magnitude does not fit in a long long.
 */
#include "scoring/ScoreFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

TEST(ScoreFormatTest, NumbersAreWrittenWithThousandsSeparators) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {1234567, "1,234,567"},
        {-1234, "-1,234"},
        {INT_MAX, "2,147,483,647"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(ScoreFormat::Thousands(value), text);
}
