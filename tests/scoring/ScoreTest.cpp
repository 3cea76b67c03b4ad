/*
 * Checks the score of a game from award to stored record, and the text that displays it. Awards
 * and misses come in as static events. Score adds the points up, reports beaten records, and at
 * the end of the game writes the records with the dates from which the daily and weekly windows
 * are measured. Stored values must be set before LoadHud, because a game reads its old records at
 * the start, and Reopen comes before checks of what was saved. Further tests cover the count-up,
 * the hiding of the text, the reset of old boss progress and two-player scoring.
 */
#include "scoring/ScoringTestWorld.h"

#include "bosses/DefeatedBosses.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/EnumNames.h"
#include "game/TimeScope.h"
#include "rally/Ball.h"
#include "scoring/DisableSuperlativeText.h"
#include "scoring/Score.h"
#include "scoring/ScoreBonus.h"
#include "scoring/TextHider.h"
#include "wall/WallExploder.h"

#include <tuple>
#include <vector>

namespace {
// One announcement of a beaten record, kept as a value so that whole sequences can be compared
// with a single expectation.
struct HighScoreEvent {
    int oldRecord;
    int newRecord;
    TimeScope scope;
    bool operator==(const HighScoreEvent&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// HighScoreEvent; elsewhere a failure would print raw bytes.
void PrintTo(const HighScoreEvent& e, std::ostream* os) {
    *os << "(" << e.oldRecord << ", " << e.newRecord << ", " << ToString(e.scope) << ")";
}
} // namespace

class ScoreTest : public ScoringTestWorld {
  protected:
    // Subscribes before a test body runs, so events raised while a scene loads are recorded as
    // well. A test that clears OnGameOver drops this listener too.
    ScoreTest() {
        Score::OnNewHighScore.Subscribe([this](int o, int n, TimeScope s) {
            highScores.push_back({o, n, s});
        });
        Score::OnGameOver.Subscribe([this](int score, bool didWin) { gameOvers.push_back({score, didWin}); });
    }

    Score* score() const { return hud.score; }
    Text* display() const { return hud.score->ScoreText; }
    void Award(int points) { ScoreBonus::OnNormalScore.Raise(points); }
    void Miss() { Ball::OnMiss.Raise(); }

