#include "engine/store/SettingsStore.h"

#include "engine/store/SqliteStatement.h"

#include "engine/store/DataDir.h"
#include "engine/store/StoreFileSystem.h"
#include "engine/store/WalSyncer.h"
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
#include <memory>
#include <set>
#include <unistd.h>

namespace {
using Type = SettingsStore::Type;

// Only the member that `type` selects carries the value; the setters and Load leave the others at
// zero or empty.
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
    std::string saveError;                    // why the last Save failed, already logged
    std::unique_ptr<WalSyncer> syncer;        // with a file: its commits go to the disk from here
    // Save's statements, prepared once per connection (CloseDb drops them): preparing cost more than saving.
    struct SaveStatements {
        std::unique_ptr<SqliteStatement> begin, commit, upsert, remove;
    } save;
};
Store g;

// The thread that puts commits on the disk; without one (no thread can be started) the store's own
// connection syncs every commit, as safe and only slower.
void StartSyncer(const std::string& path) {
    try {
        g.syncer = std::make_unique<WalSyncer>(path);
    } catch (const std::exception& e) {
        Log::Warning(std::string("settings store: saves wait for the disk (") + e.what() + ")");
        sqlite3_exec(g.db, "PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=1000", nullptr, nullptr,
                     nullptr);
    }
}

void CloseDb() {
    g.save = {}; // finalized before the connection closes, or it would stay open
    g.syncer.reset();
    if (g.db) sqlite3_close_v2(g.db);
    g.db = nullptr;
}

StaticReset::Entry g_reset([] {
    CloseDb(); // pending writes are dropped, as after a crash
    g = Store{};
});

// The three type words must match those TypeName writes and Load compares, or the CHECK would
// reject a save. IF NOT EXISTS leaves the table of an accepted file as it is.
const char* Schema = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL,"
                     " type TEXT NOT NULL CHECK (type IN ('int','float','string')),"
                     " value NOT NULL)";

std::string ErrorText(sqlite3* db, int rc) { return SqliteStatement::ErrorText(db, rc); }

using Statement = SqliteStatement;

// The result decides what happens to the player's file: Open moves it aside on Damaged and
// NotOurs, but leaves it in place on Unavailable.
enum class OpenResult {
    Ok,
    Damaged,    // SQLite read the file and found it corrupt, or not a database at all
    NotOurs,    // a sound database of another program, or a settings table of another shape
    Unavailable // anything else (no descriptor left, busy, full disk, ...): the file is left as it is
};

// Extended result codes carry the primary code in their low byte, so the mask is needed to
// recognise them. SQLITE_CORRUPT_VTAB, for one, is 267, and 267 & 0xff is 11, which is
// SQLITE_CORRUPT.
OpenResult Classify(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? OpenResult::Damaged
                                                                 : OpenResult::Unavailable;
}

bool Exec(sqlite3* db, const char* sql, int& rc) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
}

// What the file holds, read before anything is written to it.
struct Contents {
    int rc = SQLITE_OK; // SQLite's failure, with `error`
    std::string error;
    std::string notOurs;   // why the file is not ours; empty when it is
    bool hasTable = false; // the settings table is there
};

