/*
 * Runs the leaderboard screen against a score file in a temporary directory, under a clock set to
 * a fixed start, and checks what the screen shows, what the settings keep and what is logged. A
 * test usually prepares settings or the file, loads the scene, taps a button and lets frames run,
 * because sign-in, report and list are answered over several frames. The fixture counts the lists
 * and errors that CloudHighScore raises, which tells a repeated load from a single one. Records
 * have to be stored before the load that reports them.
 */
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/StoredDateTime.h"
#include "leaderboard/CloudHighScore.h"
#include "leaderboard/HighScoreErrorText.h"
#include "scenes/LeaderboardScene.h"
#include "scenes/ObjectNames.h"
#include "scenes/SplashScene.h"
#include "scoring/Score.h"
#include "services/LocalGamesService.h"
#include "support/OtherAccount.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// The leaderboard screen as the game builds it, on the local games service with its file in the data
// directory, signed in as the OS user; driven through taps on its buttons.
class LeaderboardScreenTest : public TestWorld {
  protected:
    LeaderboardScreenTest() {
        Screen::SetSize(1080, 1920);
        DeviceClock::Set(Start, 60);
        SceneManager::RegisterScene(LeaderboardSceneName, [](World& w) { BuildLeaderboardScene(w); });
        // Subscribed before a scene is loaded, so the answer to the first load is counted as well.
        _subs.Add(CloudHighScore::OnHighScoreFetched,
                  [this](const LeaderboardScore& user, const std::vector<LeaderboardScore>& top,
                         const std::vector<std::string>&) {
                      ++fetched;
                      lastUser = user;
                      lastTop = top;
                  });
        _subs.Add(CloudHighScore::OnHighScoreError, [this] { ++errors; });
    }
    // The handlers hold `this` while the events live outside the fixture, so they are dropped
    // before the members go. The clock is shared by the whole process and would otherwise stay at
    // the set time for the next test.
    ~LeaderboardScreenTest() override {
        _subs.Clear();
        DeviceClock::UseSystemClock();
    }

    // Three seconds are enough for sign-in, report and list, so on a usable file `fetched` is 1
    // afterwards. Tests that look at the loading state call LoadSceneNow themselves and run just a
    // few frames.
    void Open() {
        ASSERT_TRUE(world->LoadSceneNow(LeaderboardSceneName));
        RunFor(3);
    }
    Button* ButtonOf(const char* name) {
        GameObject* o = world->Find(name);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // Checks that the button is usable first, so a tap on a disabled one fails here and not later
    // as a missing effect. The caller must run frames afterwards for the tap to be handled.
    void Tap(const char* name) {
        Button* b = ButtonOf(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->IsInteractable()) << name;
        Input::Tap(b->rectTransform()->screenRect().center());
    }
    void Choose(const char* name) {
        Tap(name);
        RunFor(3);
    }
    // The marker for a missing object makes a comparison fail with a readable text instead of
    // following a null pointer.
    std::string TextOf(const char* name) {
        GameObject* o = world->Find(name);
        return o ? o->GetComponent<Text>()->text : "<hidden>";
    }
    // Find gives null for a hidden object as well as for one that was never made, so this tests
    // visibility.
    bool Shown(const char* name) { return world->Find(name) != nullptr; }
    // The highlight is switched through its image and not by hiding the object, so Shown would not
    // tell its state.
    bool Highlighted() { return world->Find("UserScoreHighlight")->GetComponent<Image>()->enabled(); }
    // True when none of the three can be tapped. A false result says that at least one is usable,
    // not that all are.
    bool AllScopesDisabled() {
        for (const char* n : {ObjectNames::TodayButton, ObjectNames::WeekButton, "AllTimeButton"})
            if (ButtonOf(n)->IsInteractable()) return false;
        return true;
    }
    // Reports of other players, straight into the file.
    void Seed(const std::string& id, int64_t value) {
        // A second service on the same file, signed in under the given id, puts another player's
        // report next to those of the screen.
        LocalGamesService other({file.string(), GamesService::User{id, id}});
        other.Authenticate(nullptr);
        other.ReportScore(value, CloudHighScore::GetLeaderboardId(TimeScope::AllTime), nullptr);
    }
    // Counts reports and not players, reading the file past the service. If the file cannot be
    // queried, the statement stays null, the step does not return a row and the result is -1,
    // which no test expects.
    int Rows() {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM reports", -1, &st, nullptr);
        int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(db);
        return n;
    }
    static std::string Me() { return LocalGamesService::OsUser().userName; }

    const DateTime Start{2026, 5, 1, 10, 0, 0, DateTimeKind::Local};
    // Must stay above `file`: members are initialised in the order of declaration, and `file` is
    // built from this directory's path.
    TempDataDir data;
    fs::path file = fs::path(data.path) / LocalGamesService::FileName;
    int fetched = 0;
    int errors = 0;
    LeaderboardScore lastUser;
    std::vector<LeaderboardScore> lastTop;
    EventSubscriptions _subs;
};
} // namespace

