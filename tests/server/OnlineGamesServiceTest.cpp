/*
 * Runs OnlineGamesService against a real scores server process, and in one test against an httplib
 * stub that answers wrongly. Calls answer through callbacks as frames run, so the helpers start a
 * call, pump frames with Until and hand back the result. The player's identity passes through
 * SettingsStore: a second service object for the same address signs in as the player the first one
 * stored.
 */
#include "ServerProcesses.h"

#include "engine/store/SettingsStore.h"
#include "leaderboard/ScoresText.h"
#include "services/GamesServiceCallbacks.h"
#include "services/OnlineGamesService.h"
#include "support/TempDataDir.h"
#include "support/TestWorld.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace {
const std::string Board = "smashwall_scores01";

// GoogleTest makes a new fixture for each test, so each has its own server stack and settings
// directory, and a board holds only what that test reported.
class OnlineGamesServiceTest : public TestWorld {
  protected:
    // The user goes in with an empty id. Signing in fills it, and the first test compares it with
    // the id in the store.
    std::unique_ptr<OnlineGamesService> As(const std::string& url, const std::string& name,
                                           long timeoutMs = 2000) {
        OnlineGamesService::Configuration c{url, GamesService::User{"", name}, timeoutMs};
        return std::make_unique<OnlineGamesService>(c);
    }
    // Runs frames until `done` holds (the answers need real time to come back), at most 10 s.
    template <class F> bool Until(F done) {
        // The limit is real time because the answer comes from another process, however many
        // frames pass meanwhile. The condition is read once more after the loop, so an answer that
        // arrives in the last round still counts.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    std::optional<bool> SignIn(GamesService& s) {
        // Stays empty when no answer came in time, which is different from false, an answer that
        // the call failed. Comparing the result with false therefore also proves that the callback
        // ran.
        std::optional<bool> ok;
        s.Authenticate([&](bool b) { ok = b; });
        Until([&] { return ok.has_value(); });
        return ok;
    }
    std::optional<bool> Report(GamesService& s, int64_t value) {
        std::optional<bool> ok;
        s.ReportScore(value, Board, [&](bool b) { ok = b; });
        Until([&] { return ok.has_value(); });
        return ok;
    }
    std::optional<bool> Load(GamesService& s, TimeScope scope, GamesService::Scores* out = nullptr) {
        std::optional<bool> ok;
        s.LoadScores({Board, scope}, [&](bool b, const GamesService::Scores& sc) {
            ok = b;
            if (out) *out = sc;
        });
        Until([&] { return ok.has_value(); });
        return ok;
    }
    // Counts the warnings in the whole log so far, so a test takes the count before an event and
    // compares the difference.
    int Warnings() {
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.level == LogLevel::Warning;
        return n;
    }

    TempDataDir data;
    ScoresStack stack;
    ScoresServerProcess& server = stack.server;
};
} // namespace