// Reads in three steps: integrity, then the list of objects, then the columns of the settings
// table. An SQLite failure ends up in `rc` and a sound but foreign file in `notOurs`, so the
// caller has to look at `rc` first; `notOurs` means nothing after a failure.
Contents Inspect(sqlite3* db) {
    Contents c;
    auto failed = [&](int rc, std::string error) {
        c.rc = rc;
        c.error = std::move(error);
        return c;
    };
    {
        Statement check(db, "PRAGMA integrity_check");
        if (!check.Ok()) return failed(check.PrepareCode(), check.Error());
        int rc = sqlite3_step(*check);
        // A sound database answers with one row, "ok". No row at all is no verdict, so it counts
        // as corrupt. When there are several problems, only the first reaches the error text.
        if (rc != SQLITE_ROW) return failed(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc, ErrorText(db, rc));
        std::string text = check.Text(0);
        if (text != "ok") return failed(SQLITE_CORRUPT, "integrity check failed: " + text);
    }
    std::string others;
    {
        // Indexes and triggers of the settings table belong to it; anything else is another program's.
        Statement objects(db, "SELECT type, name, tbl_name FROM sqlite_master"
                              " WHERE substr(name, 1, 7) <> 'sqlite_' ORDER BY name");
        if (!objects.Ok()) return failed(objects.PrepareCode(), objects.Error());
        int rc;
        while ((rc = sqlite3_step(*objects)) == SQLITE_ROW) {
            std::string type = objects.Text(0), name = objects.Text(1);
            // An index on settings has tbl_name "settings" and passes, while a trigger on a table
            // "scores" is listed in `others`. A view called settings carries that name in tbl_name
            // too, so the test on the type is what keeps it from passing as part of the table.
            if (type == "table" && name == "settings")
                c.hasTable = true;
            else if (objects.Text(2) != "settings" || type == "table" || type == "view")
                others += (others.empty() ? "" : ", ") + name;
        }
        if (rc != SQLITE_DONE) return failed(rc, ErrorText(db, rc));
    }
    // Other objects count only when there is no settings table; a file with the table and further
    // ones goes on to the column check. A new, empty database has neither and is accepted, and
    // OpenDb then creates the table.
    if (!c.hasTable) {
        if (!others.empty()) c.notOurs = "it has no settings table, only " + others;
        return c;
    }
    Statement columns(db, "PRAGMA table_info(settings)");
    if (!columns.Ok()) return failed(columns.PrepareCode(), columns.Error());
    std::string names;
    int rc, keyPk = 0, otherPk = 0;
    while ((rc = sqlite3_step(*columns)) == SQLITE_ROW) {
        std::string name = columns.Text(1);
        // Column 5 of table_info is 0 outside the primary key, else the column's position in it,
        // from 1. A key on key alone gives keyPk 1 and otherPk 0; PRIMARY KEY(key, type) gives 1
        // and 2 and is refused, because the upsert in Save needs key to be unique by itself.
        int pk = sqlite3_column_int(*columns, 5);
        names += (names.empty() ? "" : ", ") + name;
        (name == "key" ? keyPk : otherPk) += pk;
    }
    if (rc != SQLITE_DONE) return failed(rc, ErrorText(db, rc));
    // Comparing the joined list checks the names, their number and their order in one go.
    if (names != "key, type, value")
        c.notOurs = "its settings table has the columns " + names + ", not key, type, value";
    else if (keyPk != 1 || otherPk != 0)
        c.notOurs = "its settings table has no primary key on key alone";
    return c;
}

// Reads every entry of the settings table into `values`.
int Load(sqlite3* db, std::map<std::string, Value, std::less<>>& values, std::string& error) {
    values.clear();
    Statement load(db, "SELECT key, type, value FROM settings");
    if (!load.Ok()) {
        error = load.Error();
        return load.PrepareCode();
    }
    int rc;
    while ((rc = sqlite3_step(*load)) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(*load, 0));
        auto type = reinterpret_cast<const char*>(sqlite3_column_text(*load, 1));
        // A row without a key or type, or with an unknown type word further down, is passed over
        // rather than failing the load. It stays in the table until its key is written or
        // DeleteAll is saved.
        if (!key || !type) continue;
        // Taking the length from SQLite keeps a key whole even if it contains a zero byte.
        std::string k(key, size_t(sqlite3_column_bytes(*load, 0)));
        std::string t(type);
        Value v;
        if (t == "int") {
            v.type = Type::Int;
            sqlite3_int64 i = sqlite3_column_int64(*load, 2);
            // SQLite integers have 64 bits, so a larger number is clamped instead of wrapped:
            // 3000000000 reads as 2147483647.
            v.i = int(i < INT_MIN ? INT_MIN : (i > INT_MAX ? INT_MAX : i));
        } else if (t == "float") {
            v.type = Type::Float;
            v.f = float(sqlite3_column_double(*load, 2));
        } else if (t == "string") {
            v.type = Type::String;
            v.s = load.Text(2);
        } else {
            continue;
        }
        values[std::move(k)] = std::move(v);
    }
    // The loop also ends on an error. The rows read so far are dropped, so that a partial load is
    // not taken for the full settings.
    if (rc != SQLITE_DONE) {
        error = ErrorText(db, rc);
        values.clear();
        return rc;
    }
    return SQLITE_OK;
}