TEST_F(LeaderboardScreenTest, OpeningSignsInReportsTheAllTimeRecordAndListsIt) {
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 4321);
    ASSERT_TRUE(world->LoadSceneNow(LeaderboardSceneName));
    // Two frames in, the answer is still on its way, which is the moment to see the loading line
    // and the disabled buttons.
    Frames(2);
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_TRUE(AllScopesDisabled());
    RunFor(3);
    EXPECT_TRUE(log.Contains("GameCenter Login Successful"));
    EXPECT_TRUE(log.Contains("Reporting HighScore: 4321, TimeScope: AllTime"));
    EXPECT_TRUE(log.Contains("Received 1 scores"));
    ASSERT_EQ(fetched, 1);
    EXPECT_EQ(TextOf("LeaderBoardNames"), "1. " + Me() + "\n");
    // One score and nine blank lines make ten line ends, so the column keeps its height however
    // short the list is.
    EXPECT_EQ(TextOf("Scores"), "4,321\n" + std::string(9, '\n'));
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_FALSE(Highlighted());
    EXPECT_FALSE(AllScopesDisabled());
    EXPECT_EQ(CloudHighScore::GetAllTimeRankFromDb(), 1);

    // All time is reported at every load, not only once.
    Choose("AllTimeButton");
    EXPECT_EQ(log.Count("Reporting HighScore: 4321, TimeScope: AllTime"), 2);
    EXPECT_EQ(log.Count("DidAlreadyReportScore: False"), 2);
    // The same value sent twice makes two rows, since a report is added and does not replace the
    // one before.
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(fetched, 2);
}

TEST_F(LeaderboardScreenTest, ADailyRecordIsReportedOnceAndTheReportRestartsItsWindow) {
    SettingsStore::SetInt(Score::DailyHighScoreKey, 120);
    // An hour old, so the daily record is still valid when it is reported.
    SettingsStore::SetString(Score::DailyDateKey, StoredDateTime::Write(Start.AddHours(-1)));
    Open();
    Choose(ObjectNames::TodayButton);
    EXPECT_TRUE(log.Contains("Reporting HighScore: 120, TimeScope: Today"));
    EXPECT_EQ(log.Count("DidAlreadyReportScore: False"), 2); // all time, then today
    std::string date = SettingsStore::GetString(Score::DailyDateKey);
    // Equal dates in these two keys mark the record as reported. The next load compares them and
    // skips the report.
    EXPECT_EQ(SettingsStore::GetString(CloudHighScore::LastDailyReportKey), date);
    auto moment = StoredDateTime::Read(date);
    ASSERT_TRUE(moment);
    // The date has moved from 09:00, the time of the game, to the report, a few seconds after
    // 10:00.
    EXPECT_GE(*moment, Start);
    EXPECT_LT(*moment, Start.AddSeconds(10));
    // The file holds two reports by now, the all-time 0 and this 120, but both are from one
    // player, who is listed once with the better value.
    ASSERT_EQ(lastTop.size(), 1u);
    EXPECT_EQ(lastTop[0].value, 120);

    Choose(ObjectNames::TodayButton);
    EXPECT_TRUE(log.Contains("DidAlreadyReportScore: True"));
    EXPECT_EQ(Rows(), 2); // the all-time report and one daily report
    // Skipping the report does not skip the list: one fetch for opening and one for each tap on
    // today.
    EXPECT_EQ(fetched, 3);
    EXPECT_EQ(SettingsStore::GetString(Score::DailyDateKey), date);

    // The record now lasts a day from the report, not from the game.
    DeviceClock::SetNow(Start.AddHours(24).AddMinutes(-1));
    // It is 09:59 on the next day. Counted from the game at 09:00, the record would have run out
    // an hour ago.
    EXPECT_EQ(Score::GetOldDailyRecord(), 120);
    DeviceClock::SetNow(Start.AddHours(24).AddMinutes(1));
    // At 10:01 the day since the report is over too. The minute on either side leaves room for the
    // seconds that passed before the report.
    EXPECT_EQ(Score::GetOldDailyRecord(), 0);
}

