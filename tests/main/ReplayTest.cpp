// --record and --replay on the built executable: a run written down plays again frame for frame.
#include "main/Replay.h"
#include "engine/input/Input.h"
#include "main/RunExecutable.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Paths go through a shell, and single quotes keep spaces in them together. The path must not
// contain a single quote itself.
std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Truncates an existing file and closes it on return, so a test can write the same name again for
// each case and start the executable straight away.
void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// Each test gets an empty directory of its own. The process id in its name keeps test programs
// running at the same time apart, and SetUp clears what a killed run with the same id may have
// left. The subdirectories A, B and so on are left for the executable to create.
class ReplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(SmashwallExecutable()));
        dir = fs::temp_directory_path() / ("smashwall_replay_test_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // What a data directory holds: the settings (as --dump-settings lists them).
    std::string Stored(const char* sub) {
        return Smashwall("--dump-settings --data-dir " + Quote(dir / sub)).out;
    }
    // A single run that also captures standard error, which Smashwall() leaves empty. Tests that
    // look at r.err must use this one.
    RunResult Run(const std::string& args) { return SmashwallTogether({args})[0]; }

    fs::path dir;
};

const char* const Header = "smashwall replay 1\n"
                           "seed 3\n"
                           "clock 2026-06-01T12:00:00 +02:00\n"
                           "size 1080x1920\n"
                           "scene splash\n"
                           "ads house\n"
                           "frames\n";
} // namespace

TEST_F(ReplayTest, ABotRunOfSeveralGamesPlaysAgainToTheSameSummaryAndTheSameStore) {
    const char* runs[] = {
        "--games 5 --seed 3",
        "--scene 2players --games 2 --seed 4",
        "--games 4 --seed 8 --ads none --now 2026-03-29T01:30:00 --utc-offset -05:00",
        "--games 2 --seed 6 --consent no",
    };
    for (const char* run : runs) {
        SCOPED_TRACE(run);
        // Both stores start empty on every pass. Settings left by the previous run would change
        // how the next one starts and make the comparison meaningless.
        fs::remove_all(dir / "A");
        fs::remove_all(dir / "B");
        fs::path replay = dir / "r.rpl";
        RunResult recorded = Smashwall(std::string("--headless --bot ") + run + " --record " + Quote(replay) +
                                       " --data-dir " + Quote(dir / "A"));
        ASSERT_EQ(recorded.code, 0);
        ASSERT_NE(recorded.out.find("summary: "), std::string::npos);
        // Two runs in which nothing happened would also agree, so the recorded one must have
        // played something.
        EXPECT_EQ(recorded.out.find("games=0 hits=0"), std::string::npos) << "nothing was played";
        // A fresh directory for the replay, as the recorded run had.
        RunResult replayed =
            Smashwall("--headless --replay " + Quote(replay) + " --data-dir " + Quote(dir / "B"));
        EXPECT_EQ(replayed.code, 0);
        // Everything in the output up to the frame times must match to the character, not just the
        // score.
        EXPECT_EQ(replayed.Played(), recorded.Played());
        std::string a = Stored("A");
        // Two empty listings would be equal as well, so the recorded store has to hold something
        // before the two are compared.
        EXPECT_NE(a, "");
        EXPECT_EQ(Stored("B"), a);
    }
}

TEST_F(ReplayTest, AWindowGameReplayedHeadlessMakesTheSameStoreWrites) {
    fs::path replay = dir / "w.rpl";
    // Frames of wall-clock length in a (dummy-driver) window; the replay plays them on simulated time. Six
    // seconds at the window's 60 fps get the bot past the first-time set-up, whose writes are compared.
    RunResult recorded = Smashwall("--bot --frames 360 --size 108x192 --seed 2 --consent yes --record " +
                                   Quote(replay) + " --data-dir " + Quote(dir / "A"));
    ASSERT_EQ(recorded.code, 0);
    RunResult replayed =
        Smashwall("--headless --replay " + Quote(replay) + " --data-dir " + Quote(dir / "B"));
    EXPECT_EQ(replayed.code, 0);
    // The spaces on both sides pin the whole field, so neither 3600 nor another field ending in
    // "frames" can match.
    EXPECT_NE(replayed.out.find(" frames=360 "), std::string::npos) << replayed.out;
    std::string a = Stored("A");
    // Shows that the recording got as far as writing its first settings, without which the equal
    // stores below would prove little.
    EXPECT_NE(a.find("firstTimeKey"), std::string::npos);
    EXPECT_EQ(Stored("B"), a);
}