// Opens `path`, checks it and loads every entry into `values`. On failure `db` is closed and `reason`
// holds SQLite's own words.
OpenResult OpenDb(const std::string& path, sqlite3*& db, std::map<std::string, Value, std::less<>>& values,
                  std::string& reason) {
    db = nullptr;
    values.clear();
    auto close = [&] {
        sqlite3_close_v2(db);
        db = nullptr;
        values.clear();
    };
    auto fail = [&](int code, std::string text) {
        reason = std::move(text);
        close();
        return Classify(code);
    };
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(db, rc));
    sqlite3_busy_timeout(db, 2000);
    // Everything is checked before anything is written, and a file found not ours is closed without
    // folding its journal into it, so it stays exactly as it was.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Contents contents = Inspect(db);
    if (contents.rc != SQLITE_OK) return fail(contents.rc, contents.error);
    if (!contents.notOurs.empty()) {
        reason = contents.notOurs;
        close();
        return OpenResult::NotOurs;
    }
    if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
    if (!Exec(db, "PRAGMA journal_mode=WAL", rc)) return fail(rc, ErrorText(db, rc));
    // Commits reach the kernel, not the disk: the WalSyncer's thread syncs and checkpoints.
    if (!Exec(db, "PRAGMA synchronous=NORMAL", rc)) return fail(rc, ErrorText(db, rc));
    if (!Exec(db, "PRAGMA wal_autocheckpoint=0", rc)) return fail(rc, ErrorText(db, rc));
    if (!Exec(db, Schema, rc)) return fail(rc, ErrorText(db, rc));
    std::string error;
    if ((rc = Load(db, values, error)) != SQLITE_OK) return fail(rc, error);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
}

