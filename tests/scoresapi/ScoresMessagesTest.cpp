/*
 * Checks the JSON messages for scores in both directions: which report bodies ReadReportRequest
 * accepts, and whether a board put through Write and then ReadBoardAnswer keeps its content. Both
 * readers return an optional and explain a refusal through the error string passed to them.
 */
#include "scoresapi/ScoresMessages.h"

#include <gtest/gtest.h>

using namespace ScoresMessages;

namespace {
const std::string P(32, 'a');
}

TEST(ScoresMessages, AReportIsReadOnlyWhenEveryMemberIsThereWithItsTypeAndRange) {
    struct Case {
        std::string body;
        bool ok;
    };
    // The upper limit for a value is 2^53 = 9007199254740992, and one more is refused. The number
    // must also be written as an integer: 2.0 and 1e3 are whole but fail. The name may be left
    // out, as in the first body, but not be null, and an unknown member fails the whole report.
    const Case cases[] = {
        {R"({"player":")" + P + R"(","value":0})", true},
        {R"({"player":")" + P + R"(","value":9007199254740992,"name":"x"})", true},
        {R"({"player":")" + P + R"(","value":9007199254740993})", false},
        {R"({"player":")" + P + R"(","value":-1})", false},
        {R"({"player":")" + P + R"(","value":1.5})", false},
        {R"({"player":")" + P + R"(","value":2.0})", false},
        {R"({"player":")" + P + R"(","value":1e3})", false},
        {R"({"player":")" + P + R"(","value":18446744073709551616})", false},
        {R"({"player":")" + P + R"(","value":"5"})", false},
        {R"({"player":")" + P + R"(","value":true})", false},
        {R"({"player":")" + P + R"("})", false},
        {R"({"player":")" + P + R"(","value":1,"extra":1})", false},
        {R"({"player":")" + P + R"(","value":1,"name":null})", false},
        {R"({"player":1,"value":1})", false},
        {R"([])", false},
        {R"({"player":")" + P + R"(","value":1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto m = ReadReportRequest(c.body, error);
        EXPECT_EQ(m.has_value(), c.ok) << c.body;
        // The error text is filled exactly when no message is returned, so the two signs of
        // failure cannot disagree.
        EXPECT_EQ(error.empty(), c.ok) << c.body;
    }
}

TEST(ScoresMessages, ABoardSurvivesTheWayThereAndBack) {
    BoardAnswer b;
    b.entries = {{P, "Ann", 9007199254740992, 1, 639000000000000001},
                 {std::string(32, 'b'), "\u05DE", 0, 2, 1}};
    b.own = b.entries[1];
    std::string error;
    auto back = ReadBoardAnswer(Write(b), error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->entries.size(), 2u);
    EXPECT_EQ(back->entries[0].value, 9007199254740992);
    EXPECT_EQ(back->entries[0].dateTicks, 639000000000000001); // beyond 2^53: sent as text, kept exactly
    EXPECT_EQ(back->entries[1].name, "\u05DE");
    ASSERT_TRUE(back->own);
    EXPECT_EQ(back->own->rank, 2);

    // The last body leaves out "own" altogether, which is an error and not read as a board without
    // an own entry.
    for (const char* garbled :
         {R"({"entries":[{"player":"x","name":"","value":1,"rank":1,"date":"1"}],"own":null})",
          R"({"entries":[],"own":{"player":1}})", R"({"entries":{},"own":null})", R"({"entries":[]})"})
        EXPECT_FALSE(ReadBoardAnswer(garbled, error)) << garbled;
}
