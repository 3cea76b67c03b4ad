/*
 * Runs the real server and a real Redis as child processes and checks the server from outside:
 * over HTTP, and by looking straight into Redis. The fixture tests share nothing, since each gets
 * a new stack with the rate limits off. The tests of limits and of a lost Redis build their own
 * stacks because they need other arguments or kill a process. Nearly every test registers players
 * first, as a report needs the id and the token that registering returns.
 */
#include "ScoresHttp.h"
#include "ServerProcesses.h"

#include "RedisConnection.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <functional>

using nlohmann::json;

namespace {
class ScoresServerTest : public ::testing::Test {
  protected:
    // Declared first: redis refers into it and http needs the port its server has taken, so both
    // must be initialized after it.
    ScoresStack stack;
    RedisProcess& redis = stack.redis;
    ScoresHttp http{stack.server.port()};

    // Every key Redis holds, to see that a refused request stored nothing.
    size_t KeyCount() {
        // A connection of its own, past the server, so the count does not depend on what the
        // server says. It counts keys only: a changed value under an existing key does not show
        // here.
        RedisConnection c("127.0.0.1", redis.port());
        return c.Command({"KEYS", "*"}).elements.size();
    }
};
} // namespace

TEST_F(ScoresServerTest, PlayersReportAndSeeTheTopWithTheirOwnEntry) {
    auto [alice, aliceToken] = http.Register("Alice");
    auto [bob, bobToken] = http.Register("Bob");
    ASSERT_FALSE(alice.empty());
    ASSERT_NE(alice, bob);
    EXPECT_EQ(http.Report(alice, aliceToken, 120), 200);
    EXPECT_EQ(http.Report(bob, bobToken, 300), 200);
    // A lower value is still a valid report and gets 200; the loop below expects Alice's 120 to
    // stand.
    EXPECT_EQ(http.Report(alice, aliceToken, 90), 200); // lower: the best stays
    // All reports are moments old and so lie in every window, which is why one set of expectations
    // fits the three scopes.
    for (const char* scope : {"Today", "Week", "AllTime"}) {
        json board = http.Board(scope, alice);
        ASSERT_TRUE(board.is_object()) << scope;
        ASSERT_EQ(board["entries"].size(), 2u) << scope;
        EXPECT_EQ(board["entries"][0]["name"], "Bob");
        EXPECT_EQ(board["entries"][0]["value"], 300);
        EXPECT_EQ(board["entries"][0]["rank"], 1);
        EXPECT_EQ(board["entries"][1]["player"], alice);
        EXPECT_EQ(board["own"]["value"], 120);
        EXPECT_EQ(board["own"]["rank"], 2);
    }
    // Without a player in the query there is no one whose own entry could be given, so the member
    // is null.
    EXPECT_TRUE(http.Board("AllTime")["own"].is_null());

    // The token proves the player; the stored form is not the token.
    EXPECT_EQ(http.Send("GET", "/v1/players/" + alice, "", aliceToken).body["name"], "Alice");
    RedisConnection c("127.0.0.1", redis.port());
    std::string stored = c.Command({"HGET", "smashwall:player:" + alice, "token"}).text;
    EXPECT_FALSE(stored.empty());
    EXPECT_NE(stored, aliceToken);
}

TEST_F(ScoresServerTest, TheTopIsTenAndTheOwnEntryComesWithItsRankBelowThem) {
    std::string last, lastToken;
    // Values fall from 1000 to 989 in the order of registering, so the last player, with i = 11,
    // has 1000 - 11 = 989 and rank 12, two places below the end of the list.
    for (int i = 0; i < 12; ++i) {
        auto [p, t] = http.Register("p" + std::to_string(i));
        ASSERT_EQ(http.Report(p, t, 1000 - i), 200);
        last = p;
    }
    json board = http.Board("AllTime", last);
    ASSERT_EQ(board["entries"].size(), 10u);
    EXPECT_EQ(board["entries"][9]["rank"], 10);
    EXPECT_EQ(board["own"]["rank"], 12);
    EXPECT_EQ(board["own"]["value"], 989);
}

