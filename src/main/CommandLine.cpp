/*
 * Turns the program's arguments into an Options value, or into a message and an exit code when the
 * run should not go on. Parse declares the options with their validators, lets JoinValues tie
 * values to their option names, and hands the result to CLI11. What CLI11 cannot judge from one
 * option alone, such as pairs that exclude each other, is checked afterwards. Validators report by
 * string: an empty one accepts the value, any other is the error text the user sees.
 */
#include "main/CommandLine.h"

#include "engine/time/DateTime.h"
#include "services/OnlineGamesService.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <ostream>
#include <unistd.h>

#ifndef SMASHWALL_VERSION
// Used when the build defines no version. A definition has to be a string literal, since Version()
// appends it to a std::string.
#define SMASHWALL_VERSION "0.1.0"
#endif

namespace {
constexpr int MaxScreenSide = 8192;
constexpr int MinScreenSide = 16;

// Splits at the first 'x' and needs digits on both sides: "720x1280" gives 720 and 1280, while
// "x1280", "720x" and "1x2x3" fail. The sides' limits are left to ParseScreenSize. On failure w
// may already be written, so callers should use the numbers only after true.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    auto num = [](std::string_view s, int& out) {
        // Five digits reach at most 99999, which fits an int, so from_chars cannot overflow here.
        if (s.empty() || s.size() > 5) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    };
    std::string_view all(text);
    return num(all.substr(0, x), w) && num(all.substr(x + 1), h);
}

// A path the run writes to: its directory must be there and writable before the run starts, so that a
// long run does not end in failure.
std::string CheckOutputPath(const std::string& value) {
    namespace fs = std::filesystem;
    // With an error_code the filesystem calls return false instead of throwing, so a path that
    // cannot be examined is reported as a missing directory.
    std::error_code ec;
    fs::path path(value);
    if (fs::is_directory(path, ec)) return value + " is a directory";
    fs::path parent = path.parent_path();
    // A bare name such as "run.log" has an empty parent path, which is_directory would reject; it
    // means the current directory.
    if (parent.empty()) parent = ".";
    if (!fs::is_directory(parent, ec)) return "the directory " + parent.string() + " does not exist";
    if (access(parent.c_str(), W_OK) != 0) return "the directory " + parent.string() + " is not writable";
    return {};
}

// Counts are decimal only: CLI11 would read 0x10 as 16 and 010 as 8.
CLI::Validator Decimal() {
    // This has to be attached with transform, not check, because it rewrites the text: the
    // conversion and the Range check must see the value without its leading zeros.
    return CLI::Validator(
        [](std::string& v) {
            if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos)
                return "expected a decimal number, got \"" + v + "\"";
            // Drops leading zeros but keeps the last digit: "010" becomes "10", and "000", where
            // the search finds nothing, is cut by size - 1 = 2 to "0". The empty text was refused
            // above, so size - 1 cannot wrap.
            v.erase(0, std::min(v.find_first_not_of('0'), v.size() - 1));
            return std::string();
        },
        "", "decimal");
}

// A file the run reads: "no WHAT file PATH" when there is none.
CLI::Validator InputFile(const std::string& what) {
    // The lambda holds its own copy of the word, as the validator runs during the parse, long
    // after this call has returned.
    return CLI::Validator(
        [what](std::string& v) {
            std::error_code ec;
            return std::filesystem::is_regular_file(v, ec) ? std::string() : "no " + what + " file " + v;
        },
        "", "file");
}

// Every option that takes a value takes the next word as it is, even when it is empty or starts with
// '-' (an offset such as -05:00), which CLI11 would read as an option name. An empty value is never
// meant: it is what a script with an unset variable passes. False, with the message, for an empty one.
bool JoinValues(const CLI::App& app, int argc, const char* const* argv, std::vector<std::string>& args,
                std::string& error) {
    // Looks the name up among the options registered so far, by long name only. Flags expect no
    // items, so --bot or --mute never swallows the word after it.
    auto takesValue = [&](const std::string& name) {
        for (const CLI::Option* opt : app.get_options())
            for (const std::string& l : opt->get_lnames())
                if (name == "--" + l) return opt->get_items_expected_min() > 0;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        size_t eq = a.find('=');
        std::string name = a.substr(0, eq);
        // The rfind from position 0 is a prefix test. For a word without '=', eq is npos and the
        // name is the whole word.
        if (a.rfind("--", 0) == 0 && takesValue(name)) {
            // "--utc-offset" followed by "-05:00" becomes the single word "--utc-offset=-05:00",
            // and the extra ++i keeps the value from being examined as an option itself. When no
            // word follows, the name stays bare and CLI11 reports the missing value.
            if (eq == std::string::npos && i + 1 < argc) a += "=" + std::string(argv[++i]);
            // One character longer than the name means that only the '=' was added. A bare name at
            // the end of the line is exactly as long as the name and does not match.
            if (a.size() == name.size() + 1) {
                error = name + ": the value is empty";
                return false;
            }
        }
        args.push_back(a);
    }
    return true;
}
} // namespace

