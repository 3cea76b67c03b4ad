/*
 * Checks which background shows, first through the static rules for level and game count, then on
 * live objects. The fixture stores a total score, builds the five backgrounds in a new world,
 * announces a game count and lists the names still found.
 */
#include "engine/store/SettingsStore.h"
#include "scoring/GameCounter.h"
#include "scoring/TotalScoreCounter.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"
#include "ui/Bg.h"

#include <string>

using T = Bg::BgType;

TEST(BgRule, LevelsCycleThroughTheFiveAndTheTopLevelTakesTurnsOfThree) {
    struct Case {
        int level;
        T expected;
    };
    // Level 6 wraps round to the first background, so level 8 gives the third.
    for (Case c : {Case{1, T::BrinGreen}, {2, T::OuterSpace}, {5, T::PurpleCity}, {6, T::BrinGreen}, {8, T::RedChina}})
        EXPECT_EQ(Bg::GetCurrBgTypeFromLevel(c.level), c.expected) << c.level;
    struct Loop {
        int count;
        T expected;
    };
    // Three games share a background and fifteen make a full round: 18 / 3 = 6, and 6 modulo 5 is
    // 1, the second one.
    for (Loop c : {Loop{0, T::BrinGreen}, {14, T::PurpleCity}, {15, T::BrinGreen}, {16, T::BrinGreen},
                   {17, T::BrinGreen}, {18, T::OuterSpace}, {19, T::OuterSpace}, {20, T::OuterSpace},
                   {21, T::RedChina}, {30, T::BrinGreen}})
        EXPECT_EQ(Bg::GetCurrBgTypeInLoop(c.count), c.expected) << c.count;
}

namespace {
class BgTest : public TestWorld {
  protected:
    // The five backgrounds; returns the names of those still on after a game starts with `count`.
    std::string OnAfterGame(int totalScore, int count, Bg::BgType testType = T::BrinGreen, bool test = false) {
        SettingsStore::SetInt(TotalScoreCounter::Key, totalScore);
        NewWorld();
        for (T type : Bg::BgTypeValues) {
            auto* bg = world->CreateObject(Bg::Name(type))->AddComponent<Bg>();
            bg->Type = type;
            bg->OnForTest = test && type == testType;
        }
        // The components get a frame to start before the count is announced.
        Frames(1);
        GameCounter::OnGameCountIncr.Raise(count);
        std::string on;
        for (T type : Bg::BgTypeValues)
            if (world->Find(Bg::Name(type))) on += std::string(on.empty() ? "" : " ") + Bg::Name(type);
        return on;
    }
    TempDataDir data;
};
} // namespace

TEST_F(BgTest, OnlyTheBackgroundOfTheLevelStaysOn) {
    EXPECT_EQ(OnAfterGame(0, 1), "BrinGreen");
    EXPECT_EQ(OnAfterGame(500, 7), "RedChina"); // level 3, whatever the count
    EXPECT_EQ(OnAfterGame(5000, 18), "OuterSpace"); // the top level takes turns by game count
}

TEST_F(BgTest, ATestBackgroundIsTheOnlyOneLeft) {
    // With the same score and count the level alone would choose BrinGreen, so the test flag
    // overrides it.
    EXPECT_EQ(OnAfterGame(0, 1, T::BlueCastle, true), "BlueCastle");
}
