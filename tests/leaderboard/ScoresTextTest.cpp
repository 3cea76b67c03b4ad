/*
 * Checks how a list of scores becomes the text columns of the leaderboard: the rank before each
 * name, right-to-left names turned round, long names cut, and the player's own line with its
 * highlight. The string functions are tested alone, without a world. The other tests build the
 * scene with its test list and mostly raise the events of CloudHighScore themselves, then read the
 * texts back. The handlers run inside the raise, so the columns can be read directly after it.
 */
#include "leaderboard/ScoresText.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "leaderboard/CloudHighScore.h"
#include "scenes/LeaderboardScene.h"
#include "scenes/ObjectNames.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// The reversed constants hold the same code points from last to first, as escapes, so their order
// can be read whatever direction an editor draws them in.
const std::string Hebrew = "\u05DE\u05E9\u05D4 \u05D0\u05D1\u05E8\u05D4\u05DE\u05D9";
const std::string HebrewReversed = "\u05D9\u05DE\u05D4\u05E8\u05D1\u05D0 \u05D4\u05E9\u05DE";
const std::string Arabic = "\u0645\u062D\u0645\u062F \u0639\u0628\u062F \u0627\u0644\u0644\u0647";
const std::string ArabicReversed = "\u0647\u0644\u0644\u0627 \u062F\u0628\u0639 \u062F\u0645\u062D\u0645";

// Counts line ends, so blank lines count and a last line without an end does not.
int Lines(const std::string& s) { return int(std::count(s.begin(), s.end(), '\n')); }
} // namespace

