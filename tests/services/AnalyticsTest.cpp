/*
 * Raises the game's own events and calls its static reporters, then checks what reached the
 * analytics, progression and attribution services. Fake services write short lines into a journal,
 * while the local ones share one log file whose JSON text is searched. Services have to be
 * installed before anything reports, and consent saved before the launch objects start, because
 * that is when it is passed on. Other tests use AnalyticsLog directly to check its size limit, its
 * escaping and what a killed process leaves behind.
 */
#include "engine/store/SettingsStore.h"
#include "engine/time/DeviceClock.h"
#include "gear/PopUp.h"
#include "scoring/Score.h"
#include "services/AnalyticsGameOver.h"
#include "services/AnalyticsInit.h"
#include "services/AnalyticsLog.h"
#include "services/AttributionAppOpen.h"
#include "services/ConsentHandler.h"
#include "services/EventReporter.h"
#include "services/LocalAnalyticsService.h"
#include "services/LocalAttribution.h"
#include "services/LocalProgressionAnalytics.h"
#include "services/MainScreenBannerAnalyticsEvents.h"
#include "services/ProgressionReporter.h"
#include "services/ServiceKeys.h"
#include "support/FakeServices.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"
#include "ui/PushAboveBanner.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fixture with a fixed clock, a temporary data directory and an empty journal. It installs no
// services itself, so each test picks the fake or the local ones first.
class AnalyticsTest : public TestWorld {
  protected:
    // A fixed time makes the stamp at the head of each log line predictable.
    AnalyticsTest() { DeviceClock::Set(DateTime(2026, 12, 24, 12, 0, 0, DateTimeKind::Local), 0); }
    void Consent(bool given) { ConsentHandler::SaveConsent(given); }
    // The local services of the game, writing into the test's data directory.
    void InstallLocal() {
        // One log shared by the three services, so their lines land in one file in the order they
        // were reported.
        auto file = std::make_shared<AnalyticsLog>(data.path);
        AnalyticsService::Install(std::make_unique<LocalAnalyticsService>(file));
        ProgressionAnalytics::Install(std::make_unique<LocalProgressionAnalytics>(file));
        AttributionService::Install(std::make_unique<LocalAttribution>(file));
    }
    std::string File() { return ReadAll(fs::path(data.path) / AnalyticsLog::FileName); }
    // Creates what reports at launch and runs a frame to start it. AnalyticsInit is added before
    // AttributionAppOpen, and the expected lines keep that order: the opt-in comes before the
    // connect.
    void StartOfLaunch() {
        world->CreateObject("Analytics")
            ->AddComponent<AnalyticsInit>()
            ->gameObject()
            ->AddComponent<AttributionAppOpen>();
        world->CreateObject("GameOver")->AddComponent<AnalyticsGameOver>();
        Frames(1);
    }
    TempDataDir data;
    ServiceJournal services;
};
} // namespace

TEST_F(AnalyticsTest, ConsentDecidesWhatTheProgressionAndAttributionServicesGet) {
    struct Case {
        bool consent;
        std::vector<std::string> expected;
    };
    // A refusal adds "submit off", turns the opt-in into an opt-out and drops the connect. The
    // progression calls are still made, so holding them back is left to the service that was told
    // to stop submitting.
    for (const Case& c :
         {Case{true,
               {"progression init", "attribution instance", "attribution optIn", "attribution connect",
                "progression Start Normal Game", "event gameOver", "progression Complete Normal Game 120"}},
          Case{false,
               {"progression init", "progression submit off", "attribution instance", "attribution optOut",
                "progression Start Normal Game", "event gameOver",
                "progression Complete Normal Game 120"}}}) {
        // Both passes write into the same journal, so the first one's lines must go.
        services.lines.clear();
        InstallFakeServices(services);
        Consent(c.consent);
        NewWorld();
        StartOfLaunch();
        ProgressionReporter::StartNormalLevel();
        // One event leads to two reports, the plain gameOver first and then the progression with
        // its score of 120.
        Score::OnGameOver.Raise(120, false);
        EXPECT_EQ(services.lines, c.expected) << c.consent;
    }
}

