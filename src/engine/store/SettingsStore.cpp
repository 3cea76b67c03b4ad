#include "engine/store/SettingsStore.h"

#include "engine/store/DataDir.h"
#include "engine/system/Log.h"
#include "engine/system/StaticReset.h"
#include "engine/time/DeviceClock.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <unistd.h>

namespace {
using Type = SettingsStore::Type;

struct Value {
    Type type = Type::Int;
    int i = 0;
    float f = 0;
    std::string s;
};

struct Store {
    sqlite3* db = nullptr;
    std::string path; // "" until opened
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> dirty; // changed or deleted since the last Save
    bool clearAll = false;                    // DeleteAll since the last Save
};
Store g;

void CloseDb() {
    if (g.db) sqlite3_close_v2(g.db);
    g.db = nullptr;
}

StaticReset::Entry g_reset([] {
    CloseDb(); // pending writes are dropped, as after a crash
    g = Store{};
});

const char* Schema = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL,"
                     " type TEXT NOT NULL CHECK (type IN ('int','float','string')),"
                     " value NOT NULL)";

// Prepared statement that finalizes itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return _rc == SQLITE_OK; }
    int PrepareCode() const { return _rc; }
    sqlite3_stmt* operator*() const { return _stmt; }

  private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc;
};

enum class OpenResult { Ok, Damaged, Unavailable };

// A damaged file is one SQLite cannot read as a database of ours; a busy or full one is not damaged.
OpenResult Classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return OpenResult::Unavailable;
    default:
        return OpenResult::Damaged;
    }
}

bool Exec(sqlite3* db, const char* sql, int& rc) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db && sqlite3_errmsg(db) && text != sqlite3_errmsg(db))
        text += std::string(": ") + sqlite3_errmsg(db);
    return text;
}

// Opens `path`, checks it and loads every entry into `values`. On failure `db` is closed.
OpenResult OpenDb(const std::string& path, sqlite3*& db, std::map<std::string, Value, std::less<>>& values,
                  std::string& reason) {
    db = nullptr;
    values.clear();
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        reason = ErrorText(db, code);
        sqlite3_close_v2(db);
        db = nullptr;
        values.clear();
        return Classify(code);
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db, 2000);
    // Everything is checked before anything is written, so a file that is not ours stays as it was.
    {
        Statement check(db, "PRAGMA integrity_check");
        if (!check.Ok()) return fail(check.PrepareCode());
        rc = sqlite3_step(*check);
        if (rc != SQLITE_ROW) return fail(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(*check, 0));
        if (!text || std::string(text) != "ok") {
            reason = std::string("integrity check failed: ") + (text ? text : "");
            sqlite3_close_v2(db);
            db = nullptr;
            return OpenResult::Damaged;
        }
    }
    {
        Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
        if (!table.Ok()) return fail(table.PrepareCode());
        rc = sqlite3_step(*table);
        if (rc == SQLITE_ROW) {
            Statement columns(db, "SELECT key, type, value FROM settings LIMIT 0");
            if (!columns.Ok()) return fail(columns.PrepareCode());
        } else if (rc != SQLITE_DONE) {
            return fail(rc);
        }
    }
    if (!Exec(db, "PRAGMA journal_mode=WAL", rc)) return fail(rc);
    if (!Exec(db, "PRAGMA synchronous=FULL", rc)) return fail(rc);
    if (!Exec(db, Schema, rc)) return fail(rc);
    Statement load(db, "SELECT key, type, value FROM settings");
    if (!load.Ok()) return fail(load.PrepareCode());
    while ((rc = sqlite3_step(*load)) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(*load, 0));
        auto type = reinterpret_cast<const char*>(sqlite3_column_text(*load, 1));
        if (!key || !type) continue;
        std::string k(key, size_t(sqlite3_column_bytes(*load, 0)));
        std::string t(type);
        Value v;
        if (t == "int") {
            v.type = Type::Int;
            sqlite3_int64 i = sqlite3_column_int64(*load, 2);
            v.i = int(i < INT_MIN ? INT_MIN : (i > INT_MAX ? INT_MAX : i));
        } else if (t == "float") {
            v.type = Type::Float;
            v.f = float(sqlite3_column_double(*load, 2));
        } else if (t == "string") {
            v.type = Type::String;
            auto s = reinterpret_cast<const char*>(sqlite3_column_text(*load, 2));
            if (s) v.s.assign(s, size_t(sqlite3_column_bytes(*load, 2)));
        } else {
            continue;
        }
        values[std::move(k)] = std::move(v);
    }
    if (rc != SQLITE_DONE) return fail(rc);
    if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY);
    return OpenResult::Ok;
}