TEST_F(LeaderboardScreenTest, AnExpiredWeeklyRecordIsReportedAsZeroAndStoredFresh) {
    SettingsStore::SetInt(Score::WeeklyHighScoreKey, 300);
    // A week has 168 hours, so a record of 169 hours ago ran out an hour before the start.
    std::string old = StoredDateTime::Write(Start.AddHours(-169));
    SettingsStore::SetString(Score::WeeklyDateKey, old);
    Open();
    Choose(ObjectNames::WeekButton);
    // The expired 300 is not sent. Zero takes its place, in the report and in the settings, and
    // gets a new date that counts as reported.
    EXPECT_TRUE(log.Contains("Reporting HighScore: 0, TimeScope: Week"));
    EXPECT_EQ(SettingsStore::GetInt(Score::WeeklyHighScoreKey), 0);
    std::string date = SettingsStore::GetString(Score::WeeklyDateKey);
    EXPECT_NE(date, old);
    EXPECT_EQ(SettingsStore::GetString(CloudHighScore::LastWeeklyReportKey), date);
    EXPECT_EQ(fetched, 2);
}

TEST_F(LeaderboardScreenTest, AFailedReportRaisesTheErrorAtOnceAndAgainAtTheTimeout) {
    Open();
    ASSERT_EQ(fetched, 1);
    Tap(ObjectNames::TodayButton);
    // The sign-in of the load is answered; then the file goes bad before the report.
    for (int i = 0; i < 10 && !AllScopesDisabled(); ++i)
        Frames(1);
    // Disabled buttons show that the load has begun. Spoiling the file earlier would make the
    // sign-in fail instead of the report.
    ASSERT_TRUE(AllScopesDisabled());
    // Removed first, so that the text goes into a new file at the same path, which SQLite cannot
    // read as a database.
    fs::remove(file);
    std::ofstream(file) << "not a leaderboard";
    Frames(3);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains("Failed to report high score"));
    EXPECT_TRUE(Shown("HighScoreError"));
    EXPECT_FALSE(Shown("Texts"));
    RunFor(6);
    // The failed report does not end the wait for the list. Six seconds later the timeout has not
    // fired, and after 4.5 more it has, raising the second error.
    EXPECT_EQ(errors, 1);
    RunFor(4.5f);
    EXPECT_EQ(errors, 2);
    EXPECT_TRUE(log.Contains("GameCenter Login Failed (scores screen)"));
    EXPECT_EQ(fetched, 1);
    EXPECT_TRUE(AllScopesDisabled()); // only a list makes them usable again
    // A failed report leaves no mark, so a later load does not take the record as already sent.
    EXPECT_EQ(SettingsStore::GetString(CloudHighScore::LastDailyReportKey), "");
}

TEST_F(LeaderboardScreenTest, AnUnusableFileShowsTheErrorTextAndIsLeftAlone) {
    // A directory at the file's path cannot be opened as a database, whatever rights the user has.
    fs::create_directories(file);
    Open();
    EXPECT_TRUE(log.Contains("GameCenter Login Failed"));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(fetched, 0);
    EXPECT_TRUE(Shown("HighScoreError"));
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_EQ(TextOf("HighScoreError"), HighScoreErrorText::AndroidErrorText());
    EXPECT_NE(TextOf("HighScoreError").find("could not load scores.\n"), std::string::npos);
    EXPECT_TRUE(AllScopesDisabled());
    // The service must not clear away what it finds at its path, even when that blocks it.
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_TRUE(fs::is_empty(file));
}

