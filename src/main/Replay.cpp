/*
 * Turns the replay text format into a Replay and back. Parse walks the text line by line in two
 * phases: header lines in free order until "frames", then steps, events and the closing "end". The
 * first line that breaks a rule ends the parse with its number and reason, and nothing of the
 * half-filled Replay is returned. The writer functions produce the same lines, and the Kinds table
 * is shared by both directions, so a change to a record has to be made in its reader and its
 * writer together.
 */
#include "main/Replay.h"

#include "engine/input/Input.h"
#include "engine/system/Portability.h"
#include "engine/time/DateTime.h"
#include "main/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace {
constexpr const char* Magic = "smashwall replay";
// Also keeps the frame total from overflowing: a total and a count of at most a billion each add
// up to two billion, which still fits a 32-bit long.
constexpr long MaxFrames = 1'000'000'000L;
constexpr float MaxFrameSeconds = 86400; // a frame after a long stall; the world caps what it simulates
constexpr int MaxFingerId = 1000;
constexpr float MaxCoordinate = 1e6f;

// Splits at runs of white space, so doubled or trailing spaces make no difference and a blank line
// gives an empty list.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// The whole string has to be the number, and `out` is written only on success. T is deduced from
// `out` and both limits, so callers pass limits of exactly that type, such as 0L for a long.
// Twenty characters hold the longest 64-bit value.
template <typename T> bool Integer(const std::string& s, T& out, T min, T max) {
    if (s.empty() || s.size() > 20) return false;
    // "0" passes, "007" and "+7" do not.
    if (s[0] == '+' || (s.size() > 1 && s[0] == '0')) return false;
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < min || v > max) return false;
    out = v;
    return true;
}

bool Number(const std::string& s, float& out, float min, float max) {
    float v = 0;
    auto [p, ec] = Portability::FromChars(s.data(), s.data() + s.size(), v);
    // NaN compares false with both limits, so the range test alone would let it through.
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v) || v < min || v > max)
        return false;
    out = v;
    return true;
}

