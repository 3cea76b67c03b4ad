/*
 * Runs CleanPlayerName over a table of raw names and compares each result with the expected text,
 * or with nullopt where no usable name comes out.
 */
#include "scoresapi/PlayerName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(PlayerName, IsNormalisedStrippedAndCutAtEighteenUtf16Units) {
    struct Case {
        const char* name;
        std::string in;
        // Input that is refused and input that cleans down to nothing give the same nullopt; no
        // case expects an empty string.
        std::optional<std::string> out;
    };
    // The limit counts UTF-16 units, neither bytes nor characters: ten emoji are 20 units, so nine
    // of them, 18 units, remain. Length alone can also refuse a name: the 34-letter word is cut to
    // eighteen, but 2000 letters give nullopt instead of a cut.
    const Case cases[] = {
        {"plain", "Alice", "Alice"},
        {"blanks at the ends go, inner ones stay", " \t Ann  Lee \u3000", "Ann  Lee"},
        {"control characters go", "Bo\x01\x1b[2Jb\x7f\u0085", "Bo[2Jb"},
        {"direction marks go, the script stays", "\u202E\u05DE\u05E9\u05D4\u2066", "\u05DE\u05E9\u05D4"},
        {"decomposed letters are composed (NFC)", "Ka\u0308se", "K\u00e4se"},
        {"eighteen units exactly", "abcdefghijklmnopqr", "abcdefghijklmnopqr"},
        {"cut after eighteen", "supercalifragilisticexpialidocious", "supercalifragilist"},
        // A character outside the basic plane is two units: it is never split, so the cut falls before it.
        {"no half of a surrogate pair", "abcdefghijklmnopq\U0001F600", "abcdefghijklmnopq"},
        {"four-byte characters count two each",
         "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
         "\U0001F600\U0001F600\U0001F600\U0001F600",
         "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"},
        {"a blank at the cut is not kept", "abcdefghijklmnopqr stuv", "abcdefghijklmnopqr"},
        {"nothing left", "\x01\x02 \u200F", std::nullopt},
        {"empty", "", std::nullopt},
        {"not UTF-8", "ab\xff\xfe", std::nullopt},
        {"an overlong encoding", "\xc0\xaf", std::nullopt},
        {"a lone surrogate encoded", "\xed\xa0\x80", std::nullopt},
        {"too long to be a name", std::string(2000, 'a'), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanPlayerName(c.in), c.out) << c.name;
}