TEST(ScoresTextNames, NameLinesOfTheTestList) {
    struct Case {
        std::string name;
        int rank;
        std::string line;
    };
    // The limit of 18 units includes the rank: "2. " leaves 15 for the name. In the case of 14
    // letters and an emoji, 17 units are used and the emoji needs two, so it is dropped whole. The
    // name with a zero character is given its length, as the literal would otherwise end there;
    // the three control characters after its "y" become three blanks.
    const Case cases[] = {
        {"supercalifragilisticexpialidociouswhat a long name geez", 2, "2. supercalifragil\n"},
        {Hebrew, 1, "1. " + HebrewReversed + "\n"},
        {Arabic, 7, "7. " + ArabicReversed + "\n"},
        {Arabic, 17, "17. " + ArabicReversed + "\n"},
        {"\u041F\u0440\u0438\u0432\u0435\u0442", 3, "3. \u041F\u0440\u0438\u0432\u0435\u0442\n"},
        {"\u73A9\u5BB6", 4, "4. \u73A9\u5BB6\n"},
        {"K\u00E4se", 5, "5. K\u00E4se\n"},
        // One right-to-left character turns the whole name round.
        {"Dan \u05D3\u05DF", 8, "8. \u05DF\u05D3 naD\n"},
        // A character of two 16-bit units stays whole, reversed or cut.
        {"\U0001F600\u05E9\u05DC", 9, "9. \u05DC\u05E9\U0001F600\n"},
        {"abcdefghijklmn\U0001F600", 1, "1. abcdefghijklmn\n"},
        {"", 6, "6. \n"},
        // Control characters from another player's name become blanks: no line break, no box.
        {"a\nb\tc\rd", 3, "3. a b c d\n"},
        {std::string("x\0y", 3) + "\x7f\u0085\u2028z", 4, "4. x y   z\n"},
        {"\u05D0\n\u05D1", 5, "5. \u05D1 \u05D0\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoresText::GetTruncatedFormattedName(c.name, c.rank), c.line) << c.name;
}

// The last check passes the lone byte 0xD7. Followed by a second byte it would encode a character
// of the Hebrew block, but alone it must count as none.
TEST(ScoresTextNames, RightToLeftTest) {
    EXPECT_TRUE(ScoresText::HasCharFromLanguage(Arabic, ScoresText::ArabicRegex));
    EXPECT_FALSE(ScoresText::HasCharFromLanguage(Arabic, ScoresText::HebrewRegex));
    EXPECT_TRUE(ScoresText::HasCharFromLanguage(Hebrew, ScoresText::HebrewRegex));
    EXPECT_FALSE(ScoresText::HasCharFromLanguage("Käse", ScoresText::ArabicRegex));
    // A block name that is not known gives false instead of an error, even for a text with
    // right-to-left letters.
    EXPECT_FALSE(ScoresText::HasCharFromLanguage(Hebrew, "\\p{IsKlingon}"));
    // The blocks' edges: U+0590 and U+06FF are in, U+0700 (Syriac) is not.
    EXPECT_TRUE(ScoresText::HasCharsFromRightToLeftLanguage("\u0590"));
    EXPECT_TRUE(ScoresText::HasCharsFromRightToLeftLanguage("x\u06FF"));
    EXPECT_FALSE(ScoresText::HasCharsFromRightToLeftLanguage("\u0700"));
    // Broken text is read without stopping.
    EXPECT_FALSE(ScoresText::HasCharsFromRightToLeftLanguage(std::string("\xD7", 1)));
}

namespace {
// The list as the screen fills it from the test list, and from lists made for the case.
class ScoresTextList : public TestWorld {
  protected:
    // After one frame the texts listen to the events, but the test list comes only with the
    // sign-in. Tests that want it run 0.2 seconds more; the others deliver their own list at once.
    void SetUp() override {
        world->Build([&] { BuildLeaderboardSceneWith(*world, {.mock = true}); });
        Frames(1);
    }
    std::string TextOf(const char* name) {
        GameObject* o = world->Find(name);
        return o ? o->GetComponent<Text>()->text : "<hidden>";
    }
    bool Highlighted() { return world->Find("UserScoreHighlight")->GetComponent<Image>()->enabled(); }
    // For up to ten entries, the length of the test list. A larger number would add empty entries
    // at the end.
    static std::vector<LeaderboardScore> Top(int n) {
        std::vector<LeaderboardScore> top = CloudHighScore::TestScores();
        top.resize(size_t(n));
        return top;
    }
    // Names go with the entries by position, and the player's own name comes after the last of
    // them. No frame runs here, so the scene's own test list cannot come in between.
    void Deliver(const LeaderboardScore& user, const std::vector<LeaderboardScore>& top) {
        std::vector<std::string> names;
        for (auto& s : top)
            names.push_back(s.userID);
        names.push_back("me");
        CloudHighScore::OnHighScoreFetched.Raise(user, top, names);
    }
    // Carries no name, because the own line takes it from the end of the names list.
    static LeaderboardScore User(int rank, int64_t value) {
        LeaderboardScore u;
        u.rank = rank;
        u.value = value;
        u.formattedValue = std::to_string(value);
        return u;
    }

    TempDataDir data; // the sign-in before the test list needs a usable leaderboard file
};
} // namespace

TEST_F(ScoresTextList, TheTestListWithTheOwnLineAtRank17) {
    RunFor(0.2f); // the sign-in delivers the test list
    std::string names = TextOf("LeaderBoardNames");
    std::string scores = TextOf("Scores");
    EXPECT_EQ(Lines(names), 10);
    // The own score is an eleventh line in the scores column, while the own name has a text object
    // of its own, so the names stay at ten.
    EXPECT_EQ(Lines(scores), 11);
    EXPECT_EQ(names.substr(0, names.find('\n') + 1), "1. " + HebrewReversed + "\n");
    EXPECT_NE(names.find("\n2. supercalifragil\n"), std::string::npos);
    EXPECT_EQ(scores.substr(0, 11), "10,254,987\n");
    EXPECT_EQ(scores.substr(scores.size() - 5), "\n999\n");
    EXPECT_EQ(TextOf("PlayerName"), "17. " + ArabicReversed + "\n");
    EXPECT_TRUE(Highlighted());
    EXPECT_TRUE(world->Find("Texts"));
    EXPECT_FALSE(world->Find("Loading"));
}

TEST_F(ScoresTextList, ShortListsAndPlayersWithoutAnOwnLine) {
    struct Case {
        const char* what;
        int listed;
        LeaderboardScore user;
    };
    // Three reasons for no own line: rank 3 is already in the list, rank 10 is just inside it, and
    // a value of 0 means there is no score to show.
    for (const Case& c : {Case{"a list of 4", 4, User(3, 10000)}, Case{"ranked 10", 10, User(10, 5)},
                          Case{"no value", 10, User(12, 0)}}) {
        Deliver(User(17, 999), Top(10)); // a list with an own line first
        ASSERT_TRUE(Highlighted());
        // Choosing a scope turns the highlight off; only a list with an own line turns it on.
        CloudHighScore::OnHighScoreError.Raise();
        Deliver(c.user, Top(c.listed));
        EXPECT_EQ(Lines(TextOf("LeaderBoardNames")), c.listed) << c.what;
        // Filled up to ten whatever the length: a list of 4 gives four scores and six blank lines.
        EXPECT_EQ(Lines(TextOf("Scores")), 10) << c.what;
        // The name written by the delivery before must be cleared, or it would stand below a list
        // it does not belong to.
        EXPECT_EQ(TextOf("PlayerName"), "") << c.what;
        EXPECT_FALSE(Highlighted()) << c.what;
    }
}

TEST_F(ScoresTextList, TheServicesOwnScreenHidesTheListAndTheScopes) {
    RunFor(0.2f);
    ASSERT_TRUE(world->Find("Texts"));
    CloudHighScore::OnHighScoreAndroid.Raise();
    Frames(1);
    EXPECT_FALSE(world->Find("Texts"));
    EXPECT_FALSE(world->Find(ObjectNames::WeekButton));
    // The text comes with a delay: missing after one frame, there 3.1 seconds later.
    EXPECT_FALSE(world->Find("AndroidText"));
    RunFor(3.1f);
    EXPECT_TRUE(world->Find("AndroidText"));
}

namespace {
// How wide `line` is drawn in `column`.
float DrawnWidth(Text* column, const std::string& line) {
    // The width is measured on the column itself, so that its own font settings count. The old
    // text is put back, because the tests go on reading it.
    std::string kept = column->text;
    column->text = line;
    float w = column->preferredWidth();
    column->text = kept;
    return w;
}
// Returns the pieces that end in a line break: "a\nb\n" gives two, without an empty third, and an
// unended rest is left out.
std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = s.find('\n', from)) != std::string::npos; from = at + 1)
        out.push_back(s.substr(from, at - from));
    return out;
}
} // namespace