TEST_F(ReplayTest, AReplayTheGameCannotHonourFailsBeforeAnythingIsWritten) {
    std::string h = Header;
    struct Case {
        std::string text;
        const char* says;
    };
    // The first cases spoil the header, the ones built on h spoil the frames after a good header.
    // Some sit right at a limit: seed 4294967296 is one more than 32 bits hold, while 4294967295
    // is read back in the format test below. "end 11" follows a step of 10 frames, so the totals
    // disagree. A file cut inside its header is refused, unlike one cut in its frames, which still
    // plays.
    const Case cases[] = {
        {"smashwall replay 2\nseed 3\n", "version 2 is not one this game plays"},
        {"a shopping list\n", "not a smashwall replay"},
        {"", "empty"},
        {"smashwall replay 1\nseed 4294967296\n", "line 2: the seed"},
        {"smashwall replay 1\nseed -1\n", "line 2: the seed"},
        {"smashwall replay 1\nseed 3\nscene nowhere\n", "\"nowhere\" is not one this game has"},
        {"smashwall replay 1\nsize 1x1\n", "line 2: size"},
        {"smashwall replay 1\nclock 2026-02-30T00:00:00 +00:00\n", "line 2: clock"},
        {"smashwall replay 1\nseed 3\nclock 2026-06-01T12:00:00 +00:00\nsize 10x10\n", "size"},
        {"smashwall replay 1\nseed 3\nclock 2026-06-01T12:00:00 +00:00\nsize 1080x1920\nscene "
         "splash\nframes\n",
         "no ads before the frames"},
        {"smashwall replay 1\nseed 3\ndata-dir /tmp\n", "unknown line \"data-dir\""},
        {"smashwall replay 1\nseed 3\nclock 2026-06-01T", "ends before its frames"},
        {h + "step 0.0166666675 10\nat 5 jump 1\nstep 0.0166666675 10\nend 20\n", "line 9: unknown event"},
        {h + "at 5 down 0 1 1\nat 4 up 0 1 1\nend 0\n", "out of order"},
        {h + "step 0.0166666675 10\nend 11\n", "the end says 11 frames"},
        {h + "step -1 3\nend 3\n", "step SECONDS COUNT"},
        {h + "at 0 key-down 999\nend 0\n", "bad key"},
        {h + "at 0 down 0 nan 5\nend 0\n", "bad position"},
        {h + "end 0\nstep 0.5 1\n", "more after the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::path file = dir / "bad.rpl";
        WriteFile(file, c.text);
        // The test never creates "fresh" itself. If it exists after the run, the executable
        // touched its data directory before it had finished checking the replay.
        RunResult r = Run("--headless --replay " + Quote(file) + " --data-dir " + Quote(dir / "fresh"));
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("cannot be played"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // No summary line either: the refusal goes to standard error alone.
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(dir / "fresh"));
    }
}

TEST_F(ReplayTest, AReplayCutShortPlaysAsFarAsItGoesThenWarns) {
    fs::path whole = dir / "whole.rpl", cut = dir / "cut.rpl";
    ASSERT_EQ(Smashwall("--headless --bot --games 3 --seed 5 --record " + Quote(whole) + " --data-dir " +
                        Quote(dir / "A"))
                  .code,
              0);
    std::string text = ReadFile(whole);
    // Stopped in the middle of a line, as a killed run leaves it.
    size_t at = text.find('\n', text.size() / 2) + 4;
    // The cut lies four characters past the start of a newline near the middle. With that newline
    // at index 1000, characters 0 to 1003 stay: the newline and the first three characters of the
    // next line.
    WriteFile(cut, text.substr(0, at));
    std::string error;
    // The same cut text is parsed in this process to learn how many frames are left in it, the
    // number the executable must then report. The recording named no scene, so the first one is
    // the only name the parser has to know.
    auto partial = Replay::Parse(text.substr(0, at), {FirstScene()}, error);
    ASSERT_TRUE(partial) << error;
    // Makes sure the cut fell where the test needs it: past the header, with frames to play, but
    // before the end line.
    ASSERT_FALSE(partial->complete);
    ASSERT_GT(partial->frames, 0);

    RunResult r = Run("--headless --replay " + Quote(cut) + " --data-dir " + Quote(dir / "B"));
    // A cut replay is not an error. It exits with 0 and only warns.
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find(" frames=" + std::to_string(partial->frames) + " "), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("was cut short"), std::string::npos) << r.err;
    // A whole replay does not warn.
    RunResult full = Run("--headless --replay " + Quote(whole) + " --data-dir " + Quote(dir / "C"));
    EXPECT_EQ(full.err.find("cut short"), std::string::npos);
}

