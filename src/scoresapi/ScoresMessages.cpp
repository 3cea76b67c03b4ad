/*
 * Turns the message structs of the scores API into JSON text and back. The Write functions build a
 * json value and hand it to Dump. In the other direction ReadObject first settles that the text is
 * an object with the right member names, then String and Integer check the members' types and
 * ranges as the struct is filled. The first check that fails sets the error text and ends the
 * read, so a caller gets a complete message or none.
 */
#include "scoresapi/ScoresMessages.h"

#include "scoresapi/ScoresApi.h"

#include <nlohmann/json.hpp>

#include <initializer_list>

using nlohmann::json;

namespace {
// The object of `body`, holding only members among `allowed` and every one of `required`.
std::optional<json> ReadObject(std::string_view body, std::initializer_list<const char*> required,
                               std::initializer_list<const char*> optional, std::string& error) {
    // With exceptions off, text that does not parse comes back as a discarded value, tested next,
    // instead of a throw.
    json j = json::parse(body.begin(), body.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        error = "the body is not JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "the body is not a JSON object";
        return std::nullopt;
    }
    // Missing members are looked for before unknown ones: {"nam": "x"}, read with "name" required,
    // reports that "name" is missing, not that "nam" is unknown.
    for (const char* key : required)
        if (!j.contains(key)) {
            error = std::string("\"") + key + "\" is missing";
            return std::nullopt;
        }
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (auto list : {required, optional})
            for (const char* key : list)
                known = known || it.key() == key;
        if (!known) {
            error = "unknown member \"" + it.key() + "\"";
            return std::nullopt;
        }
    }
    return j;
}

// at() throws when `key` is absent, so callers pass a key that ReadObject required or test
// contains() first. `out` is written only on success.
bool String(const json& j, const char* key, std::string& out, std::string& error) {
    const json& v = j.at(key);
    if (!v.is_string()) {
        error = std::string("\"") + key + "\" must be a string";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// Integers only: 3.0, 1e3 and numbers too big for 64 bits are refused, as are values outside [lo, hi].
bool Integer(const json& j, const char* key, int64_t lo, int64_t hi, int64_t& out, std::string& error) {
    const json& v = j.at(key);
    bool ok = false;
    // The parser stores whole numbers without a minus sign as unsigned, and is_number_integer() is
    // true for those too, so this test has to come first. Read as signed, 18446744073709551615
    // would turn into -1; compared as unsigned it is above `hi` and refused. The cast needs `hi`
    // to be 0 or more. `out` may be overwritten even when the value is refused, so use it only
    // after true.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        ok = u <= uint64_t(hi) && int64_t(u) >= lo;
        out = int64_t(u);
    } else if (v.is_number_integer()) {
        out = v.get<int64_t>();
        ok = out >= lo && out <= hi;
    }
    if (!ok) {
        error = std::string("\"") + key + "\" must be a whole number from " + std::to_string(lo) + " to " +
                std::to_string(hi);
        return false;
    }
    return true;
}

json EntryJson(const ScoresMessages::BoardEntry& e) {
    // The date in ticks is beyond what every JSON reader keeps exactly: it travels as text.
    return {{"player", e.player},
            {"name", e.name},
            {"value", e.value},
            {"rank", e.rank},
            {"date", std::to_string(e.dateTicks)},
            {"verified", e.verified}};
}

// ReadObject takes text, so the parsed value is written out and parsed again; that gives a nested
// entry the same strict member check as a whole body.
std::optional<ScoresMessages::BoardEntry> ReadEntry(const json& v, std::string& error) {
    std::optional<json> j =
        ReadObject(v.dump(), {"player", "name", "value", "rank", "date"}, {"verified"}, error);
    if (!j) return std::nullopt;
    ScoresMessages::BoardEntry e;
    std::string date;
    if (!String(*j, "player", e.player, error) || !String(*j, "name", e.name, error) ||
        !Integer(*j, "value", 0, ScoresApi::MaxValue, e.value, error) ||
        !Integer(*j, "rank", 1, INT64_MAX, e.rank, error) || !String(*j, "date", date, error))
        return std::nullopt;
    // stoll stops at the first character that is no digit and reports how many it used: "12x"
    // gives 2 of 3 and is refused below. Text without a number, or one beyond 64 bits, throws and
    // leaves 0, which is refused as well.
    size_t used = 0;
    try {
        e.dateTicks = std::stoll(date, &used);
    } catch (...) {
        used = 0;
    }
    // When the member is left out, the struct's default of true stands.
    if (j->contains("verified")) {
        if (!j->at("verified").is_boolean()) {
            error = "\"verified\" must be true or false";
            return std::nullopt;
        }
        e.verified = j->at("verified").get<bool>();
    }
    if (used == 0 || used != date.size() || !ScoresApi::IsPlayerId(e.player)) {
        error = "a malformed entry";
        return std::nullopt;
    }
    return e;
}

// Bytes that are not valid UTF-8 become the replacement character; the default error handler would
// throw on them. The other arguments ask for compact text with non-ASCII characters left
// unescaped.
std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }
} // namespace