// Hostile and malformed requests: each its 4xx with a JSON error, nothing stored, and the server still
// serving the next request.
TEST_F(ScoresServerTest, BadRequestsAreRefusedAndStoreNothing) {
    auto [alice, aliceToken] = http.Register("Alice");
    auto [bob, bobToken] = http.Register("Bob");
    ASSERT_EQ(http.Report(alice, aliceToken, 50), 200);
    // Counted after the valid setup, so from here on a different count means that a refused
    // request left a key behind.
    size_t keys = KeyCount();
    json before = http.Board("AllTime", alice);
    std::string scores = "/v1/leaderboards/board/scores";
    // The json parameter turns a braced list of pairs into an object, which the cases could not
    // pass to dump() directly.
    auto report = [&](json body) { return body.dump(); };
    struct Bad {
        const char* name;
        std::string method, path, body, token, type;
        int status;
    };
    // Used at two sizes: whole, it makes the body itself too large (413); its first 2000
    // characters get past that limit and are refused as a name (400).
    std::string huge(64 * 1024, 'x');
    // Each case has its expected status beside it. Where a body carries 60 for Alice it would beat
    // her 50, so accepting it would show on the board. Some bodies are written as text because the
    // spelling matters (60.0, 1e30) or because dump() would throw on bytes that are not UTF-8. The
    // value (1 << 53) + 1 is 9,007,199,254,740,993, the first whole number a double cannot hold.
    std::vector<Bad> cases = {
        {"broken JSON", "POST", scores, "{\"player\": ", aliceToken, "application/json", 400},
        {"not an object", "POST", scores, "[1,2]", aliceToken, "application/json", 400},
        {"a huge body", "POST", scores, report({{"player", alice}, {"value", 1}, {"name", huge}}), aliceToken,
         "application/json", 413},
        {"no token", "POST", scores, report({{"player", alice}, {"value", 60}}), "", "application/json", 401},
        {"a wrong token", "POST", scores, report({{"player", alice}, {"value", 60}}), std::string(64, 'a'),
         "application/json", 401},
        {"another player's id", "POST", scores, report({{"player", bob}, {"value", 60}}), aliceToken,
         "application/json", 401},
        {"an unknown player", "POST", scores, report({{"player", std::string(32, 'f')}, {"value", 60}}),
         aliceToken, "application/json", 401},
        {"a malformed player id", "POST", scores, report({{"player", "alice"}, {"value", 60}}), aliceToken,
         "application/json", 400},
        {"a negative value", "POST", scores, report({{"player", alice}, {"value", -1}}), aliceToken,
         "application/json", 400},
        {"a fractional value", "POST", scores, "{\"player\":\"" + alice + "\",\"value\":60.5}", aliceToken,
         "application/json", 400},
        {"a whole number written as a fraction", "POST", scores,
         "{\"player\":\"" + alice + "\",\"value\":60.0}", aliceToken, "application/json", 400},
        {"a value past 2^53", "POST", scores, report({{"player", alice}, {"value", (int64_t(1) << 53) + 1}}),
         aliceToken, "application/json", 400},
        {"a value past 64 bits", "POST", scores, "{\"player\":\"" + alice + "\",\"value\":1e30}", aliceToken,
         "application/json", 400},
        {"a value as text", "POST", scores, report({{"player", alice}, {"value", "60"}}), aliceToken,
         "application/json", 400},
        {"an unknown member", "POST", scores, report({{"player", alice}, {"value", 60}, {"admin", true}}),
         aliceToken, "application/json", 400},
        {"not JSON at all", "POST", scores, "player=x&value=60", aliceToken,
         "application/x-www-form-urlencoded", 415},
        {"a name of control characters only", "POST", scores,
         report({{"player", alice}, {"value", 60}, {"name", "\x01\x02\x1b\x7f\u202e"}}), aliceToken,
         "application/json", 400},
        {"a name that is not UTF-8", "POST", scores,
         "{\"player\":\"" + alice + "\",\"value\":60,\"name\":\"\xff\xfe\"}", aliceToken, "application/json",
         400},
        {"Redis protocol in the board's name", "POST", "/v1/leaderboards/b%0D%0AFLUSHALL/scores",
         report({{"player", alice}, {"value", 60}}), aliceToken, "application/json", 404},
        {"a scope that does not exist", "GET", "/v1/leaderboards/board/Forever", "", "", "", 404},
        {"a malformed player on a read", "GET", "/v1/leaderboards/board/AllTime?player=*", "", "", "", 400},
        {"a register without a name", "POST", "/v1/players", "{}", "", "application/json", 400},
        {"a register with a name too long to be one", "POST", "/v1/players",
         json{{"name", huge.substr(0, 2000)}}.dump(), "", "application/json", 400},
        {"a path that does not exist", "GET", "/v1/../../etc/passwd", "", "", "", 404},
    };
    for (const Bad& c : cases) {
        ScoresHttp::Answer a = http.Send(c.method, c.path, c.body, c.token, c.type);
        EXPECT_EQ(a.status, c.status) << c.name;
        // Checked by type before use, since a reply that is not JSON arrives here as a discarded
        // value.
        EXPECT_TRUE(a.body.is_object() && a.body.contains("error") && a.body["error"].is_string()) << c.name;
        EXPECT_EQ(KeyCount(), keys) << c.name;
        // Completes the key count: a report wrongly taken for Alice could change only values under
        // keys that exist, and her best would then differ from the board read before the loop.
        EXPECT_EQ(http.Board("AllTime", alice), before) << c.name;
    }
    // Still serving.
    EXPECT_EQ(http.Report(alice, aliceToken, 70), 200);
    // 70 beats the 50 of the setup, so the new best proves that the report was stored and not
    // merely answered.
    EXPECT_EQ(http.Board("AllTime", alice)["own"]["value"], 70);
}