TEST_F(ReplayTest, AReplayKeepsItsOwnStartWhateverTheCommandLineSays) {
    fs::path file = dir / "r.rpl";
    WriteFile(file, std::string(Header) + "step 0.0166666675 30\nend 30\n");
    // The file plays when given alone, so each refusal below is due to the added option and not to
    // the replay.
    EXPECT_EQ(Smashwall("--headless --replay " + Quote(file) + " --data-dir " + Quote(dir / "ok")).code, 0);
    for (const char* extra :
         {"--seed 4", "--bot", "--scene game_pell", "--size 720x1280", "--now 2026-01-01T00:00:00",
          "--utc-offset +01:00", "--ads none", "--record x.rpl"}) {
        SCOPED_TRACE(extra);
        RunResult r =
            Run("--headless --replay " + Quote(file) + " " + extra + " --data-dir " + Quote(dir / "fresh"));
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("cannot be given with --replay"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir / "fresh"));
    }
    // A replay file that does not exist ends with the same exit code as one that cannot be read.
    EXPECT_EQ(Smashwall("--headless --replay " + Quote(dir / "missing.rpl")).code, 2);
}

// Runs without the executable: the text is put together by the writing functions and given to
// Parse, then compared field by field. A change to the format on one side only fails here.
TEST(ReplayFormat, EveryLineReadsBackAsItWasWritten) {
    Replay r;
    // The largest seed 32 bits can hold.
    r.seed = 4294967295u;
    r.now = "2026-12-31T23:59:59";
    // Minus five and a half hours: -(5 * 60 + 30). The half hour and the sign must both survive
    // the way through text.
    r.utcOffsetMinutes = -330;
    r.width = 720;
    r.height = 1280;
    r.scene = "2players";
    r.ads = "none";
    auto input = [](long frame, InputEventKind kind, int id, Vector2 p = {}) {
        Replay::Event e;
        e.frame = frame;
        e.event = {kind, id, p};
        return e;
    };
    Replay::Event fullscreen;
    fullscreen.frame = 7;
    // Marks an event that carries a plain value in place of an input event. The comparison at the
    // end therefore checks only its value and skips kind, id and position.
    fullscreen.input = false;
    fullscreen.value = 1;
    // Frame numbers may repeat but never fall, since Parse refuses events out of order. The last
    // one, 7, lies within the 10 frames of the steps.
    const Replay::Event events[] = {
        input(0, InputEventKind::FingerDown, 9, {540.1f, 480.7f}),
        input(0, InputEventKind::FingerMove, 3, {0.1f, 1919.99f}),
        input(2, InputEventKind::FingerUp, 3, {-0.5f, 2.25f}),
        input(2, InputEventKind::FingerCancel, 21),
        input(3, InputEventKind::KeyDown, int(KeyCode::Escape)),
        input(3, InputEventKind::KeyUp, int(KeyCode::Pause)),
        input(5, InputEventKind::MousePosition, 0, {1.0f / 3, 2.0f / 3}),
        input(6, InputEventKind::Focus, 0),
        input(6, InputEventKind::Pause, 1),
        fullscreen,
    };
    // The counts add up to 4 + 1 + 5 = 10, the number given to EndLine below. Change one and the
    // other must follow, or Parse refuses the text.
    const Replay::Step steps[] = {{1.0f / 60, 4}, {0.1f, 1}, {0.0323f, 5}};
    std::string text = r.HeaderText();
    for (const Replay::Step& s : steps)
        text += Replay::StepLine(s.seconds, s.count);
    // All the events can follow all the steps because each event line names its own frame. Parse
    // gathers the two kinds in separate lists.
    for (const Replay::Event& e : events)
        text += Replay::EventLine(e);
    text += Replay::EndLine(10);

    std::string error;
    // The header's scene must be among the names passed in. The test gives its own list, so it
    // does not depend on the scenes the game registers.
    auto back = Replay::Parse(text, {"logo", "2players"}, error);
    ASSERT_TRUE(back) << error << "\n" << text;
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->now, r.now);
    EXPECT_EQ(back->utcOffsetMinutes, r.utcOffsetMinutes);
    EXPECT_EQ(back->width, 720);
    EXPECT_EQ(back->height, 1280);
    EXPECT_EQ(back->scene, "2players");
    EXPECT_EQ(back->ads, "none");
    EXPECT_TRUE(back->complete);
    EXPECT_EQ(back->frames, 10);
    ASSERT_EQ(back->steps.size(), std::size(steps));
    for (size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(back->steps[i].seconds, steps[i].seconds); // exactly the same float
        EXPECT_EQ(back->steps[i].count, steps[i].count);
    }
    // Stops the test on a wrong count, as the loop below indexes both lists by the expected size.
    ASSERT_EQ(back->events.size(), std::size(events));
    for (size_t i = 0; i < std::size(events); ++i) {
        SCOPED_TRACE(Replay::EventLine(events[i]));
        const Replay::Event &a = back->events[i], &b = events[i];
        EXPECT_EQ(a.frame, b.frame);
        EXPECT_EQ(a.input, b.input);
        if (!b.input) {
            EXPECT_EQ(a.value, b.value);
            continue;
        }
        EXPECT_EQ(a.event.kind, b.event.kind);
        EXPECT_EQ(a.event.id, b.event.id);
        EXPECT_EQ(a.event.position, b.event.position);
    }
}