std::string TimeStamp() {
    DateTime now = DeviceClock::Now();
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

// Hard-links `from` to `to` and removes `from`: unlike rename, this never replaces an existing file.
bool MoveNoClobber(const std::string& from, const std::string& to) {
    if (link(from.c_str(), to.c_str()) != 0) return false;
    return unlink(from.c_str()) == 0;
}

// Moves the database and its journal files aside under a new time-stamped name; returns the new name of
// the database, or "" when it could not be moved.
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string base = path + ".damaged-" + TimeStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        if (fs::exists(target, ec) || fs::exists(target + "-wal", ec) || fs::exists(target + "-shm", ec))
            continue;
        if (fs::exists(path, ec) && !MoveNoClobber(path, target)) {
            if (errno == EEXIST) continue;
            // Some file systems have no hard links; rename after the check above.
            if (std::rename(path.c_str(), target.c_str()) != 0) return "";
        }
        for (const char* suffix : {"-wal", "-shm"})
            if (fs::exists(path + suffix, ec) && !MoveNoClobber(path + suffix, target + suffix))
                std::rename((path + suffix).c_str(), (target + suffix).c_str());
        return target;
    }
    return "";
}

void OpenMemory() {
    std::string reason;
    if (OpenDb(SettingsStore::Memory, g.db, g.values, reason) != OpenResult::Ok) g.db = nullptr;
}

bool Bind(sqlite3_stmt* st, int index, std::string_view text) {
    return sqlite3_bind_text(st, index, text.data(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

const Value* Find(std::string_view key, Type type) {
    auto it = g.values.find(key);
    return it != g.values.end() && it->second.type == type ? &it->second : nullptr;
}

void Put(std::string_view key, Value v) {
    auto it = g.values.find(key);
    if (it == g.values.end())
        g.values.emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
    if (g.dirty.find(key) == g.dirty.end()) g.dirty.emplace(key);
}

std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}
} // namespace

bool SettingsStore::Open(const std::string& dir) {
    Close();
    if (dir == Memory) {
        OpenMemory();
        g.path = Memory;
        return g.db != nullptr;
    }
    std::string error;
    if (!DataDir::Ensure(dir, &error)) {
        Log::Error("settings store: " + error + "; settings are kept in memory only");
        OpenMemory();
        g.path = Memory;
        return false;
    }
    std::string path = (std::filesystem::path(dir) / FileName).string();
    std::string reason;
    OpenResult r = OpenDb(path, g.db, g.values, reason);
    if (r == OpenResult::Ok) {
        g.path = path;
        return true;
    }
    std::error_code ec;
    // Nothing there to be damaged: the directory does not let us create the file.
    if (r == OpenResult::Damaged && !std::filesystem::exists(path, ec)) r = OpenResult::Unavailable;
    if (r == OpenResult::Unavailable) {
        Log::Error("settings store: cannot use " + path + " (" + reason +
                   "); settings are kept in memory only");
        OpenMemory();
        g.path = Memory;
        return false;
    }
    std::string aside = MoveAside(path);
    if (aside.empty()) {
        Log::Error("settings store: " + path + " is damaged (" + reason +
                   ") and could not be moved aside; settings are kept in memory only");
        OpenMemory();
        g.path = Memory;
        return false;
    }
    Log::Error("settings store: " + path + " is damaged (" + reason + "); kept as " + aside +
               ", starting a fresh store");
    if (OpenDb(path, g.db, g.values, reason) == OpenResult::Ok) {
        g.path = path;
    } else {
        Log::Error("settings store: cannot create " + path + " (" + reason +
                   "); settings are kept in memory only");
        OpenMemory();
        g.path = Memory;
    }
    return false;
}

void SettingsStore::Close() {
    if (g.db) Save();
    CloseDb();
    g = Store{};
}

bool SettingsStore::IsOpen() { return !g.path.empty(); }
std::string SettingsStore::Path() { return g.path; }

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    const Value* v = Find(key, Type::Int);
    return v ? v->i : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    const Value* v = Find(key, Type::Float);
    return v ? v->f : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, const std::string& defaultValue) {
    const Value* v = Find(key, Type::String);
    return v ? v->s : defaultValue;
}