TEST_F(AnalyticsTest, TheLocalFileHoldsEventsButNothingOfProgressionOrAttributionAfterARefusal) {
    InstallLocal();
    Consent(false);
    StartOfLaunch();
    ProgressionReporter::StartNormalLevel();
    Score::OnGameOver.Raise(57, false);
    std::string file = File();
    // Plain analytics events do not depend on this consent, so the line is there despite the
    // refusal.
    EXPECT_NE(file.find("\"service\":\"analytics\",\"event\":\"gameOver\""), std::string::npos) << file;
    EXPECT_EQ(file.find("\"service\":\"progression\""), std::string::npos) << file;
    EXPECT_EQ(file.find("appOpen"), std::string::npos) << file;
    EXPECT_NE(file.find("\"event\":\"optOut\""), std::string::npos) << file;
    // No key of any service is written or logged.
    for (const std::string& key : {ServiceKeys::AttributionApiKey(), ServiceKeys::ProgressionGameKey(),
                                   ServiceKeys::ProgressionSecretKey()}) {
        // An empty key would be found in any text and make the searches below meaningless.
        ASSERT_FALSE(key.empty());
        EXPECT_EQ(file.find(key), std::string::npos);
        for (const std::string& line : log.Texts())
            EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
}

TEST_F(AnalyticsTest, WithConsentTheFileHoldsProgressionWithScoreAndTheAppOpen) {
    InstallLocal();
    Consent(true);
    StartOfLaunch();
    ProgressionReporter::StartNormalLevel();
    Score::OnGameOver.Raise(57, false);
    std::string file = File();
    // rfind from position 0 can match just at the start, so this asks whether the file begins with
    // the stamp.
    EXPECT_EQ(file.rfind("{\"time\":\"2026-12-24T12:00:00", 0), 0u) << file;
    // The closing brace right after the name shows that this event carries no further fields.
    EXPECT_NE(file.find("\"service\":\"attribution\",\"event\":\"appOpen\"}"), std::string::npos) << file;
    EXPECT_NE(file.find("\"service\":\"progression\",\"status\":\"Start\",\"level\":\"Normal Game\""),
              std::string::npos);
    EXPECT_NE(file.find("\"status\":\"Complete\",\"level\":\"Normal Game\",\"score\":57"), std::string::npos)
        << file;
}

TEST_F(AnalyticsTest, TheGoodiesPopUpAndItsClickAreReported) {
    InstallFakeServices(services);
    world->CreateObject("GameOver")->AddComponent<AnalyticsGameOver>();
    // No frame has run since the component was added, so it has to be listening from that moment
    // on.
    PopUp::OnPopUp.Raise();
    PopUp::OnPopUpClick.Raise();
    EXPECT_EQ(services.lines, (std::vector<std::string>{"event popup", "event popupClicked"}));
}

TEST_F(AnalyticsTest, ABossGameEndsInFailWithTheBossAndABeatenBossCompletes) {
    InstallFakeServices(services);
    ProgressionReporter::StartBossLevel("Cerberus");
    // A game over during a boss level is reported as a failure under the boss's name and without a
    // score, unlike the normal game, which completes with one.
    ProgressionReporter::HandleGameOver(0);
    ProgressionReporter::StartBossLevel("Portals");
    ProgressionReporter::BossLevelComplete();
    EXPECT_EQ(services.lines,
              (std::vector<std::string>{"progression Start Cerberus", "progression Fail Cerberus",
                                        "progression Start Portals", "progression Complete Portals"}));
}

TEST_F(AnalyticsTest, AReactivatedBannerReporterReportsEachEventOnce) {
    InstallFakeServices(services);
    auto* reporter = world->CreateObject("Banner")->AddComponent<MainScreenBannerAnalyticsEvents>();
    // Going off must drop the subscriptions that coming on makes again. Otherwise the events below
    // would be reported twice.
    reporter->gameObject()->SetActive(false);
    reporter->gameObject()->SetActive(true);
    PushAboveBanner::OnScreenBigEnoughForBanner.Raise();
    PushAboveBanner::OnScreenTooShortForBanner.Raise();
    EXPECT_EQ(services.lines,
              (std::vector<std::string>{"event main_screen_show_banner", "event main_screen_hide_banner"}));
}

// The reporters catch what a service throws, so a broken service cannot stop the game. An
// exception that got through would end this test.
TEST_F(AnalyticsTest, AFailingServiceIsLoggedAndSwallowed) {
    services.fail = true;
    InstallFakeServices(services);
    EventReporter::ReportEvent("gameOver");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Analytics exception!"));
    ProgressionReporter::StartNormalLevel(); // swallowed without a word
    AttributionAppOpen::ReportAppOpen();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Attribution exception"));
}

TEST_F(AnalyticsTest, AnUnwritableFileFailsEachReportWithALogLineAndPlayGoesOn) {
    fs::path dir = fs::path(data.path) / "locked";
    fs::create_directories(dir / AnalyticsLog::FileName); // a directory where the file should be
    auto file = std::make_shared<AnalyticsLog>(dir.string());
    AnalyticsService::Install(std::make_unique<LocalAnalyticsService>(file));
    EventReporter::ReportEvent("gameOver");
    EventReporter::ReportEvent("popup");
    // Two reports give two errors: the log tries again for each and does not give up after the
    // first failure.
    EXPECT_EQ(log.Count("Analytics exception!"), 2);
}

TEST_F(AnalyticsTest, TheFileRollsOverToOneOlderFile) {
    AnalyticsLog file(data.path, 400);
    // A line takes more than 60 bytes, so twenty make over 1200, three times the limit. The file
    // has to roll over more than once, and the older file is replaced and not numbered further.
    for (int i = 0; i < 20; ++i)
        file.Write("analytics", {{"event", "e" + std::to_string(i)}});
    fs::path current = fs::path(data.path) / AnalyticsLog::FileName;
    EXPECT_LE(fs::file_size(current), 400u);
    EXPECT_LE(fs::file_size(current.string() + ".1"), 400u);
    EXPECT_NE(ReadAll(current).find("\"e19\""), std::string::npos);
    EXPECT_FALSE(fs::exists(current.string() + ".2"));
}

// The file stays open and each line goes out whole as it is reported: a writer killed at any point leaves
// every line it reported, each whole; what a kill cut off is ended, so the next run's lines stay whole.
TEST_F(AnalyticsTest, AKilledWriterLeavesEveryReportedLineWholeAndTheNextRunStartsALineOfItsOwn) {
    // The child sends the number of each line through this pipe after Write has returned. A number
    // the parent reads therefore names a line that must be in the file.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        AnalyticsLog file(data.path);
        for (int i = 1;; ++i) {
            // The padding makes the lines long, so that one cut short would be noticed.
            file.Write("analytics", {{"event", "e" + std::to_string(i)}, {"pad", std::string(300, 'x')}});
            // _exit leaves the child without running the test program's own clean-up, which
            // belongs to the parent.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
        }
    }
    // The parent must give up its writing end, or the reading loop after the kill would wait for
    // an end of file that cannot come.
    close(fds[1]);
    int last = 0, value = 0;
    // Sixty lines are enough before the kill. If the child ends early, the read returns nothing
    // and the loop stops too.
    while (last < 60 && read(fds[0], &value, sizeof value) == sizeof value)
        last = value;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Makes sure the child died by the signal and had not left by itself after a failed write.
    EXPECT_TRUE(WIFSIGNALED(status));
    // Numbers sent before the kill may still lie in the pipe. They count as reported, so they
    // raise `last`.
    while (read(fds[0], &value, sizeof value) == sizeof value)
        last = value;
    close(fds[0]);

    std::istringstream lines(File());
    std::string line;
    // Checks up to the last reported line. The child may have been killed between writing a line
    // and sending its number, so the file may hold more.
    for (int i = 1; i <= last; ++i) {
        ASSERT_TRUE(std::getline(lines, line)) << "line " << i;
        EXPECT_EQ(line.rfind("{\"time\":", 0), 0u) << line;
        // The quote after the number keeps e1 from matching e10.
        EXPECT_NE(line.find("\"event\":\"e" + std::to_string(i) + "\","), std::string::npos) << line;
        EXPECT_EQ(line.back(), '}') << line;
    }

    std::ofstream(fs::path(data.path) / AnalyticsLog::FileName, std::ios::app) << "{\"time\":\"20"; // cut off
    AnalyticsLog(data.path).Write("analytics", {{"event", "after"}});
    std::string all = File();
    // The search starts before the final newline, so it finds the one that ends the line before.
    // The text after that is the last line, which has to stand apart from the cut-off piece.
    std::string tail = all.substr(all.rfind('\n', all.size() - 2) + 1);
    EXPECT_EQ(tail.rfind("{\"time\":\"2026-12-24T12:00:00", 0), 0u) << tail;
    EXPECT_NE(tail.find("\"event\":\"after\"}\n"), std::string::npos) << tail;
}