    std::vector<HighScoreEvent> highScores;
    // The final score, and whether the game beat a record.
    std::vector<std::pair<int, bool>> gameOvers;
};

// Whether a record stored `age` before the check still counts, for each window's rule.
TEST_F(ScoreTest, RecordWindowsRollFromTheStoredMoment) {
    constexpr int64_t Tick = 1;
    constexpr int64_t Hour = DateTime::TicksPerHour;
    constexpr int64_t Minute = DateTime::TicksPerMinute;
    constexpr int64_t Day = DateTime::TicksPerDay;
    struct Case {
        const char* what;
        int64_t age;
        bool dailyCounts;
        bool weeklyCounts;
    };
    const Case cases[] = {
        {"now", 0, true, true},
        {"23 hours", 23 * Hour, true, true},
        {"1439 minutes", 1439 * Minute, true, true},
        {"24 hours to the tick", 24 * Hour, true, true},
        {"24 hours and a tick", 24 * Hour + Tick, false, true},
        {"1441 minutes", 1441 * Minute, false, true},
        {"2 days", 2 * Day, false, true},
        {"6 days", 6 * Day, false, true},
        {"167 hours", 167 * Hour, false, true},
        {"168 hours to the tick", 168 * Hour, false, true},
        {"168 hours and a tick", 168 * Hour + Tick, false, false},
        {"169 hours", 169 * Hour, false, false},
        {"8 days", 8 * Day, false, false},
        {"14 days", 14 * Day, false, false},
        {"a year", 365 * Day, false, false},
    };
    // The records are stored once and stay untouched; only their dates change from case to case.
    // An expired record reads as 0 although its number is still in the store.
    SettingsStore::SetInt(Score::DailyHighScoreKey, 40);
    SettingsStore::SetInt(Score::WeeklyHighScoreKey, 70);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases that lie exactly on a limit need the clock to stand still between this line
        // and the checks. If it moved by a single tick, the record of exactly 24 hours would
        // already be out of its window.
        DateTime written = DeviceClock::Now().AddTicks(-c.age);
        StoreDate(Score::DailyDateKey, written);
        StoreDate(Score::WeeklyDateKey, written);
        EXPECT_EQ(Score::GetOldDailyRecord(), c.dailyCounts ? 40 : 0);
        EXPECT_EQ(Score::GetOldWeeklyRecord(), c.weeklyCounts ? 70 : 0);
    }
}

TEST_F(ScoreTest, ARecordWithoutADateCountsAsNone) {
    SettingsStore::SetInt(Score::DailyHighScoreKey, 40);
    SettingsStore::SetInt(Score::WeeklyHighScoreKey, 70);
    for (const char* text : {"", "0"}) {
        SettingsStore::SetString(Score::DailyDateKey, text);
        SettingsStore::SetString(Score::WeeklyDateKey, text);
        // The number 40 is present, but without a date that can be read its age is unknown, and it
        // must not stand in the way of a new record.
        EXPECT_EQ(Score::GetOldDailyRecord(), 0) << '"' << text << '"';
        EXPECT_EQ(Score::GetOldWeeklyRecord(), 0) << '"' << text << '"';
    }
}

TEST_F(ScoreTest, AGameReadsTheRecordsOfItsWindowsAtItsStart) {
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 90);
    SettingsStore::SetInt(Score::DailyHighScoreKey, 40);
    SettingsStore::SetInt(Score::WeeklyHighScoreKey, 70);
    StoreDate(Score::DailyDateKey, Start.AddHours(-23));
    // One second beyond the 168 hours, so the weekly 70 reads as 0 below, while the daily record
    // of 23 hours ago still counts.
    StoreDate(Score::WeeklyDateKey, Start.AddHours(-168).AddSeconds(-1));
    LoadHud();
    EXPECT_EQ(score()->oldDailyRecord(), 40);
    EXPECT_EQ(score()->oldWeeklyRecord(), 0);
    EXPECT_EQ(score()->oldAllTimeScoreRecord(), 90);
    // The log lines are matched letter for letter, so the spelling here has to follow the logged
    // text.
    EXPECT_TRUE(log.Contains("_oldDailyRecrod: 40"));
    EXPECT_TRUE(log.Contains("_oldWeeklyRecord: 0"));
    EXPECT_TRUE(log.Contains("_oldAllTimeScoreRecord: 90"));
}

TEST_F(ScoreTest, AnExpiredRecordIsReplacedByTheNextGameWithAPoint) {
    SettingsStore::SetInt(Score::DailyHighScoreKey, 100);
    // An hour past the window: the old 100 counts as 0, and a single point is enough to replace
    // it.
    StoreDate(Score::DailyDateKey, Start.AddHours(-25));
    LoadHud();
    Award(1);
    Miss();
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt(Score::DailyHighScoreKey), 1);
    std::optional<DateTime> date = StoredDateTime::ReadKey(Score::DailyDateKey);
    ASSERT_TRUE(date);
    // The new record must carry a new date. With the old one it would be expired as soon as it was
    // written.
    EXPECT_GE(*date, Start);
    EXPECT_EQ(Score::GetOldDailyRecord(), 1);
}

TEST_F(ScoreTest, ANewRecordWritesEveryBeatenScopeWithTheDatesOfItsWindows) {
    // Only the all-time record exists. The game's 4 points beat its 3 as well as the missing daily
    // and weekly records, which count as 0, so all three scopes are written.
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 3);
    LoadHud();
    Award(2);
    Award(2);
    Miss();
    ASSERT_EQ(gameOvers.size(), 1u);
    EXPECT_EQ(gameOvers[0], std::make_pair(4, true));
    // Compared as text with the dates written at the miss, which works only because the clock has
    // not moved since.
    std::string now = StoredDateTime::Write(DeviceClock::Now());
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt(Score::DailyHighScoreKey), 4);
    EXPECT_EQ(SettingsStore::GetInt(Score::WeeklyHighScoreKey), 4);
    EXPECT_EQ(SettingsStore::GetInt(Score::AllTimeHighScoreKey), 4);
    EXPECT_EQ(SettingsStore::GetString(Score::DailyDateKey), now);
    EXPECT_EQ(SettingsStore::GetString(Score::WeeklyDateKey), now);
    EXPECT_EQ(now.front(), '-'); // a local moment
}

