#include "main/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {
// The options begin at their defaults, so a field whose flag was left out still shows what a run
// without that flag would get.
struct Parsed {
    CommandLine::Result result;
    Options options;
    std::string out, err;
};

// Callers list only the real arguments; the program name goes in front here, in the place of
// argv[0]. The list is taken by value so that it can be changed.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "smashwall");
    std::vector<const char*> argv;
    // The pointers point into the strings of args, so args must not grow or change from here on;
    // that is why the insert comes first.
    for (auto& a : args)
        argv.push_back(a.c_str());
    Parsed p;
    std::ostringstream out, err;
    // The two names are the scenes --scene may take here: "splash" passes and "nowhere" is
    // refused.
    p.result = CommandLine::Parse(int(argv.size()), argv.data(), {"sandbox", "splash"}, p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}
} // namespace

TEST(CommandLineTest, EveryFlagIsTakenAndChecked) {
    Parsed p = Parse({"--scene",      "splash",
                      "--data-dir",   "/tmp/x",
                      "--headless",   "--bot",
                      "--games",      "3",
                      "--frames",     "600",
                      "--seed",       "42",
                      "--now",        "2024-02-29T23:59:30",
                      "--utc-offset", "-05:30",
                      "--screenshot", "shot.png",
                      "--size",       "720x1600",
                      "--log",        "run.log",
                      "--verbose",    "--mute"});
    ASSERT_FALSE(p.result.exit) << p.err;
    const Options& o = p.options;
    EXPECT_EQ(o.scene, "splash");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.bot);
    EXPECT_EQ(o.games, 3);
    EXPECT_EQ(o.frames, 600);
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.now, "2024-02-29T23:59:30");
    ASSERT_TRUE(o.utcOffsetMinutes.has_value());
    EXPECT_EQ(*o.utcOffsetMinutes, -330);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1600);
    EXPECT_EQ(o.logFile, "run.log");
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.mute);
    EXPECT_FALSE(o.dumpSettings);

    Parsed d = Parse({"--dump-settings", "--utc-offset=+02:00", "--frame-times", "frames.csv"});
    ASSERT_FALSE(d.result.exit) << d.err;
    EXPECT_EQ(d.options.frameTimes, "frames.csv");
    EXPECT_TRUE(d.options.dumpSettings);
    EXPECT_EQ(*d.options.utcOffsetMinutes, 120);
    EXPECT_EQ(d.options.width, 1080);
    EXPECT_EQ(d.options.height, 1920);
    EXPECT_FALSE(d.options.seed.has_value());
    EXPECT_FALSE(d.options.verbose);
}

TEST(CommandLineTest, BadArgumentsExitTwoWithAMessage) {
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-flag"},
        {"stray"},
        {"--frames"},
        {"--frames", "abc"},
        {"--frames", "0"},
        {"--frames", "-5"},
        {"--games", "0"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--scene", "nowhere"},
        {"--size", "720"},
        {"--size", "720x"},
        {"--size", "0x100"},
        {"--size", "720x1600x3"},
        {"--size", "99999x100"},
        {"--now", "2024-02-30T00:00:00"},
        {"--now", "yesterday"},
        {"--utc-offset", "+25:00"},
        {"--utc-offset", "0200"},
        {"--screenshot", "shot.jpg"},
        {"--headless", "--games", "2"}, // nobody plays a headless game but the bot
        // an unset variable in a script: never the default directory, never no log at all
        {"--data-dir", ""},
        {"--data-dir="},
        {"--log", ""},
        {"--scene", "", "--headless"},
        // counts are decimal
        {"--games", "0x10"},
        {"--frames", "1e3"},
        {"--seed", "0b1"},
        {"--games", "+3"},
        // outputs are checked before the run
        {"--screenshot", "/no/such/dir/x.png"},
        {"--log", "/no/such/dir/l.txt"},
        {"--log", "/tmp"},
        // the scores server is a plain http(s) address
        {"--scores-server", "127.0.0.1:8080"},
        {"--scores-server", "file:///etc/passwd"},
        {"--scores-server", "http://user:secret@host"},
        {"--frame-times", "/no/such/dir/f.csv"},
        {"--frame-times", ""},
    };
    for (const auto& args : cases) {
        std::string line;
        for (auto& a : args)
            line += a + " ";
        Parsed p = Parse(args);
        EXPECT_TRUE(p.result.exit) << line;
        EXPECT_EQ(p.result.exitCode, CommandLine::BadArguments) << line;
        EXPECT_NE(p.err.find("smashwall: "), std::string::npos) << line << p.err;
        EXPECT_NE(p.err.find("--help"), std::string::npos) << line;
    }
}

// Help and version also set exit, since there is nothing left to run; it is the code 0 that tells
// them from a refusal.
TEST(CommandLineTest, HelpDescribesEveryFlagAndVersionPrintsTheVersion) {
    Parsed h = Parse({"--help"});
    EXPECT_TRUE(h.result.exit);
    EXPECT_EQ(h.result.exitCode, 0);
    for (const char* flag : {"--scene", "--data-dir", "--headless", "--bot", "--games", "--frames", "--seed",
                             "--now", "--utc-offset", "--screenshot", "--size", "--log", "--verbose",
                             "--mute", "--dump-settings", "--help", "--version"})
        EXPECT_NE(h.out.find(flag), std::string::npos) << flag;
    EXPECT_NE(h.out.find("sandbox"), std::string::npos); // the scenes --scene takes
    EXPECT_NE(h.out.find("splash"), std::string::npos);

    Parsed v = Parse({"--version"});
    EXPECT_TRUE(v.result.exit);
    EXPECT_EQ(v.result.exitCode, 0);
    EXPECT_EQ(v.out, CommandLine::Version() + "\n");
    // Searching backwards from position 0 can match only at the very start, so this means "begins
    // with".
    EXPECT_EQ(v.out.rfind("smashwall ", 0), 0u);
}

TEST(CommandLineTest, AValueIsTheNextWordAsItIs) {
    // The empty word is taken as the offset's value. Were it skipped, --headless would become the
    // value and turn up in the error text.
    Parsed empty = Parse({"--utc-offset", "", "--headless"});
    EXPECT_EQ(empty.result.exitCode, CommandLine::BadArguments);
    EXPECT_NE(empty.err.find("--utc-offset: the value is empty"), std::string::npos) << empty.err;
    EXPECT_EQ(empty.err.find("--headless"), std::string::npos) << empty.err;

    // A leading dash doesn't turn a value into a flag, and leading zeros don't make a number
    // octal: 010 is 10, not 8, and 0600 is 600, not 384. Output paths relative to the current
    // directory pass the check too.
    Parsed p = Parse({"--data-dir", "-odd name", "--games", "010", "--seed", "007", "--frames", "0600",
                      "--bot", "--screenshot", "shot.png", "--log", "./run.log"});
    ASSERT_FALSE(p.result.exit) << p.err;
    EXPECT_EQ(p.options.dataDir, "-odd name");
    EXPECT_EQ(p.options.games, 10);
    EXPECT_EQ(*p.options.seed, 7u);
    EXPECT_EQ(p.options.frames, 600);
}