// In an SQLite URI, ? starts the parameters, # the fragment and % an escape, so a path holding
// them would be cut short or misread. The path a?b#c becomes file:a%3Fb%23c.
std::string UriPath(const std::string& path) {
    std::string out = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#')
            out += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

// A file that could not be opened for writing may still be read: on a full disk, or read-only. Reads
// what it holds without writing anything (no shared-memory file, no checkpoint); false when it cannot.
bool ReadOnlyLoad(const std::string& path, std::map<std::string, Value, std::less<>>& values) {
    struct Attempt {
        std::string name;
        int flags;
        const char* setUp;
    };
    // In exclusive locking mode the WAL index lives in memory, so no file needs to grow. The immutable
    // read, the last resort, sees only the main file.
    const Attempt attempts[] = {
        {path, SQLITE_OPEN_READWRITE, "PRAGMA locking_mode=EXCLUSIVE"},
        {UriPath(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr},
    };
    for (const Attempt& a : attempts) {
        sqlite3* db = nullptr;
        bool loaded = false;
        if (sqlite3_open_v2(a.name.c_str(), &db, a.flags, nullptr) == SQLITE_OK) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            int rc = SQLITE_OK;
            std::string error;
            if (!a.setUp || Exec(db, a.setUp, rc)) {
                Contents contents = Inspect(db);
                // A sound file without a settings table counts as read, with no entries.
                loaded = contents.rc == SQLITE_OK && contents.notOurs.empty() &&
                         (!contents.hasTable || Load(db, values, error) == SQLITE_OK);
            }
        }
        sqlite3_close_v2(db);
        if (loaded) return true;
        // Nothing from a failed attempt may mix with what the next one reads.
        values.clear();
    }
    return false;
}

// Zero padding keeps the width fixed, so the names of files set aside sort in clock order.
std::string TimeStamp() {
    DateTime now = DeviceClock::Now();
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

// Hard-links `from` to `to` and removes `from`: unlike rename, this never replaces an existing file.
bool MoveNoClobber(const std::string& from, const std::string& to) {
    // link fails with EEXIST when `to` is taken, and MoveAside reads that errno straight after the
    // call, so nothing that could change it may come in between.
    if (link(from.c_str(), to.c_str()) != 0) return false;
    return unlink(from.c_str()) == 0;
}

// Moves the database and its journal files aside under a new time-stamped name; returns the new name of
// the database, or "" when it could not be moved.
std::string MoveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string base = path + ".damaged-" + TimeStamp();
    // The first try uses the plain stamped name, and later ones add -2, -3 and so on up to -999,
    // for files set aside within the same second.
    for (int n = 1; n < 1000; ++n) {
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        // All three names must be free, because SQLite finds the journal files by the database's
        // own name plus the suffix.
        if (fs::exists(target, ec) || fs::exists(target + "-wal", ec) || fs::exists(target + "-shm", ec))
            continue;
        if (fs::exists(path, ec) && !MoveNoClobber(path, target)) {
            // The name was taken between the check above and the link, so the next number is
            // tried.
            if (errno == EEXIST) continue;
            // Some file systems have no hard links; rename after the check above.
            if (std::rename(path.c_str(), target.c_str()) != 0) return "";
        }
        // The -wal file can hold committed changes that are not yet in the main file, so it has to
        // travel with it. Left behind, it would lie next to the fresh database created under the
        // old name.
        for (const char* suffix : {"-wal", "-shm"})
            if (fs::exists(path + suffix, ec) && !MoveNoClobber(path + suffix, target + suffix))
                std::rename((path + suffix).c_str(), (target + suffix).c_str());
        return target;
    }
    return "";
}

// Going through OpenDb gives the in-memory database the same table, so Save needs no special case
// for it. This empties g.values, so anything to be kept must be put there afterwards. If even this
// fails, the map still serves reads and writes.
void OpenMemory() {
    std::string reason;
    if (OpenDb(SettingsStore::Memory, g.db, g.values, reason) != OpenResult::Ok) g.db = nullptr;
}

// SQLITE_TRANSIENT makes SQLite take its own copy, so `text` need not outlive the call.
bool Bind(sqlite3_stmt* st, int index, std::string_view text) {
    return sqlite3_bind_text(st, index, text.data(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// A key stored with another type gives nullptr just like a missing one, which is how the getters
// come to return their default. The pointer goes straight into the map, so it must not be kept
// past a delete or a reload.
const Value* Find(std::string_view key, Type type) {
    auto it = g.values.find(key);
    return it != g.values.end() && it->second.type == type ? &it->second : nullptr;
}

// The whole Value is replaced, type included, so SetString on a key that held an int leaves one
// string entry. The old value is not compared, so writing the same value again still marks the
// key. Looking in `dirty` first avoids building a string for a key already noted.
void Put(std::string_view key, Value v) {
    auto it = g.values.find(key);
    if (it == g.values.end())
        g.values.emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
    if (g.dirty.find(key) == g.dirty.end()) g.dirty.emplace(key);
}

// Escaping the backslash as well keeps the output unambiguous: a real tab becomes \t, while a
// backslash followed by the letter t becomes \\t.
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
        StartSyncer(path);
        return true;
    }
    if (r == OpenResult::Unavailable) {
        // Left where it is: the reason may pass, and the next start uses the file again.
        std::map<std::string, Value, std::less<>> held;
        std::error_code ec;
        bool readable = std::filesystem::exists(path, ec) && ReadOnlyLoad(path, held);
        OpenMemory();
        g.path = Memory;
        if (readable) {
            g.values = std::move(held);
            Log::Error("settings store: cannot write " + path + " (" + reason +
                       "); playing on what it holds, kept in memory only");
        } else {
            Log::Error("settings store: cannot use " + path + " (" + reason +
                       "); settings are kept in memory only");
        }
        return false;
    }
    const char* what = r == OpenResult::Damaged ? " is damaged (" : " is not a settings store of this game (";
    std::string aside = MoveAside(path);
    if (aside.empty()) {
        Log::Error("settings store: " + path + what + reason +
                   ") and could not be moved aside; settings are kept in memory only");
        OpenMemory();
        g.path = Memory;
        return false;
    }
    Log::Error("settings store: " + path + what + reason + "); kept as " + aside +
               ", starting a fresh store");
    if (OpenDb(path, g.db, g.values, reason) == OpenResult::Ok) {
        g.path = path;
        StartSyncer(path);
    } else {
        Log::Error("settings store: cannot create " + path + " (" + reason +
                   "); settings are kept in memory only");
        OpenMemory();
        g.path = Memory;
    }
    return false;
}

void SettingsStore::Close() {
    // Has to come first: the next two lines discard the connection and the set of pending keys
    // that Save works from.
    if (g.db) Save();
    CloseDb();
    g = Store{};
}

void SettingsStore::WaitForDisk() {
    if (g.syncer) g.syncer->Flush();
}

// Goes by the path and not the connection, so it also holds after a fall back to memory.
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

// Ignores the type, so this can be true for a key on which GetInt still returns its default.
bool SettingsStore::HasKey(std::string_view key) { return g.values.find(key) != g.values.end(); }

// A missing key leaves no mark. A key set and deleted again between two saves stays marked, and
// Save then runs a DELETE that matches no row, which does no harm.
void SettingsStore::DeleteKey(std::string_view key) {
    auto it = g.values.find(key);
    if (it == g.values.end()) return;
    g.values.erase(it);
    if (g.dirty.find(key) == g.dirty.end()) g.dirty.emplace(key);
}

void SettingsStore::DeleteAll() {
    g.values.clear();
    // Deleting the whole table covers these keys. Those set afterwards are marked anew: DeleteAll
    // followed by SetInt("a", 5) saves as a table with the single row a.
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
    auto fail = [&](const std::string& text) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        // A full disk fails every save until space is freed: say it once, not at every flush.
        if (text != g.saveError) Log::Error("settings store: could not save (" + text + ")");
        g.saveError = text;
        return false;
    };
    Store::SaveStatements& kept = g.save;
    if (!kept.begin) {
        auto prepare = [&](std::unique_ptr<Statement>& s, const char* sql) {
            s = std::make_unique<Statement>(db, sql);
            return s->Ok();
        };
        bool ok = prepare(kept.begin, "BEGIN IMMEDIATE") && prepare(kept.commit, "COMMIT") &&
                  prepare(kept.upsert,
                          "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3)"
                          " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value") &&
                  prepare(kept.remove, "DELETE FROM settings WHERE key = ?1");
        if (!ok) {
            std::string error;
            for (auto* s : {&kept.begin, &kept.commit, &kept.upsert, &kept.remove})
                if (*s && !(*s)->Ok()) error = (*s)->Error();
            kept = {};
            return fail(error);
        }
    }
    // A kept statement is reset before each use; on success also after, so that none stays active.
    auto run = [&](sqlite3_stmt* st) {
        sqlite3_reset(st);
        rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) return false;
        sqlite3_reset(st);
        return true;
    };
    if (!run(**kept.begin)) return fail(ErrorText(db, rc));
    if (g.clearAll && !Exec(db, "DELETE FROM settings", rc)) return fail(ErrorText(db, rc));
    for (const std::string& key : g.dirty) {
        auto it = g.values.find(key);
        sqlite3_stmt* st = it == g.values.end() ? **kept.remove : **kept.upsert;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (!Bind(st, 1, key)) return fail(ErrorText(db, sqlite3_errcode(db)));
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
            if (!ok) return fail(ErrorText(db, sqlite3_errcode(db)));
        }
        rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) return fail(ErrorText(db, rc));
        sqlite3_reset(st);
    }
    if (!run(**kept.commit)) return fail(ErrorText(db, rc));
    if (g.syncer) g.syncer->Committed();
    g.dirty.clear();
    g.clearAll = false;
    g.saveError.clear();
    StoreFileSystem::Persist();
    return true;
}

// The entries are copies, so the result stays good through later writes. The map orders keys by
// byte, which puts "Z" before "a".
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
        // Prints 0.1f as 0.1, where std::to_string would give 0.100000.
        return fmt::format("{}", floatValue);
    case Type::String:
        return stringValue;
    }
    return {};
}

std::string SettingsStore::Dump() {
    std::string out;
    // Keys and values are escaped before joining, so the only raw tabs and newlines are the
    // separators.
    for (const Entry& e : Entries())
        out += Escape(e.key) + '\t' + TypeName(e.type) + '\t' + Escape(e.ValueText()) + '\n';
    return out;
}

// These words are stored in the file, so renaming one would make Load skip rows saved under the
// old word.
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