TEST_F(ScoreTest, EqualingTheDailyRecordWritesNothingForTheDay) {
    SettingsStore::SetInt(Score::DailyHighScoreKey, 30);
    SettingsStore::SetInt(Score::WeeklyHighScoreKey, 30);
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 30);
    // Both dates are an hour old, so all records still count and any rewriting of a date would
    // show as a different text.
    const std::string dailyDate = StoredDateTime::Write(Start.AddHours(-1));
    SettingsStore::SetString(Score::DailyDateKey, dailyDate);
    SettingsStore::SetString(Score::WeeklyDateKey, dailyDate);
    SettingsStore::Save();
    LoadHud();
    Award(30);
    Miss();
    EXPECT_TRUE(highScores.empty());
    ASSERT_EQ(gameOvers.size(), 1u);
    // A tie is no win: a record has to be exceeded. The dates stay as well, so equaling a record
    // does not prolong its window.
    EXPECT_EQ(gameOvers[0], std::make_pair(30, false));
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt(Score::DailyHighScoreKey), 30);
    EXPECT_EQ(SettingsStore::GetString(Score::DailyDateKey), dailyDate);
    EXPECT_EQ(SettingsStore::GetString(Score::WeeklyDateKey), dailyDate);
}

TEST_F(ScoreTest, AGameWithoutPointsWritesNoRecord) {
    LoadHud();
    Miss();
    ASSERT_EQ(gameOvers.size(), 1u);
    EXPECT_EQ(gameOvers[0], std::make_pair(0, false));
    Reopen();
    // The keys must not exist at all; a stored 0 with a date would also be a record written by a
    // game without points.
    for (const char* key : {Score::DailyHighScoreKey, Score::WeeklyHighScoreKey, Score::AllTimeHighScoreKey,
                            Score::DailyDateKey, Score::WeeklyDateKey})
        EXPECT_FALSE(SettingsStore::HasKey(key)) << key;
}

TEST_F(ScoreTest, WithoutAGameOverListenerTheEndWritesNothing) {
    // Builds the score display alone, because other parts of the full HUD might listen for the end
    // of the game.
    SceneManager::RegisterScene("bare_score", [this](World& w) {
        hud.score = BuildScoreDisplay(w, BuildScoreCanvas(w)->gameObject());
    });
    // Removes the fixture's own listener, which would otherwise count as one.
    Score::OnGameOver.Clear();
    ASSERT_TRUE(world->LoadSceneNow("bare_score"));
    Frames(1);
    Award(5);
    RunFor(0.5f);
    // Hidden on purpose: a regular end makes the final score visible, so a text that is still
    // hidden afterwards shows that FinishGame stopped early.
    score()->HideScoreText();
    score()->FinishGame();
    EXPECT_TRUE(log.Contains("Score: FinishGame called"));
    EXPECT_FALSE(SettingsStore::HasKey(Score::AllTimeHighScoreKey));
    EXPECT_FALSE(SettingsStore::HasKey(Score::DailyDateKey));
    // The game does not even count as over, so the early stop comes before any state is changed.
    EXPECT_FALSE(score()->isGameOver());
    EXPECT_FALSE(display()->enabled()); // left as it was
}

TEST_F(ScoreTest, EveryAwardPastTheAllTimeRecordIsReportedAgainAfterTheDayAndTheWeek) {
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 50);
    LoadHud();
    Award(49);
    // The 49 points already beat the day and the week, which start from 0. Those reports are
    // dropped so that only the awards crossing the all-time record of 50 remain.
    highScores.clear();
    Award(2);
    Award(1);
    // The old record in each event is the one from the start of the game. The second round
    // therefore repeats 0 and 50 and does not give the 51 just reached.
    const std::vector<HighScoreEvent> expected = {
        {0, 51, TimeScope::Today}, {0, 51, TimeScope::Week}, {50, 51, TimeScope::AllTime},
        {0, 52, TimeScope::Today}, {0, 52, TimeScope::Week}, {50, 52, TimeScope::AllTime},
    };
    EXPECT_EQ(highScores, expected);
    EXPECT_TRUE(score()->newRecord());
}