// Percent-encoding keeps a key or a string value one word.
std::string Escape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        // '%' is encoded as well, or Unescape could not tell it from the start of a code: "a b%"
        // becomes "a%20b%25".
        if (c > 0x20 && c < 0x7f && c != '%') {
            out += char(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

// Undoes Escape. On false, `out` may already hold the part decoded so far.
bool Unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        unsigned v = 0;
        if (i + 2 >= s.size()) return false;
        auto [p, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
        // In "%4G" the conversion stops after one digit without an error; only the end position
        // shows that the second one is bad.
        if (ec != std::errc() || p != s.data() + i + 3) return false;
        out += char(v);
        i += 2;
    }
    return true;
}

// A setting's value as its type reads it back.
bool SettingValue(const std::string& type, const std::string& text, std::string& value) {
    // Numbers are only checked here and keep their text, which ReplayProof::SeedStore converts
    // later; a string is stored decoded.
    if (type == "int") {
        int v = 0;
        value = text;
        return Integer(text, v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    if (type == "float") {
        float v = 0;
        value = text;
        return Number(text, v, -std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    }
    return type == "string" && Unescape(text, value);
}

std::string Float(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v)); // enough digits to read back the same float
    return buf;
}

struct Kind {
    const char* word;
    InputEventKind kind;
    int args; // after the kind's word
};
// ParseEvent looks a row up by its word, EventLine by its kind, so a kind that is to be written
// needs a row here. Three values are a finger and its x and y, two are x and y, one is a finger, a
// key or a 0|1 flag.
constexpr Kind Kinds[] = {
    {"down", InputEventKind::FingerDown, 3},     {"move", InputEventKind::FingerMove, 3},
    {"up", InputEventKind::FingerUp, 3},         {"cancel", InputEventKind::FingerCancel, 1},
    {"key-down", InputEventKind::KeyDown, 1},    {"key-up", InputEventKind::KeyUp, 1},
    {"mouse", InputEventKind::MousePosition, 2}, {"focus", InputEventKind::Focus, 1},
    {"minimise", InputEventKind::Pause, 1},
};

// One "at FRAME ..." line into `e`; the reason when it is not one.
std::string ParseEvent(const std::vector<std::string>& w, Replay::Event& e) {
    // The size is tested first, since w[1] and w[2] are read right after it.
    if (w.size() < 3 || !Integer(w[1], e.frame, 0L, MaxFrames)) return "expected \"at FRAME EVENT ...\"";
    const std::string& word = w[2];
    // Handled ahead of the table because it has no InputEventKind: it travels in `extra` and
    // `value` with `input` false.
    if (word == "fullscreen") {
        if (w.size() != 4 || !Integer(w[3], e.value, 0, 1)) return "expected \"fullscreen 0|1\"";
        e.input = false;
        e.extra = Replay::Extra::Fullscreen;
        return {};
    }
    const Kind* k =
        std::find_if(std::begin(Kinds), std::end(Kinds), [&](const Kind& k) { return word == k.word; });
    if (k == std::end(Kinds)) return "unknown event \"" + word + "\"";
    // "at 120 down 9 540 480" has 3 + 3 = 6 words. Past this test the cases below can index w[3]
    // to w[5] as far as their row's count goes.
    if (int(w.size()) != 3 + k->args) return "wrong number of values for \"" + word + "\"";
    e.input = true;
    e.event.kind = k->kind;
    switch (k->kind) {
    case InputEventKind::FingerDown:
    case InputEventKind::FingerMove:
    case InputEventKind::FingerUp:
    case InputEventKind::FingerCancel:
        if (!Integer(w[3], e.event.id, 0, MaxFingerId)) return "bad finger \"" + w[3] + "\"";
        // "cancel" shares this case but carries only the finger, so w[4] and w[5] do not exist for
        // it.
        if (k->args == 3 && (!Number(w[4], e.event.position.x, -MaxCoordinate, MaxCoordinate) ||
                             !Number(w[5], e.event.position.y, -MaxCoordinate, MaxCoordinate)))
            return "bad position";
        return {};
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp:
        // None and Count are the ends of the enum, not keys, so both are left out of the range.
        if (!Integer(w[3], e.event.id, int(KeyCode::None) + 1, int(KeyCode::Count) - 1))
            return "bad key \"" + w[3] + "\"";
        return {};
    case InputEventKind::MousePosition:
        if (!Number(w[3], e.event.position.x, -MaxCoordinate, MaxCoordinate) ||
            !Number(w[4], e.event.position.y, -MaxCoordinate, MaxCoordinate))
            return "bad position";
        return {};
    case InputEventKind::Focus:
    case InputEventKind::Pause:
        // The flag is kept in the event's id, where EventLine picks it up again.
        if (!Integer(w[3], e.event.id, 0, 1)) return "expected 0 or 1";
        return {};
    }
    // No row of Kinds gets here; a new row whose kind has no case above would.
    return "unknown event";
}
} // namespace

std::optional<Replay> Replay::Read(const std::string& path, const std::vector<std::string>& scenes,
                                   std::string& error) {
    // Binary, so that no platform translates line ends and Parse sees a '\r' if there is one.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return Parse(s.str(), scenes, error);
}

std::optional<Replay> Replay::Parse(const std::string& text, const std::vector<std::string>& scenes,
                                    std::string& error) {
    Replay r;
    size_t pos = 0;
    // Raised before a line is looked at, so messages count from 1.
    int lineNo = 0;
    bool inFrames = false, haveSeed = false, haveClock = false, haveSize = false, haveScene = false,
         haveAds = false;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        ++lineNo;
        // Inside the frames such a line is dropped even if it would parse: "step 0.0166666675 12"
        // may be what is left of a count of 120. `complete` then stays false. In the header it is
        // an error, since the run's start would not be known in full.
        if (end == std::string::npos) {
            // The last line without its line end: the writer was stopped in the middle of it.
            if (!inFrames) return fail("the file ends before its frames");
            break;
        }
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Words would take '\r' for white space and let "seed 3\r" pass, so it is refused before
        // the split.
        if (line.find('\0') != std::string::npos || line.find('\r') != std::string::npos)
            return fail("not a line of text");
        std::vector<std::string> w = Words(line);
        if (lineNo == 1) {
            int version = 0;
            if (w.size() != 3 || w[0] + " " + w[1] != Magic || !Integer(w[2], version, 0, 1'000'000))
                return fail("not a smashwall replay");
            // Tested apart from the magic words, so that a replay of another version gets a
            // message naming both versions.
            if (version != Version)
                return fail("version " + w[2] + " is not one this game plays (it plays version " +
                            std::to_string(Version) + ")");
            continue;
        }
        if (w.empty()) return fail("empty line");
        if (r.complete) return fail("more after the end");
        const std::string& key = w[0];
        if (!inFrames) {
            // Marks a header line as seen and returns false if it already was. Lines without a
            // flag of their own (consent, game, time) test their field instead, which is no longer
            // empty once such a line was accepted.
            auto once = [&](bool& have) {
                if (have) return false;
                have = true;
                return true;
            };
            if (key == "seed") {
                if (!once(haveSeed)) return fail("a second seed");
                if (w.size() != 2 || !Integer(w[1], r.seed, 0u, std::numeric_limits<uint32_t>::max()))
                    return fail("the seed must be a whole number from 0 to 4294967295");
            } else if (key == "clock") {
                if (!once(haveClock)) return fail("a second clock");
                std::string why;
                if (w.size() != 3) return fail("expected \"clock YYYY-MM-DDTHH:MM:SS +HH:MM\"");
                // Parsed only to check it; the text itself is kept in `now`.
                if (!DateTime::ParseIso(w[1], DateTimeKind::Local, &why)) return fail("clock: " + why);
                auto offset = DateTime::ParseUtcOffset(w[2], &why);
                if (!offset) return fail("clock: " + why);
                r.now = w[1];
                r.utcOffsetMinutes = *offset;
            } else if (key == "size") {
                if (!once(haveSize)) return fail("a second size");
                if (w.size() != 2) return fail("expected \"size WIDTHxHEIGHT\"");
                std::string why = CommandLine::ParseScreenSize(w[1], r.width, r.height);
                if (!why.empty()) return fail("size: " + why);
            } else if (key == "scene") {
                if (!once(haveScene)) return fail("a second scene");
                if (w.size() != 2) return fail("expected \"scene NAME\"");
                if (std::find(scenes.begin(), scenes.end(), w[1]) == scenes.end())
                    return fail("the scene \"" + w[1] + "\" is not one this game has");
                r.scene = w[1];
            } else if (key == "ads") {
                if (!once(haveAds)) return fail("a second ads line");
                if (w.size() != 2 || (w[1] != "house" && w[1] != "none"))
                    return fail("ads must be house or none");
                r.ads = w[1];
            } else if (key == "consent") {
                if (!r.consent.empty()) return fail("a second consent line");
                if (w.size() != 2 || (w[1] != "yes" && w[1] != "no"))
                    return fail("consent must be yes or no");
                r.consent = w[1];
            } else if (key == "game") {
                if (!r.game.empty()) return fail("a second game line");
                if (w.size() != 2) return fail("expected \"game VERSION\"");
                r.game = w[1];
            } else if (key == "time") {
                if (!r.time.empty()) return fail("a second time line");
                // One word more than the values, for "time" itself.
                if (w.size() != TimeValues + 1) return fail("expected \"time\" and ten numbers");
                for (size_t i = 1; i < w.size(); ++i) {
                    char* end = nullptr;
                    // strtod also reads the hexadecimal form that SettingsText writes, such as
                    // 0x1p-1 for 0.5. The end pointer has to reach the end of the word, so
                    // trailing characters are refused.
                    double v = std::strtod(w[i].c_str(), &end);
                    if (end != w[i].c_str() + w[i].size() || !std::isfinite(v) || v < 0)
                        return fail("time: bad number \"" + w[i] + "\"");
                    r.time.push_back(v);
                }
            } else if (key == "setting") {
                Setting st;
                // An empty string value leaves no fourth word.
                if (w.size() == 3 && w[2] == "string") w.push_back("");
                if (w.size() != 4 || !Unescape(w[1], st.key) || st.key.empty() ||
                    !SettingValue(w[2], w[3], st.value))
                    return fail("expected \"setting KEY int|float|string VALUE\"");
                st.type = w[2];
                r.settings.push_back(std::move(st));
            } else if (key == "frames" && w.size() == 1) {
                // These five must be there, in whatever order; consent, game, time and setting
                // lines may be left out. The first one missing in this order is named.
                const char* missing = !haveSeed    ? "seed"
                                      : !haveClock ? "clock"
                                      : !haveSize  ? "size"
                                      : !haveScene ? "scene"
                                      : !haveAds   ? "ads"
                                                   : nullptr;
                if (missing) return fail(std::string("no ") + missing + " before the frames");
                inFrames = true;
            } else {
                return fail("unknown line \"" + key + "\"");
            }
            continue;
        }
        if (key == "step") {
            Step s;
            // A frame may last 0 seconds, but a step holds at least one frame.
            if (w.size() != 3 || !Number(w[1], s.seconds, 0, MaxFrameSeconds) ||
                !Integer(w[2], s.count, 1L, MaxFrames))
                return fail("expected \"step SECONDS COUNT\"");
            if (r.frames + s.count > MaxFrames) return fail("too many frames");
            r.frames += s.count;
            r.steps.push_back(s);
        } else if (key == "at") {
            Event e;
            std::string why = ParseEvent(w, e);
            if (!why.empty()) return fail(why);
            // Equal frames are allowed: several events before one frame keep the order of their
            // lines.
            if (!r.events.empty() && e.frame < r.events.back().frame) return fail("an event out of order");
            r.events.push_back(e);
        } else if (key == "end") {
            long n = 0;
            if (w.size() != 2 || !Integer(w[1], n, 0L, MaxFrames)) return fail("expected \"end FRAMES\"");
            // Steps of 120 and 60 frames need "end 180"; a lost or repeated step line shows up
            // here.
            if (n != r.frames)
                return fail("the end says " + w[1] + " frames, the steps hold " + std::to_string(r.frames));
            r.complete = true;
        } else {
            return fail("unknown line \"" + key + "\"");
        }
    }
    if (lineNo == 0) {
        error = "the file is empty";
        return std::nullopt;
    }
    if (!inFrames) {
        ++lineNo;
        return fail("the file ends before its frames");
    }
    // Also reached without an "end" line; callers that need the whole run test `complete`, as
    // ReplayProof::Check does.
    return r;
}