TEST_F(OnlineGamesServiceTest, SignsInReportsAndLoadsAtLaterFramesKeepingItsTokenSecret) {
    auto s = As(server.url(), "Alice Example");
    // With debug logging on, the search for the token at the end of the test covers that output
    // too.
    s->debugLog = true;
    // Set by the callback whatever its result. It is first checked to be false after one frame,
    // then serves as the condition to wait for; success itself is checked through authenticated().
    bool early = false;
    s->Authenticate([&](bool) { early = true; });
    Frames(1);
    EXPECT_FALSE(early); // never in the frame that asked
    ASSERT_TRUE(Until([&] { return early; }));
    ASSERT_TRUE(s->authenticated());
    std::string id = SettingsStore::GetString(OnlineGamesService::PlayerIdKey);
    std::string token = SettingsStore::GetString(OnlineGamesService::PlayerTokenKey);
    EXPECT_EQ(s->localUser().id, id);
    EXPECT_EQ(s->localUser().userName, "Alice Example");
    EXPECT_EQ(token.size(), 64u);

    ASSERT_EQ(Report(*s, 4321), true);
    GamesService::Scores scores;
    ASSERT_EQ(Load(*s, TimeScope::Today, &scores), true);
    ASSERT_EQ(scores.scores.size(), 1u);
    EXPECT_EQ(scores.scores[0].userID, id);
    EXPECT_EQ(scores.scores[0].formattedValue, "4,321");
    EXPECT_EQ(scores.scores[0].rank, 1);
    EXPECT_TRUE(scores.hasLocalUserScore);
    EXPECT_FALSE(scores.scores[0].date.empty());

    std::vector<GamesService::User> users;
    s->LoadUsers({id}, [&](const std::vector<GamesService::User>& u) { users = u; });
    ASSERT_TRUE(Until([&] { return !users.empty(); }));
    EXPECT_EQ(users[0].userName, "Alice Example");

    // A later visit signs in with what the store keeps, as the same player.
    auto again = As(server.url(), "Alice Example");
    ASSERT_EQ(SignIn(*again), true);
    EXPECT_EQ(again->localUser().id, id);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

// The outage: a dead server fails every call with one warning; once it is back, the next visit works.
TEST_F(OnlineGamesServiceTest, AnOutageFailsTheCallsWithOneWarningAndTheNextVisitRecovers) {
    auto s = As(server.url(), "Bob");
    ASSERT_EQ(SignIn(*s), true);
    ASSERT_EQ(Report(*s, 10), true);
    server.Kill9();
    int before = Warnings();
    EXPECT_EQ(Report(*s, 20), false);
    EXPECT_EQ(Load(*s, TimeScope::AllTime), false);
    // The temporary service lives until the end of the full expression, so it outlasts the wait
    // inside SignIn.
    EXPECT_EQ(SignIn(*As(server.url(), "Bob")), false);
    // Three failed calls add one warning in total, although the last came from a new service
    // object: the warning belongs to the outage, not to the object. From a count of 0 this gives 1
    // here and 2 after the second outage.
    EXPECT_EQ(Warnings(), before + 1);

    server.Start();
    auto next = As(server.url(), "Bob");
    ASSERT_EQ(SignIn(*next), true);
    ASSERT_EQ(Report(*next, 30), true);
    GamesService::Scores scores;
    ASSERT_EQ(Load(*next, TimeScope::AllTime, &scores), true);
    EXPECT_EQ(scores.localUserScore.value, 30);
    // A warning again only for the next outage.
    server.Kill9();
    EXPECT_EQ(Load(*next, TimeScope::AllTime), false);
    EXPECT_EQ(Warnings(), before + 2);
}

// A peer that answers but not as a scores server: each failure is a failed call, never a crash.
TEST_F(OnlineGamesServiceTest, AServerErrorAGarbledAnswerOrASlowServerFailTheCall) {
    auto real = As(server.url(), "Carol");
    ASSERT_EQ(SignIn(*real), true);
    std::string id = real->localUser().id;

    httplib::Server broken;
    std::string mode;
    std::mutex mutex;
    broken.Get(".*", [&](const httplib::Request&, httplib::Response& res) {
        std::string m;
        {
            // The mode is set by the test thread and read on the stub's thread. It is copied under
            // the lock and the lock released, so the slow case does not hold up the next change of
            // mode while it sleeps.
            std::lock_guard lock(mutex);
            m = mode;
        }
        if (m == "500") {
            res.status = 500;
            res.set_content("{\"error\":\"down\"}", "application/json");
        } else if (m == "garbled") {
            // The closing brace is left out, so this does not parse as JSON.
            res.set_content("{\"player\": \"" + id + "\", \"name\": 3", "application/json");
        } else if (m == "wrong shape") {
            // Valid JSON, but with a board's fields where a sign-in expects a player.
            res.set_content("{\"entries\": [{\"player\": 1}], \"own\": null}", "application/json");
        } else if (m == "refusal that reads") { // the right body under a refusal is still a refusal
            res.status = 403;
            res.set_content("{\"player\": \"" + id + "\", \"name\": \"Carol\"}", "application/json");
        } else if (m == "slow") {
            // Longer than the 300 ms timeout the services below are given, so the client gives up
            // before the answer is sent.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            res.set_content("{\"entries\": [], \"own\": null}", "application/json");
        }
    });
    broken.set_keep_alive_max_count(1); // no connection left waiting when it stops
    // Binding before the thread starts makes the port known in time to build the address.
    int port = broken.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { broken.listen_after_bind(); });
    std::string url = "http://127.0.0.1:" + std::to_string(port);
    SettingsStore::SetString(OnlineGamesService::PlayerServerKey, url); // the stored player, at this server
    for (const char* m : {"500", "garbled", "refusal that reads", "slow"}) {
        {
            std::lock_guard lock(mutex);
            mode = m;
        }
        EXPECT_EQ(SignIn(*As(url, "Carol", 300)), false) << m;
    }
    {
        std::lock_guard lock(mutex);
        mode = "wrong shape";
    }
    auto s = As(url, "Carol", 300);
    EXPECT_EQ(SignIn(*s), false);
    // The serving thread returns from listen_after_bind only once the stub is stopped, so the join
    // must come second.
    broken.stop();
    serving.join();
}

// Accepted are http and https with a host, with or without a port and path. Refused are other
// schemes, a missing scheme or host, a user and password, a query, and spaces or line breaks.
TEST(OnlineGamesServiceUrl, OnlyPlainHttpAddressesAreServers) {
    for (const char* good :
         {"http://127.0.0.1:8080", "https://scores.example.org", "http://localhost:1/base/"})
        EXPECT_TRUE(OnlineGamesService::IsServerUrl(good)) << good;
    for (const char* bad : {"", "ftp://host", "file:///etc/passwd", "http://", "http:///x", "127.0.0.1:8080",
                            "http://user:pw@host", "http://host/?a=1", "http://ho st", "http://host\r\nX: y"})
        EXPECT_FALSE(OnlineGamesService::IsServerUrl(bad)) << bad;
}

TEST_F(OnlineGamesServiceTest, AScoreTheServerCouldNotCheckComesBackMarked) {
    // This server has no game to play proofs with: whatever is reported stays unverified.
    auto service = As(server.url(), "Unchecked");
    ASSERT_EQ(SignIn(*service), true);
    ASSERT_EQ(Report(*service, 4200), true);
    GamesService::Scores scores;
    ASSERT_EQ(Load(*service, TimeScope::AllTime, &scores), true);
    ASSERT_EQ(scores.scores.size(), 1u);
    EXPECT_FALSE(scores.scores[0].verified);
    EXPECT_FALSE(scores.localUserScore.verified);
    EXPECT_EQ(ScoresText::ValueText(scores.scores[0]), "*4,200");
    // Only the flag changes on this copy, so the star is shown to depend on it alone: 4200 reads
    // "*4,200" unverified and "4,200" verified.
    LeaderboardScore checked = scores.scores[0];
    checked.verified = true;
    EXPECT_EQ(ScoresText::ValueText(checked), "4,200");
}