// Text that means something to Redis or to a terminal is only ever a name.
TEST_F(ScoresServerTest, NamesAreStoredCleanedAndNeverRunAsCommands) {
    struct NameCase {
        std::string sent, kept;
    };
    // Control characters go and the printable rest stays: without its line breaks the FLUSHALL
    // request is plain text, and without the escape byte "[2J" no longer clears a screen. Outer
    // spaces are trimmed, the long word is cut to its first 18 characters, and a letter with a
    // combining mark becomes the single composed letter.
    std::vector<NameCase> cases = {
        {"*1\r\n$8\r\nFLUSHALL\r\n", "*1$8FLUSHALL"},
        {"Bob\x1b[2J\x07", "Bob[2J"},
        {"  Ann  ", "Ann"},
        {"supercalifragilisticexpialidocious", "supercalifragilist"},
        // An Arabic name of 13 characters keeps its order; the mark that would turn the line is dropped.
        {"\u202E\u0645\u062D\u0645\u062F \u0639\u0628\u062F \u0627\u0644\u0644\u0647",
         "\u0645\u062D\u0645\u062F \u0639\u0628\u062F \u0627\u0644\u0644\u0647"},
        {"Ka\u0308se", "K\u00e4se"}, // NFC
    };
    for (const NameCase& c : cases) {
        auto [p, t] = http.Register(c.sent);
        ASSERT_FALSE(p.empty()) << c.kept;
        ASSERT_EQ(http.Report(p, t, 5, "names"), 200);
        EXPECT_EQ(http.Send("GET", "/v1/players/" + p, "", t).body["name"], c.kept);
    }
    // Had one of the names run as FLUSHALL, the players before it would be gone from the board.
    // The comparison holds for up to ten cases, as a board lists no more than ten entries.
    EXPECT_EQ(http.Board("AllTime", "", "names")["entries"].size(), cases.size());
}

TEST(ScoresServerLimits, TooManyRequestsFromOnePlayerOrAddressAreRefused) {
    // With the address limit off, a 429 can come only from the player limit.
    ScoresStack stack({"--player-rate", "3", "--address-rate", "0"});
    ScoresHttp http(stack.server.port());
    auto [p, t] = http.Register("Quick");
    std::vector<int> statuses;
    for (int i = 0; i < 8; ++i)
        statuses.push_back(http.Report(p, t, i));
    // Eight reports against a rate of 3: even if they fall into two windows, 3 + 3 pass and two
    // are refused.
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), 429), statuses.end());
    EXPECT_LE(std::count(statuses.begin(), statuses.end(), 200), 6); // at most two one-second windows' worth

    // A second server on the same Redis, with a low address rate. The reads below carry no token
    // and name no player, so it is the address that gets counted.
    ScoresServerProcess strict(stack.redis.port(), {"--address-rate", "2"});
    ScoresHttp http2(strict.port());
    std::vector<int> reads;
    for (int i = 0; i < 6; ++i)
        reads.push_back(http2.Send("GET", "/v1/leaderboards/board/AllTime").status);
    EXPECT_NE(std::find(reads.begin(), reads.end(), 429), reads.end());
}

TEST(ScoresServerStore, WithRedisGoneTheServerAnswers503AndRecoversWhenItIsBack) {
    ScoresStack stack;
    RedisProcess& redis = stack.redis;
    ScoresHttp http(stack.server.port());
    auto [p, t] = http.Register("Patient");
    ASSERT_EQ(http.Report(p, t, 10), 200);
    // Only Redis dies; the scores server keeps running through the whole test, so the recovery
    // below is its own reconnecting and not a restart.
    redis.Kill9();
    EXPECT_EQ(http.Report(p, t, 20), 503);
    ScoresHttp::Answer down = http.Send("GET", "/v1/leaderboards/board/AllTime");
    EXPECT_EQ(down.status, 503);
    EXPECT_TRUE(down.body.contains("error"));
    redis.Start();
    // The token from before the kill still works because Redis comes back on the same directory
    // and reads the player from its append-only file.
    EXPECT_EQ(http.Report(p, t, 30), 200);
    EXPECT_EQ(http.Board("AllTime", p)["own"]["value"], 30);
}