TEST_F(ScoreTest, EveryAwardIsWorthAtLeastAPoint) {
    std::vector<int> updates;
    Score::OnScoreUpdate.Subscribe([&](int s) { updates.push_back(s); });
    LoadHud();
    Award(0);
    Award(-5);
    Award(3);
    ScoreBonus::OnBonusScore.Raise(10);
    // Awards of 0 and -5 each count as 1, giving 1 and 2; then 3 and the bonus of 10 are added in
    // full, giving 5 and 15.
    EXPECT_EQ(updates, (std::vector<int>{1, 2, 5, 15}));
}

TEST_F(ScoreTest, TheFontShrinksForLongScores) {
    struct Case {
        int points;
        int fontSize;
    };
    // Each size is tested on both sides of its limit. The first step down comes at 999,999 itself,
    // one point before a seventh digit is needed; the second comes at 10,000,000.
    const Case cases[] = {{999'998, 260}, {999'999, 250}, {9'999'999, 250}, {10'000'000, 220}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // Loaded anew for each case, so that the score starts from 0 and the font from 260 again.
        LoadHud();
        ASSERT_EQ(score()->origFontSize(), 260);
        Award(c.points);
        EXPECT_EQ(score()->origFontSize(), c.fontSize);
        Frames(1);
        // origFontSize changes with the award, but the text is checked only after the next frame.
        EXPECT_EQ(display()->fontSize, c.fontSize);
    }
}

TEST_F(ScoreTest, ASecondAwardDuringTheCountUpJumpsAheadAndCountsAtTwiceThePace) {
    LoadHud();
    // The times expected further down are worked out from these two settings, so a change to
    // either should fail here and not there.
    ASSERT_FLOAT_EQ(score()->ScoreTickInSeconds, 0.05f);
    ASSERT_FLOAT_EQ(score()->MaxTotalTickTimeInSeconds, 1.0f);
    const float dt = 0.01f;
    Award(10);
    std::vector<std::string> shown;
    // Stops in the middle of the count-up to 10, so the second award meets a refresh that is still
    // running. The limit of 100 frames, one second, keeps a stuck display from hanging the test.
    for (int i = 0; i < 100 && display()->text != "3"; ++i)
        Frames(1, dt);
    ASSERT_EQ(display()->text, "3");
    const float secondAwardAt = Time::time();
    Award(10);
    float elevenAt = -1, twentyAt = -1;
    for (int i = 0; i < 200 && twentyAt < 0; ++i) {
        Frames(1, dt);
        // Keeps each text once, when it first differs from the one before; the first entry is what
        // the display shows right after the second award.
        if (shown.empty() || shown.back() != display()->text) shown.push_back(display()->text);
        if (elevenAt < 0 && display()->text == "11") elevenAt = Time::time();
        if (display()->text == "20") twentyAt = Time::time();
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "11"); // the count-up restarts from the score before the second award
    ASSERT_GE(elevenAt, 0);
    ASSERT_GE(twentyAt, 0);
    // Two frames of 0.01 s: the jump from 3 past 10 to 11 must not wait for the next 0.05 s
    // refresh.
    EXPECT_LT(elevenAt - secondAwardAt, 0.02f);
    // Nine more steps from 11: 0.45 s at one refresh every 0.05 s, about half that with two.
    EXPECT_NEAR(twentyAt - elevenAt, 0.225f, 0.03f);
    // Runs on beyond two refresh intervals, so a refresh that failed to stop would push the text
    // past 20.
    RunFor(0.1f, dt);
    EXPECT_FALSE(score()->IsInvoking("UpTickScore")); // both refreshes end at 20
    EXPECT_EQ(display()->text, "20");
}