namespace ScoresMessages {
std::string Write(const RegisterRequest& m) { return Dump({{"name", m.name}}); }
std::string Write(const ReportRequest& m) {
    json j = {{"player", m.player}, {"value", m.value}};
    // An unset optional is left out, not written as null: ReadReportRequest accepts only a string
    // where the member is present.
    if (m.name) j["name"] = *m.name;
    if (m.proof) j["proof"] = *m.proof;
    return Dump(j);
}
std::string Write(const RegisterAnswer& m) {
    return Dump({{"player", m.player}, {"token", m.token}, {"name", m.name}});
}
std::string Write(const PlayerAnswer& m) { return Dump({{"player", m.player}, {"name", m.name}}); }
std::string Write(const BoardAnswer& m) {
    // Starting from an explicit array makes an empty board travel as []; a default json value
    // would be written as null, which ReadBoardAnswer refuses.
    json entries = json::array();
    for (const BoardEntry& e : m.entries)
        entries.push_back(EntryJson(e));
    // "own" is written even without an entry, as null, because the reader requires the member.
    return Dump({{"entries", entries}, {"own", m.own ? EntryJson(*m.own) : json(nullptr)}});
}
std::string WriteError(std::string_view text) { return Dump({{"error", std::string(text)}}); }
std::string WriteAccepted(bool verified) { return Dump({{"accepted", true}, {"verified", verified}}); }

std::optional<RegisterRequest> ReadRegisterRequest(std::string_view body, std::string& error) {
    std::optional<json> j = ReadObject(body, {"name"}, {}, error);
    RegisterRequest m;
    // `j` is tested first, so the dereference is not reached when ReadObject gave nothing.
    if (!j || !String(*j, "name", m.name, error)) return std::nullopt;
    return m;
}

std::optional<ReportRequest> ReadReportRequest(std::string_view body, std::string& error) {
    std::optional<json> j = ReadObject(body, {"player", "value"}, {"name", "proof"}, error);
    ReportRequest m;
    if (!j || !String(*j, "player", m.player, error) ||
        !Integer(*j, "value", 0, ScoresApi::MaxValue, m.value, error))
        return std::nullopt;
    if (j->contains("name")) {
        std::string name;
        if (!String(*j, "name", name, error)) return std::nullopt;
        m.name = std::move(name);
    }
    if (j->contains("proof")) {
        std::string proof;
        if (!String(*j, "proof", proof, error)) return std::nullopt;
        // The limit applies to the decoded string, not to its escaped form in the body, and a
        // proof of exactly MaxProofBytes passes.
        if (proof.size() > ScoresApi::MaxProofBytes) {
            error = "the proof is larger than " + std::to_string(ScoresApi::MaxProofBytes) + " bytes";
            return std::nullopt;
        }
        m.proof = std::move(proof);
    }
    return m;
}

std::optional<RegisterAnswer> ReadRegisterAnswer(std::string_view body, std::string& error) {
    std::optional<json> j = ReadObject(body, {"player", "token", "name"}, {}, error);
    RegisterAnswer m;
    if (!j || !String(*j, "player", m.player, error) || !String(*j, "token", m.token, error) ||
        !String(*j, "name", m.name, error))
        return std::nullopt;
    if (!ScoresApi::IsPlayerId(m.player) || !ScoresApi::IsToken(m.token)) {
        error = "a malformed player or token";
        return std::nullopt;
    }
    return m;
}

std::optional<PlayerAnswer> ReadPlayerAnswer(std::string_view body, std::string& error) {
    std::optional<json> j = ReadObject(body, {"player", "name"}, {}, error);
    PlayerAnswer m;
    if (!j || !String(*j, "player", m.player, error) || !String(*j, "name", m.name, error))
        return std::nullopt;
    return m;
}

std::optional<BoardAnswer> ReadBoardAnswer(std::string_view body, std::string& error) {
    std::optional<json> j = ReadObject(body, {"entries", "own"}, {}, error);
    if (!j) return std::nullopt;
    const json& entries = j->at("entries");
    if (!entries.is_array()) {
        error = "\"entries\" must be a list";
        return std::nullopt;
    }
    BoardAnswer m;
    // One bad entry refuses the whole board; the entries keep the order of the list.
    for (const json& v : entries) {
        std::optional<BoardEntry> e = ReadEntry(v, error);
        if (!e) return std::nullopt;
        m.entries.push_back(std::move(*e));
    }
    const json& own = j->at("own");
    if (!own.is_null()) {
        // ReadEntry gives an empty result on failure, the same as "no entry", so it has to be told
        // apart here, where "own" is known not to be null.
        m.own = ReadEntry(own, error);
        if (!m.own) return std::nullopt;
    }
    return m;
}

bool ReadAccepted(std::string_view body, std::string& error) {
    std::optional<json> j = ReadObject(body, {"accepted"}, {"verified"}, error);
    if (!j) return false;
    // Only the JSON value true passes; 1 or "true" compare unequal. "verified" may be present but
    // is not read.
    if (j->at("accepted") != true) {
        error = "the report was not accepted";
        return false;
    }
    return true;
}

// The reason for a failed read is dropped, so an empty result means either a body of another shape
// or an error whose text is empty.
std::string ReadError(std::string_view body) {
    std::string error;
    std::optional<json> j = ReadObject(body, {"error"}, {}, error);
    std::string text;
    if (!j || !String(*j, "error", text, error)) return {};
    return text;
}
} // namespace ScoresMessages