TEST_F(AnalyticsTest, TextIsEscapedIntoValidJson) {
    // Quotes, backslashes and newlines get their short escapes, and a control character without
    // one is written as a four-digit code.
    EXPECT_EQ(AnalyticsLog::Quote("a\"b\\c\nd\x01"), "\"a\\\"b\\\\c\\nd\\u0001\"");
    EXPECT_EQ(AnalyticsLog::Object({{"fromScene", "game_pell"}, {"toScene", "sp\"lash"}}),
              "{\"fromScene\":\"game_pell\",\"toScene\":\"sp\\\"lash\"}");
}

TEST_F(AnalyticsTest, AttributionKeysAreChecked) {
    EXPECT_TRUE(LocalAttribution::IsValidApiKey(ServiceKeys::AttributionApiKey()));
    // In turn: empty, one character short, in lower case, and of the right length but ending in a
    // punctuation mark.
    for (const char* bad : {"", "K7Q2M9X4C1V8B3N6Z5L0P2W7R4T9Y1H", "k7q2m9x4c1v8b3n6z5l0p2w7r4t9y1hd",
                            "K7Q2M9X4C1V8B3N6Z5L0P2W7R4T9Y1H!"})
        EXPECT_FALSE(LocalAttribution::IsValidApiKey(bad)) << bad;
}