TEST_F(ScoreTest, TheDisplayStaysHiddenWhileAnyHideRequestIsOpen) {
    LoadHud();
    score()->ShowScoreText();
    ASSERT_TRUE(display()->enabled());
    // This event and HideTexts each open one hide request, so two releases are needed before the
    // text returns. After the first release one blocker is left.
    WallExploder::OnCanExplode.Raise();
    TextHider::HideTexts();
    EXPECT_FALSE(display()->enabled());
    DisableSuperlativeText::OnDisableSuperlative.Raise();
    EXPECT_FALSE(display()->enabled());
    EXPECT_EQ(score()->showBlockers(), 1);
    DisableSuperlativeText::OnDisableSuperlative.Raise();
    EXPECT_TRUE(display()->enabled());
    // More releases than requests: the display shows, and the next request hides it again.
    score()->ShowAndUnblockShow();
    EXPECT_EQ(score()->showBlockers(), -1);
    EXPECT_TRUE(display()->enabled());
    // This brings the count from -1 back to 0, yet the text is hidden: a request hides at once,
    // whatever the count is.
    score()->HideAndBlockShow();
    EXPECT_FALSE(display()->enabled());
}

TEST_F(ScoreTest, TheFinalScoreStaysVisible) {
    LoadHud();
    Award(3);
    // Two requests are open when the game ends. The end discards them, and the later OnCanExplode
    // can no longer hide the text.
    score()->HideAndBlockShow();
    score()->HideAndBlockShow();
    Miss();
    EXPECT_TRUE(score()->isGameOver());
    EXPECT_EQ(score()->showBlockers(), 0);
    EXPECT_TRUE(display()->enabled());
    WallExploder::OnCanExplode.Raise();
    EXPECT_TRUE(display()->enabled());
}

TEST_F(ScoreTest, TheDisplayAppearsShortlyAfterTheServe) {
    LoadHud();
    ASSERT_FALSE(display()->enabled());
    Player::OnServe.Raise();
    // The text is still hidden after 0.15 s and visible after 0.25 s, so the delay lies between
    // the two.
    RunFor(0.15f);
    EXPECT_FALSE(display()->enabled());
    RunFor(0.1f);
    EXPECT_TRUE(display()->enabled());
}

TEST_F(ScoreTest, DisabledTickingShowsTheNewScoreAtOnce) {
    LoadHud();
    // Has to be set before the award, because that is when the choice between counting up and
    // showing the result is made.
    score()->DisableTicking = true;
    Award(7);
    EXPECT_EQ(display()->text, "7");
    EXPECT_FALSE(score()->IsInvoking("UpTickScore"));
}

TEST_F(ScoreTest, TheDataVersionResetRunsOnceForAnOldVersion) {
    for (const char* stored : {"", "daily_challanges_old"}) {
        SCOPED_TRACE(stored);
        SettingsStore::SetString(Score::VersionKey, stored);
        // Goes through the whole enum, so a boss added later is covered without a change here.
        for (Boss boss : EnumValues<Boss>())
            DefeatedBosses::SaveBossDefeated(boss);
        DefeatedBosses::SaveImpossibleModeDefeated();
        log.Clear();
        Score::ResetBossesFromPreviousVersion();
        Reopen(); // what it cleared is flushed
        for (Boss boss : EnumValues<Boss>())
            EXPECT_FALSE(DefeatedBosses::IsDefeated(boss)) << ToString(boss);
        EXPECT_FALSE(DefeatedBosses::IsImpossibleModeDefeated());

        // Once the version is current, progress made afterwards stays.
        DefeatedBosses::SaveBossDefeated(Boss::Cannon);
        DefeatedBosses::SaveImpossibleModeDefeated();
        Score::ResetBossesFromPreviousVersion();
        EXPECT_TRUE(DefeatedBosses::IsDefeated(Boss::Cannon));
        EXPECT_TRUE(DefeatedBosses::IsImpossibleModeDefeated());
        // The reset was called twice since the log was cleared. A single line shows that the
        // second call found the current version and left the new progress alone.
        EXPECT_EQ(log.Count("DELETING BOSSES FROM PREV VERSION!"), 1);
        Reopen();
        EXPECT_EQ(SettingsStore::GetString(Score::VersionKey), "daily_challanges_0");
    }
}