// A second account of this computer opens the leaderboard on a shared file that it may only read: the
// error text and the terminal both name the file and say it is read-only.
TEST_F(LeaderboardScreenTest, ASharedFileThisAccountMayOnlyReadIsNamedOnTheScreen) {
    // Written by the present account first, so that the file exists when the other one opens it.
    Seed("ann", 500);
    // One bit for each failed check, so that a single int brings them all back from the run under
    // the other account. A result of 9, for example, means that the error did not show as expected
    // (1) and the warning was not logged (8).
    enum Fault { NoError = 1, Listed = 2, TextSilent = 4, NotLogged = 8 };
    int faults = RunAsReaderOf(file.string(), [&] {
        Open();
        int f = 0;
        if (errors != 1 || !Shown("HighScoreError")) f |= NoError;
        if (fetched != 0) f |= Listed;
        const std::string shown = TextOf("HighScoreError");
        // File name and directory are searched for separately, so the text may split the path. The
        // log line below must hold it in one piece.
        if (shown.find("read-only") == std::string::npos ||
            shown.find(LocalGamesService::FileName) == std::string::npos ||
            shown.find(file.parent_path().string()) == std::string::npos)
            f |= TextSilent;
        if (!log.Contains(LogLevel::Warning, file.string() + " cannot be used: it is read-only")) f |= NotLogged;
        return f;
    });
    // Has to come before the masks: -1 has every bit set and would look like all four faults at
    // once.
    ASSERT_NE(faults, -1) << "no other account to read the file as";
    EXPECT_FALSE(faults & NoError);
    EXPECT_FALSE(faults & Listed);
    EXPECT_FALSE(faults & TextSilent) << "the error text names the file and says it is read-only";
    EXPECT_FALSE(faults & NotLogged);
    EXPECT_EQ(Rows(), 1) << "nothing was written";
}

TEST_F(LeaderboardScreenTest, AListMissingTheReportedRecordIsFetchedOnceMoreThenFails) {
    // Reported before, to a file that has since been replaced by an empty one.
    std::string date = StoredDateTime::Write(Start.AddHours(-2));
    // The record's date equals the last reported one, so the load skips the report and expects to
    // find 120 in the list.
    SettingsStore::SetInt(Score::DailyHighScoreKey, 120);
    SettingsStore::SetString(Score::DailyDateKey, date);
    SettingsStore::SetString(CloudHighScore::LastDailyReportKey, date);
    Open();
    Tap(ObjectNames::TodayButton);
    RunFor(6);
    EXPECT_TRUE(log.Contains("DidAlreadyReportScore: True"));
    // Today's list holds the all-time report of 0 made at sign-in, but not the 120.
    EXPECT_EQ(log.Count("LocalGamesService: load smashwall_scores01 Today: 1 entries"), 2);
    // Two loads but one such line: the first list without the record leads to another fetch, and
    // only the second counts as an error.
    EXPECT_EQ(log.Count("error: localScoreFromDb > localScoreFromCloud"), 1);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Shown("HighScoreError"));
}

TEST_F(LeaderboardScreenTest, AHigherAllTimeValueOnlineBecomesTheLocalRecord) {
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 300);
    // Signed in as the same user as the screen, so the 900 counts as the player's own and beats
    // the 300 that opening reports.
    LocalGamesService me({file.string(), LocalGamesService::OsUser()});
    me.Authenticate(nullptr);
    me.ReportScore(900, CloudHighScore::GetLeaderboardId(TimeScope::AllTime), nullptr);
    Open();
    EXPECT_EQ(SettingsStore::GetInt(Score::AllTimeHighScoreKey), 900);
    EXPECT_EQ(lastUser.value, 900);
    EXPECT_EQ(TextOf("Scores").substr(0, 4), "900\n");
}

