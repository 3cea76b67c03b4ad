#include "leaderboard/ScoresText.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "leaderboard/CloudHighScore.h"
#include "scenes/LeaderboardScene.h"
#include "scenes/ObjectNames.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
const std::string Hebrew = "\u05DE\u05E9\u05D4 \u05D0\u05D1\u05E8\u05D4\u05DE\u05D9";
const std::string HebrewReversed = "\u05D9\u05DE\u05D4\u05E8\u05D1\u05D0 \u05D4\u05E9\u05DE";
const std::string Arabic = "\u0645\u062D\u0645\u062F \u0639\u0628\u062F \u0627\u0644\u0644\u0647";
const std::string ArabicReversed = "\u0647\u0644\u0644\u0627 \u062F\u0628\u0639 \u062F\u0645\u062D\u0645";

int Lines(const std::string& s) { return int(std::count(s.begin(), s.end(), '\n')); }
} // namespace

TEST(ScoresTextNames, NameLinesOfTheTestList) {
    struct Case {
        std::string name;
        int rank;
        std::string line;
    };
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
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoresText::GetTruncatedFormattedName(c.name, c.rank), c.line) << c.name;
}

TEST(ScoresTextNames, RightToLeftTest) {
    EXPECT_TRUE(ScoresText::HasCharFromLanguage(Arabic, ScoresText::ArabicRegex));
    EXPECT_FALSE(ScoresText::HasCharFromLanguage(Arabic, ScoresText::HebrewRegex));
    EXPECT_TRUE(ScoresText::HasCharFromLanguage(Hebrew, ScoresText::HebrewRegex));
    EXPECT_FALSE(ScoresText::HasCharFromLanguage("Käse", ScoresText::ArabicRegex));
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
    void SetUp() override {
        world->Build([&] { BuildLeaderboardSceneWith(*world, {.mock = true}); });
        Frames(1);
    }
    std::string TextOf(const char* name) {
        GameObject* o = world->Find(name);
        return o ? o->GetComponent<Text>()->text : "<hidden>";
    }
    bool Highlighted() { return world->Find("UserScoreHighlight")->GetComponent<Image>()->enabled(); }
    static std::vector<LeaderboardScore> Top(int n) {
        std::vector<LeaderboardScore> top = CloudHighScore::TestScores();
        top.resize(size_t(n));
        return top;
    }
    void Deliver(const LeaderboardScore& user, const std::vector<LeaderboardScore>& top) {
        std::vector<std::string> names;
        for (auto& s : top)
            names.push_back(s.userID);
        names.push_back("me");
        CloudHighScore::OnHighScoreFetched.Raise(user, top, names);
    }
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
    for (const Case& c : {Case{"a list of 4", 4, User(3, 10000)}, Case{"ranked 10", 10, User(10, 5)},
                          Case{"no value", 10, User(12, 0)}}) {
        Deliver(User(17, 999), Top(10)); // a list with an own line first
        ASSERT_TRUE(Highlighted());
        // Choosing a scope turns the highlight off; only a list with an own line turns it on.
        CloudHighScore::OnHighScoreError.Raise();
        Deliver(c.user, Top(c.listed));
        EXPECT_EQ(Lines(TextOf("LeaderBoardNames")), c.listed) << c.what;
        EXPECT_EQ(Lines(TextOf("Scores")), 10) << c.what;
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
    EXPECT_FALSE(world->Find("AndroidText"));
    RunFor(3.1f);
    EXPECT_TRUE(world->Find("AndroidText"));
}