void SettingsStore::SetInt(std::string_view key, int value) { Put(key, Value{Type::Int, value, 0, {}}); }
void SettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, Value{Type::Float, 0, value, {}});
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, Value{Type::String, 0, 0, std::string(value)});
}

bool SettingsStore::HasKey(std::string_view key) { return g.values.find(key) != g.values.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = g.values.find(key);
    if (it == g.values.end()) return;
    g.values.erase(it);
    if (g.dirty.find(key) == g.dirty.end()) g.dirty.emplace(key);
}

void SettingsStore::DeleteAll() {
    g.values.clear();
    g.dirty.clear();
    g.clearAll = true;
}

bool SettingsStore::Save() {
    if (!g.db) {
        g.dirty.clear();
        g.clearAll = false;
        return true;
    }
    if (g.dirty.empty() && !g.clearAll) return true;
    sqlite3* db = g.db;
    int rc = SQLITE_OK;
    auto fail = [&](int code) {
        std::string text = ErrorText(db, code);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("settings store: could not save (" + text + ")");
        return false;
    };
    if (!Exec(db, "BEGIN IMMEDIATE", rc)) {
        Log::Error("settings store: could not save (" + ErrorText(db, rc) + ")");
        return false;
    }
    if (g.clearAll && !Exec(db, "DELETE FROM settings", rc)) return fail(rc);
    Statement upsert(db, "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    Statement remove(db, "DELETE FROM settings WHERE key = ?1");
    if (!upsert.Ok()) return fail(upsert.PrepareCode());
    if (!remove.Ok()) return fail(remove.PrepareCode());
    for (const std::string& key : g.dirty) {
        auto it = g.values.find(key);
        sqlite3_stmt* st = it == g.values.end() ? *remove : *upsert;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (!Bind(st, 1, key)) return fail(sqlite3_errcode(db));
        if (it != g.values.end()) {
            const Value& v = it->second;
            bool ok = sqlite3_bind_text(st, 2, TypeName(v.type), -1, SQLITE_STATIC) == SQLITE_OK;
            switch (v.type) {
            case Type::Int:
                ok = ok && sqlite3_bind_int64(st, 3, v.i) == SQLITE_OK;
                break;
            case Type::Float:
                ok = ok && sqlite3_bind_double(st, 3, double(v.f)) == SQLITE_OK;
                break;
            case Type::String:
                ok = ok && Bind(st, 3, v.s);
                break;
            }
            if (!ok) return fail(sqlite3_errcode(db));
        }
        rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) return fail(rc);
    }
    if (!Exec(db, "COMMIT", rc)) return fail(rc);
    g.dirty.clear();
    g.clearAll = false;
    return true;
}

std::vector<SettingsStore::Entry> SettingsStore::Entries() {
    std::vector<Entry> out;
    out.reserve(g.values.size());
    for (const auto& [key, v] : g.values)
        out.push_back(Entry{key, v.type, v.i, v.f, v.s});
    return out;
}

std::string SettingsStore::Entry::ValueText() const {
    switch (type) {
    case Type::Int:
        return std::to_string(intValue);
    case Type::Float:
        return fmt::format("{}", floatValue);
    case Type::String:
        return stringValue;
    }
    return {};
}

std::string SettingsStore::Dump() {
    std::string out;
    for (const Entry& e : Entries())
        out += Escape(e.key) + '\t' + TypeName(e.type) + '\t' + Escape(e.ValueText()) + '\n';
    return out;
}

const char* SettingsStore::TypeName(Type type) {
    switch (type) {
    case Type::Int:
        return "int";
    case Type::Float:
        return "float";
    case Type::String:
        return "string";
    }
    return "int";
}