// Returns an empty string when the size is good. The numbers are written before the limits are
// tested, so a refusal such as "10x9000" still leaves 10 and 9000 in w and h.
std::string CommandLine::ParseScreenSize(const std::string& text, int& w, int& h) {
    if (!ParseSize(text, w, h)) return "expected WIDTHxHEIGHT, e.g. 720x1280";
    if (w < MinScreenSide || h < MinScreenSide || w > MaxScreenSide || h > MaxScreenSide)
        return "each side must be " + std::to_string(MinScreenSide) + " to " + std::to_string(MaxScreenSide) +
               " pixels";
    return {};
}

std::string CommandLine::Version() { return std::string("smashwall ") + SMASHWALL_VERSION; }

// Returns exit = false when the run may start. The options are filled during the parse, before the
// checks on combinations, so after an error they can be partly changed and should not be used.
CommandLine::Result CommandLine::Parse(int argc, const char* const* argv,
                                       const std::vector<std::string>& scenes, Options& o, std::ostream& out,
                                       std::ostream& err) {
    CLI::App app{"Smashwall: a one-tap arcade game. Tap to serve and jump; smash the wall.", "smashwall"};
    app.footer(
        "Keys: Space or Left Shift taps (player one in a two-player match), Right Shift taps for player\n"
        "two; Escape goes back (closes a pop-up, pauses, leaves the screen); Space or Enter plays\n"
        "again after a game; arrows or Tab move the focus frame, Enter presses it; F11 fullscreen.");
    app.set_version_flag("--version", Version(), "Print the version and exit");
    app.get_formatter()->column_width(34);

    app.add_option("--scene", o.scene, "Scene to start in")->check(CLI::IsMember(scenes))->type_name("NAME");
    app.add_option(
           "--data-dir", o.dataDir,
           "Directory of settings.sqlite3, used by one process at a time (default $XDG_DATA_HOME/smashwall "
           "or ~/.local/share/smashwall)")
        ->type_name("DIR");
    app.add_flag("--headless", o.headless,
                 "Run without a window or sound, on simulated time (1/60 s frames)");
    app.add_flag("--bot", o.bot, "Let the built-in bot play");
    // Zero is outside the range, so "--games 0" is an error and not a way to ask for no limit.
    app.add_option("--games", o.games, "Stop after N games")
        ->transform(Decimal())
        ->check(CLI::Range(1, 1000000))
        ->type_name("N");
    app.add_option("--frames", o.frames, "Stop after N frames")
        ->transform(Decimal())
        ->check(CLI::Range(1L, 1000000000L))
        ->type_name("N");
    // Parsed into a local and copied only when the option was given, so that "--seed 0" differs
    // from no seed at all. The offset and the size below are handled the same way.
    uint32_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random generator, to replay a run")
                        ->transform(Decimal())
                        ->check(CLI::Range(0u, std::numeric_limits<uint32_t>::max()))
                        ->type_name("N");
    app.add_option("--now", o.now, "Start the device clock at this local date-time")
        ->type_name("YYYY-MM-DDTHH:MM:SS")
        ->check(CLI::Validator(
            [](std::string& v) {
                std::string e;
                return DateTime::ParseIso(v, DateTimeKind::Local, &e) ? std::string() : e;
            },
            "", "date-time"));
    std::string offset;
    auto* offsetOpt = app.add_option("--utc-offset", offset, "The device's time zone, e.g. +02:00 or -05:30")
                          ->type_name("+HH:MM")
                          ->check(CLI::Validator(
                              [](std::string& v) {
                                  std::string e;
                                  return DateTime::ParseUtcOffset(v, &e) ? std::string() : e;
                              },
                              "", "offset"));
    app.add_option("--screenshot", o.screenshot,
                   "Write what the screen shows after the last frame to a PNG file")
        ->type_name("FILE.png")
        ->check(CLI::Validator(
            [](std::string& v) {
                // The length must exceed 4, so a file called just ".png" is refused. Only
                // all-lower and all-upper endings pass, not ".Png".
                bool png = v.size() > 4 && (v.compare(v.size() - 4, 4, ".png") == 0 ||
                                            v.compare(v.size() - 4, 4, ".PNG") == 0);
                return png ? CheckOutputPath(v) : std::string("the screenshot must be a .png file");
            },
            "", "png"));
    std::string size;
    auto* sizeOpt = app.add_option("--size", size, "Screen size the game sees, in pixels (default 1080x1920)")
                        ->type_name("WxH")
                        ->check(CLI::Validator(
                            [](std::string& v) {
                                // The numbers are thrown away here; this only decides whether the
                                // text is acceptable, and it is read again after the parse.
                                int w = 0, h = 0;
                                return ParseScreenSize(v, w, h);
                            },
                            "", "size"));
    app.add_option("--log", o.logFile, "Append every log line, messages included, to FILE")
        ->type_name("FILE")
        ->check(CLI::Validator([](std::string& v) { return CheckOutputPath(v); }, "", "path"));
    app.add_flag("--verbose", o.verbose,
                 "Show every log line on standard error (by default only warnings and errors)");
    app.add_flag("--mute", o.mute, "No sound");
    app.add_option(
           "--consent", o.consent,
           "Answer the data-collection question for this run without showing it (saved as a tap would)")
        ->check(CLI::IsMember({"yes", "no"}))
        ->type_name("yes|no");
    app.add_option("--leaderboard", o.leaderboardFile,
                   "Leaderboard file, which several players can share (default DIR/leaderboard.sqlite3)")
        ->type_name("FILE");
    app.add_option("--ads", o.ads, "Ads: house (the game's own, always ready) or none (never any)")
        ->check(CLI::IsMember({"house", "none"}))
        ->type_name("house|none");
    app.add_flag("--fullscreen", o.fullscreen,
                 "Start in fullscreen (F11 switches between fullscreen and the window, and is remembered)");
    app.add_option("--record", o.record, "Write this run's replay to FILE")
        ->type_name("FILE")
        ->check(CLI::Validator([](std::string& v) { return CheckOutputPath(v); }, "", "path"));
    app.add_option("--replay", o.replay,
                   "Play a replay written by --record again, frame for frame (headless or in the window)")
        ->type_name("FILE")
        ->check(InputFile("replay"));
    app.add_option("--verify-game", o.verifyGame,
                   "Play the proof of one game (what a record report carries) headless in a fresh, temporary "
                   "data directory and print its final score; 2: a malformed or cut proof, 3: another "
                   "version's")
        ->type_name("FILE")
        ->check(InputFile("proof"));
    app.add_option("--scores-server", o.scoresServer,
                   "Online scores server (smashwall-scores) to use as the games service, instead of the local "
                   "leaderboard file")
        ->type_name("URL")
        ->check(CLI::Validator(
            [](std::string& v) {
                return OnlineGamesService::IsServerUrl(v) ? std::string()
                                                          : "--scores-server must be an http:// or https:// URL";
            },
            "", "url"));
    app.add_option("--frame-times", o.frameTimes,
                   "Write every frame's wall time and scene to FILE as CSV (frame,ms,scene,load)")
        ->type_name("FILE")
        ->check(CLI::Validator([](std::string& v) { return CheckOutputPath(v); }, "", "path"));
    app.add_flag("--dump-settings", o.dumpSettings,
                 "Print the stored settings (key, type, value per line, sorted) and exit");

    // This must come after every add_option call, since JoinValues asks the app which names take a
    // value. It also precedes the parse, so an empty value is an error even when --help is on the
    // same line.
    std::vector<std::string> args;
    std::string joinError;
    if (!JoinValues(app, argc, argv, args, joinError)) {
        err << "smashwall: " << joinError << "\n"
            << "Run with --help for more information.\n";
        return {true, BadArguments};
    }
    std::reverse(args.begin(), args.end()); // CLI11 takes the arguments back to front
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return {true, 0};
    } catch (const CLI::CallForVersion&) {
        out << Version() << "\n";
        return {true, 0};
    } catch (const CLI::ParseError& e) {
        err << "smashwall: " << e.what() << "\n"
            << "Run with --help for more information.\n";
        return {true, BadArguments};
    }
    if (*seedOpt) o.seed = seed;
    if (*offsetOpt) o.utcOffsetMinutes = DateTime::ParseUtcOffset(offset);
    // The result can be ignored: the validator has already accepted this text, limits included.
    if (*sizeOpt) ParseSize(size, o.width, o.height);
    if (!o.replay.empty()) {
        // A replay holds its own seed, clock, screen, first scene and ads, and plays instead of anyone.
        for (const char* taken : {"--record", "--bot", "--seed", "--now", "--utc-offset", "--size", "--scene",
                                  "--ads", "--consent"}) {
            // Counts appearances on the command line rather than comparing values, so "--ads
            // house" is refused even if it would change nothing.
            if (app.count(taken) == 0) continue;
            err << "smashwall: " << taken
                << " cannot be given with --replay, which plays what its file holds\n"
                << "Run with --help for more information.\n";
            return {true, BadArguments};
        }
    }
    // --replay is in this list too, so giving both files passes the replay block and is stopped
    // here.
    if (!o.verifyGame.empty()) {
        // A proof holds everything of its game, and its check touches nothing of the player's.
        for (const char* taken : {"--replay", "--record", "--bot", "--seed", "--now", "--utc-offset", "--size",
                                  "--scene", "--ads", "--consent", "--data-dir", "--leaderboard",
                                  "--scores-server", "--games", "--frames", "--screenshot", "--fullscreen"}) {
            if (app.count(taken) == 0) continue;
            err << "smashwall: " << taken << " cannot be given with --verify-game\n"
                << "Run with --help for more information.\n";
            return {true, BadArguments};
        }
        // Set after the parse, so --headless need not be given, and repeating it is harmless.
        o.headless = true;
    }
    // Without a player no game would ever finish and the count would not be reached. "--headless
    // --games 3" is refused, while "--headless --frames 600" passes because frames go by without
    // anyone playing.
    if (o.headless && o.games > 0 && !o.bot) {
        err << "smashwall: --games in a headless run needs --bot (nobody else can play there)\n"
            << "Run with --help for more information.\n";
        return {true, BadArguments};
    }
    return {};
}