TEST_F(ScoreTest, TheDataVersionResetWarnsOnlyWhenThereWasProgressToDelete) {
    // Only bosses that were there to delete make it a warning; a fresh store just gets its marker.
    struct Case {
        const char* stored;
        bool bossBeaten, impossibleBeaten;
        LogLevel level;
    };
    // Beaten bosses and the impossible mode are tried separately, as either of them alone must
    // raise the level to a warning.
    for (Case c : {Case{"", false, false, LogLevel::Message},
                   Case{"daily_challanges_old", false, false, LogLevel::Message},
                   Case{"daily_challanges_old", true, false, LogLevel::Warning},
                   Case{"", false, true, LogLevel::Warning}}) {
        SCOPED_TRACE(testing::Message() << "'" << c.stored << "' " << c.bossBeaten << c.impossibleBeaten);
        SettingsStore::SetString(Score::VersionKey, c.stored);
        if (c.bossBeaten) DefeatedBosses::SaveBossDefeated(Boss::Cannon);
        if (c.impossibleBeaten) DefeatedBosses::SaveImpossibleModeDefeated();
        log.Clear();
        Score::ResetBossesFromPreviousVersion();
        // The message appears in each case, even with nothing to delete; only its level differs.
        EXPECT_EQ(log.Count("DELETING BOSSES FROM PREV VERSION!"), 1);
        EXPECT_TRUE(log.Contains(c.level, "DELETING BOSSES FROM PREV VERSION!"));
        EXPECT_FALSE(DefeatedBosses::IsDefeated(Boss::Cannon));
        EXPECT_FALSE(DefeatedBosses::IsImpossibleModeDefeated());
        Reopen();
        EXPECT_EQ(SettingsStore::GetString(Score::VersionKey), "daily_challanges_0");
    }
}

TEST_F(ScoreTest, TheScopesHaveTheirKeys) {
    EXPECT_EQ(Score::GetScoreKeyForTimeScope(TimeScope::Today), "DailyHighScoreKey");
    EXPECT_EQ(Score::GetScoreKeyForTimeScope(TimeScope::Week), "WeeklyHighScoreKey");
    EXPECT_EQ(Score::GetScoreKeyForTimeScope(TimeScope::AllTime), "AllTimeHighScoreKey");
    // A value outside the enum falls back to the all-time key.
    EXPECT_EQ(Score::GetScoreKeyForTimeScope(TimeScope(7)), "AllTimeHighScoreKey");
    EXPECT_EQ(Score::WriteNewRecordIfNeeded(5, 5, Score::DailyHighScoreKey, TimeScope::Today), std::nullopt);
    // nullopt here does not mean that nothing was beaten: 9 does beat 5, but the all-time record
    // has no window and so no date to return. Equal scores, as in the line above, give nullopt for
    // the other reason.
    EXPECT_EQ(Score::WriteNewRecordIfNeeded(5, 9, Score::AllTimeHighScoreKey, TimeScope::AllTime),
              std::nullopt);
    EXPECT_EQ(Score::WriteNewRecordIfNeeded(5, 9, Score::WeeklyHighScoreKey, TimeScope::Week),
              StoredDateTime::Write(DeviceClock::Now()));
}

TEST_F(ScoreTest, TwoPlayersTheMissGivesThePointToThePlayerWhoDidNotHaveToHit) {
    // The mode is static and has to be set before the scene loads, since the display already
    // starts as "2 - 3" and not as a single number.
    Player::IsSinglePlayer = false;
    SettingsStore::SetInt(Score::PlayerOneScoreKey, 2);
    SettingsStore::SetInt(Score::PlayerTwoScoreKey, 3);
    LoadHud();
    EXPECT_EQ(display()->text, "2 - 3");
    // Player one serves and hits, so the return is up to player two. The miss is then player
    // two's, and player one goes from 2 to 3.
    Player::OnPlayerServing.Raise(true, nullptr);
    Ball::OnHitBat.Raise(1, nullptr); // player one hit: player two must return it
    EXPECT_FALSE(score()->isPlayerOneTurn());
    Miss();
    Frames(1);
    EXPECT_EQ(display()->text, "3 - 3");
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt(Score::PlayerOneScoreKey), 3);
    EXPECT_EQ(SettingsStore::GetInt(Score::PlayerTwoScoreKey), 3);
}

TEST_F(ScoreTest, TwoPlayersBonusesDoNotCount) {
    Player::IsSinglePlayer = false;
    LoadHud();
    // In a match points come from misses, so the bonus event, which would add 10 in a
    // single-player game, must leave the score at 0.
    ScoreBonus::OnBonusScore.Raise(10);
    EXPECT_EQ(score()->playerOneScore(), 0);
}