// Writes the lines Parse requires before "frames", and the optional ones only when they have a
// value. Clock, scene, ads, consent and game go out unescaped, so each must be a single word to be
// read back.
std::string Replay::HeaderText() const {
    return std::string(Magic) + " " + std::to_string(Version) + "\nseed " + std::to_string(seed) +
           "\nclock " + now + " " + DateTime::FormatUtcOffset(utcOffsetMinutes) + "\nsize " +
           std::to_string(width) + "x" + std::to_string(height) + "\nscene " + scene + "\nads " + ads +
           (consent.empty() ? "" : "\nconsent " + consent) + (game.empty() ? "" : "\ngame " + game) +
           SettingsText() + "\nframes\n";
}

// Each line starts with its line end instead of closing with one, so HeaderText can append the
// result to an unfinished line, and an empty result leaves no blank line, which Parse would
// refuse.
std::string Replay::SettingsText() const {
    std::string out;
    if (!time.empty()) {
        out += "\ntime";
        for (double v : time) {
            char buf[40];
            // %a writes the double's bits in hexadecimal, so the clock is read back without
            // rounding.
            std::snprintf(buf, sizeof buf, " %a", v);
            out += buf;
        }
    }
    // Only strings need escaping among the values. An empty one leaves the line ending in a space,
    // the three-word case Parse allows for.
    for (const Setting& st : settings)
        out += "\nsetting " + Escape(st.key) + " " + st.type + " " +
               (st.type == "string" ? Escape(st.value) : st.value);
    return out;
}

std::string Replay::StepLine(float seconds, long count) {
    return "step " + Float(seconds) + " " + std::to_string(count) + "\n";
}

// The reverse of ParseEvent.
std::string Replay::EventLine(const Event& e) {
    std::string at = "at " + std::to_string(e.frame) + " ";
    if (!e.input) return at + "fullscreen " + std::to_string(e.value) + "\n";
    const Kind* k = std::find_if(std::begin(Kinds), std::end(Kinds),
                                 [&](const Kind& k) { return k.kind == e.event.kind; });
    std::string line = at + k->word;
    // A mouse position has no id. The other kinds write the id first, and those with three values
    // add the position after it: "down 9" and then "540 480".
    if (k->kind == InputEventKind::MousePosition)
        line += " " + Float(e.event.position.x) + " " + Float(e.event.position.y);
    else
        line += " " + std::to_string(e.event.id);
    if (k->args == 3) line += " " + Float(e.event.position.x) + " " + Float(e.event.position.y);
    return line + "\n";
}

// `frames` has to be the sum of the step counts written. The line end counts too: without it Parse
// takes the line for one cut short.
std::string Replay::EndLine(long frames) { return "end " + std::to_string(frames) + "\n"; }