TEST_F(LeaderboardScreenTest, TheOwnLineBelowTheTopTenAndAScopeChange) {
    // Eleven players with 2000 down to 1000, so the own 50 comes twelfth, two places below the
    // last listed entry.
    for (int i = 0; i < 11; ++i)
        Seed("player" + std::to_string(i), 2000 - i * 100);
    SettingsStore::SetInt(Score::AllTimeHighScoreKey, 50);
    Open();
    ASSERT_EQ(fetched, 1);
    EXPECT_EQ(lastUser.rank, 12);
    // The rank counts towards the 18 units of a line: "12. " takes four and leaves 14 for the
    // name.
    EXPECT_EQ(TextOf("PlayerName"), "12. " + Me().substr(0, 14) + "\n");
    std::string scores = TextOf("Scores");
    EXPECT_EQ(scores.substr(scores.size() - 4), "\n50\n");
    EXPECT_TRUE(Highlighted());
    EXPECT_EQ(TextOf("LeaderBoardNames").substr(0, 11), "1. player0\n");

    Tap(ObjectNames::WeekButton);
    // Enough for the tap to be handled but not for the answer, so the old list and its highlight
    // must already be gone.
    Frames(2);
    EXPECT_FALSE(Highlighted());
    EXPECT_TRUE(AllScopesDisabled());
    auto barOn = [&](const char* bar) { return world->Find(bar)->GetComponent<Image>()->enabled(); };
    EXPECT_TRUE(barOn("WeekButton SelectBar"));
    EXPECT_FALSE(barOn("AllTimeButton SelectBar"));
    EXPECT_FALSE(barOn("TodayButton SelectBar"));
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_FALSE(Shown("Texts"));
    RunFor(3);
    EXPECT_EQ(fetched, 2);
    EXPECT_TRUE(Highlighted());
    EXPECT_FALSE(AllScopesDisabled());
    EXPECT_EQ(CloudHighScore::GetAllTimeRankFromDb(), 12); // all time only
}

TEST_F(LeaderboardScreenTest, TheTestListArrivesAtOnceWithoutTheService) {
    // Built directly, because the scene registered under the usual name is the one that uses the
    // service.
    world->Build([&] { BuildLeaderboardSceneWith(*world, {.mock = true}); });
    RunFor(0.5f);
    ASSERT_EQ(fetched, 1);
    EXPECT_EQ(lastTop.size(), 10u);
    EXPECT_TRUE(Highlighted());
    Tap(ObjectNames::WeekButton);
    Frames(2);
    // The second list is there after two frames, where a load through the service would still be
    // waiting.
    EXPECT_EQ(fetched, 2);
    EXPECT_TRUE(Shown("Texts")); // not covered by the loading line
    EXPECT_TRUE(Highlighted());
    EXPECT_FALSE(AllScopesDisabled());
    EXPECT_FALSE(log.Contains("Reporting HighScore"));
    EXPECT_FALSE(log.Contains("LocalGamesService: load"));
}

TEST_F(LeaderboardScreenTest, LeavingDuringALoadDropsItsAnswers) {
    // A bare scene, so that nothing in it signs in or loads scores by itself.
    SceneManager::RegisterScene("splash", [](World& w) { w.CreateObject("Home"); });
    ASSERT_TRUE(world->LoadSceneNow(LeaderboardSceneName));
    // Signed in, the answer on its way; then the player is home before it arrives.
    for (int i = 0; i < 30 && !log.Contains("LocalGamesService: authenticate"); ++i)
        Frames(1);
    ASSERT_TRUE(log.Contains("LocalGamesService: authenticate"));
    ASSERT_TRUE(world->LoadSceneNow("splash"));
    // Longer than the 10.5 seconds within which the timeout fires in the test of the failed
    // report, so a timer left running would show up as an error.
    RunFor(12);
    EXPECT_FALSE(log.Contains("GameCenter Login Successful"));
    EXPECT_EQ(fetched, 0);
    EXPECT_EQ(errors, 0); // nor does the load's timeout fire
}

TEST_F(LeaderboardScreenTest, HomeOpensItAndBackLeadsHome) {
    SceneManager::RegisterScene(SplashSceneName, BuildSplashScene);
    ASSERT_TRUE(world->LoadSceneNow(SplashSceneName));
    Frames(2);
    // Taps a button at its place in the world, projected to the screen. The camera is asked for at
    // each tap, since the scene changes between the two.
    auto tapWorldButton = [&](const char* name) {
        GameObject* o = world->Find(name);
        ASSERT_NE(o, nullptr) << name;
        Vector3 screen = Camera::main()->WorldToScreenPoint(o->transform.position());
        Input::Tap({screen.x, screen.y});
    };
    tapWorldButton(ObjectNames::LeaderboardButton);
    RunFor(1.5f);
    ASSERT_EQ(world->activeSceneName(), LeaderboardSceneName);
    RunFor(3);
    EXPECT_EQ(fetched, 1);
    tapWorldButton(ObjectNames::HomeButton);
    RunFor(1.5f);
    EXPECT_EQ(world->activeSceneName(), SplashSceneName);
}