// Names are cut to what their column can show as drawn, as well as to 18 units: a line of wide letters
// or wide characters never runs into the scores.
TEST_F(ScoresTextList, WideNamesAreCutToTheirColumnAndLinesStayInLine) {
    std::vector<LeaderboardScore> top = Top(5);
    // Five names for the entries and the own one last. The second has 15 characters and the last
    // 14, which with "2. " and "17. " come to exactly 18 units, so only the width can shorten
    // them.
    std::vector<std::string> names = {"WWWWWWWWWWWWWWWWWW",
                                      "\u73A9\u5BB6\u73A9\u5BB6\u73A9\u5BB6\u73A9\u5BB6\u73A9\u5BB6\u73A9\u5BB6"
                                      "\u73A9\u5BB6\u73A9",
                                      "line\nbreak", "tab\there", "ann", "\uFF37\uFF37\uFF37\uFF37\uFF37\uFF37"
                                      "\uFF37\uFF37\uFF37\uFF37\uFF37\uFF37\uFF37\uFF37"};
    CloudHighScore::OnHighScoreFetched.Raise(User(17, 999), top, names);
    Text* column = world->Find("LeaderBoardNames")->GetComponent<Text>();
    Text* own = world->Find("PlayerName")->GetComponent<Text>();
    const float width = column->rectTransform()->rect().width;
    std::vector<std::string> lines = SplitLines(column->text);
    ASSERT_EQ(lines.size(), 5u) << "one line per entry";
    for (const std::string& line : lines)
        EXPECT_LE(DrawnWidth(column, line), width) << line;
    EXPECT_EQ(lines[2], "3. line break");
    EXPECT_EQ(lines[3], "4. tab here");
    EXPECT_EQ(lines[4], "5. ann") << "a name that fits is kept whole";
    // The unit limit alone would leave 15 letters after "1. ", so a shorter line proves the cut by
    // width.
    EXPECT_LT(lines[0].size(), std::string("1. WWWWWWWWWWWWWWW").size()) << "cut below 18 units";
    EXPECT_EQ(lines[0].substr(0, 6), "1. WWW");
    // Lengths are in bytes here: three for "2. " and three for each of the two characters in
    // UTF-8.
    EXPECT_EQ(lines[1].substr(0, 3 + 6), "2. \u73A9\u5BB6");
    EXPECT_LE(DrawnWidth(own, own->text), own->rectTransform()->rect().width) << own->text;
    EXPECT_EQ(own->text.substr(0, 4 + 3), "17. \uFF37");
}

// With more than ten entries the player's own name follows all of them, not the tenth.
TEST_F(ScoresTextList, TheOwnNameFollowsEveryEntryOfALongList) {
    std::vector<LeaderboardScore> top = CloudHighScore::TestScores();
    std::vector<std::string> names;
    for (int rank = 11; rank <= 12; ++rank) {
        // Copies the tenth entry and changes rank and id, which makes twelve entries and puts the
        // own name at the thirteenth place.
        LeaderboardScore extra = top.back();
        extra.rank = rank;
        extra.userID = "rank" + std::to_string(rank);
        top.push_back(extra);
    }
    for (auto& s : top)
        names.push_back(s.userID);
    names.push_back("me");
    CloudHighScore::OnHighScoreFetched.Raise(User(17, 999), top, names);
    EXPECT_EQ(Lines(TextOf("LeaderBoardNames")), 10);
    // Taking the name after the tenth entry would give "rank11" here.
    EXPECT_EQ(TextOf("PlayerName"), "17. me\n");
}
