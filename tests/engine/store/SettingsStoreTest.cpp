/*
 * Runs the static key-value settings store against real SQLite files: typed reads, saves and
 * reopens, a killed writer, damaged or foreign files, and limits on descriptors and file size. The
 * fixture gives each test its own temporary directory and a fixed clock, and Reopen makes later
 * reads come from the file. The store is shared static state, so a test closes it before replacing
 * its file or opening another directory. Separate SQLite connections prepare files or inspect what
 * the store left behind. The last test covers how the default data directory follows the
 * environment.
 */
#include "engine/store/SettingsStore.h"
#include "engine/store/DataDir.h"
#include "engine/system/StaticReset.h"
#include "engine/time/DeviceClock.h"
#include "support/TestWorld.h"

#include <sqlite3.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Reads in binary, so that two results can be compared byte for byte. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Lists the database files that were set aside, without their -wal and -shm companions, so one
// damaged store counts once even if its journal moved with it. The directory must exist, or the
// iterator throws.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    auto endsWith = [](const std::string& s, const char* tail) {
        // Works for tails of exactly four characters, which both callers pass. The size check
        // keeps size() - 4 from wrapping around on shorter names.
        return s.size() >= 4 && s.compare(s.size() - 4, 4, tail) == 0;
    };
    for (auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.rfind("settings.sqlite3.damaged-", 0) == 0 && !endsWith(name, "-wal") &&
            !endsWith(name, "-shm"))
            out.push_back(e.path());
    }
    // Directory order is unspecified. Sorted, a plain time stamp comes before the same stamp with
    // "-2" behind it, because a prefix sorts first.
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

class Store : public TestWorld {
  protected:
    Store() {
        // mkdtemp writes the chosen name over the X's, so the template has to be a writable array.
        char tmpl[] = "/tmp/smashwall-store-XXXXXX";
        dir = mkdtemp(tmpl);
        // The name of a file set aside carries the local time; this moment gives 20240305-140709,
        // which the tests below expect literally.
        DeviceClock::Set(DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Local), 60);
    }
    // The store is closed first, while its directory still exists. The error_code overload keeps a
    // failed removal from throwing out of the destructor.
    ~Store() override {
        SettingsStore::Close();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Close also saves pending writes, so a test that wants to lose them has to drop the store
    // another way.
    void Reopen() {
        SettingsStore::Close();
        EXPECT_TRUE(SettingsStore::Open(dir));
    }
    fs::path File() const { return fs::path(dir) / SettingsStore::FileName; }

    std::string dir;
};

TEST_F(Store, MissingKeysAndKeysOfAnotherTypeReadAsTheDefault) {
    // Nothing here depends on a file, so the store is kept in memory.
    SettingsStore::Open(SettingsStore::Memory);
    SettingsStore::SetInt("i", 7);
    SettingsStore::SetFloat("f", 2.5f);
    SettingsStore::SetString("s", "text");

    EXPECT_EQ(SettingsStore::GetInt("missing"), 0);
    EXPECT_EQ(SettingsStore::GetFloat("missing"), 0.0f);
    EXPECT_EQ(SettingsStore::GetString("missing"), "");
    EXPECT_EQ(SettingsStore::GetInt("missing", 5), 5);
    EXPECT_FALSE(SettingsStore::HasKey("missing"));

    // typed reads of every key: only the matching type gives the stored value
    EXPECT_EQ(SettingsStore::GetInt("i"), 7);
    // There is no conversion between types: the int 7 read as a float gives the default 0.0, not
    // 7.0.
    EXPECT_EQ(SettingsStore::GetFloat("i"), 0.0f);
    EXPECT_EQ(SettingsStore::GetString("i"), "");
    EXPECT_EQ(SettingsStore::GetInt("f"), 0);
    EXPECT_EQ(SettingsStore::GetFloat("f"), 2.5f);
    EXPECT_EQ(SettingsStore::GetString("f", "d"), "d");
    EXPECT_EQ(SettingsStore::GetInt("s", -1), -1);
    EXPECT_EQ(SettingsStore::GetFloat("s"), 0.0f);
    EXPECT_EQ(SettingsStore::GetString("s"), "text");
    for (auto k : {"i", "f", "s"})
        EXPECT_TRUE(SettingsStore::HasKey(k)) << k;

    // a write of another type replaces the entry
    SettingsStore::SetString("i", "now text");
    // The old int is gone rather than kept beside the string, so a key has one type at a time.
    EXPECT_EQ(SettingsStore::GetInt("i"), 0);
    EXPECT_EQ(SettingsStore::GetString("i"), "now text");
}

TEST_F(Store, SavedValuesSurviveAReopen) {
    ASSERT_TRUE(SettingsStore::Open(dir));
    EXPECT_EQ(SettingsStore::Path(), File().string());
    // Serves as both key and value. It only comes back unchanged if the store hands text to SQLite
    // as data and does not paste it into the statement.
    const std::string hostile = "x'); DROP TABLE settings; --";
    SettingsStore::SetInt("min", INT_MIN);
    SettingsStore::SetInt("max", INT_MAX);
    SettingsStore::SetFloat("tenth", 0.1f);
    SettingsStore::SetFloat("neg", -1234.5f);
    SettingsStore::SetString("empty", "");
    SettingsStore::SetString("unicode", "Größe \xF0\x9F\x8E\xBE\tand a tab\nand a line");
    SettingsStore::SetString(hostile, hostile);
    // The lengths are given because a std::string built from the bare literal would stop at the
    // NUL: "nul" instead of ten characters.
    SettingsStore::SetString(std::string("nul\0inside", 10), std::string("a\0b", 3));
    SettingsStore::SetInt("changes type", 3);
    ASSERT_TRUE(SettingsStore::Save());
    // The first Save has already put an int row in the file, so this one must change the type of
    // an existing row, not just of a pending write.
    SettingsStore::SetString("changes type", "three");
    ASSERT_TRUE(SettingsStore::Save());

    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("min"), INT_MIN);
    EXPECT_EQ(SettingsStore::GetInt("max"), INT_MAX);
    // Exact comparison is right here: a float widened to SQLite's 8-byte real and narrowed again
    // gives the same float.
    EXPECT_EQ(SettingsStore::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(SettingsStore::GetFloat("neg"), -1234.5f);
    // An empty string is a stored value, different from a missing key: the read below must not
    // fall back to "d".
    EXPECT_TRUE(SettingsStore::HasKey("empty"));
    EXPECT_EQ(SettingsStore::GetString("empty", "d"), "");
    EXPECT_EQ(SettingsStore::GetString("unicode"), "Größe \xF0\x9F\x8E\xBE\tand a tab\nand a line");
    EXPECT_EQ(SettingsStore::GetString(hostile), hostile);
    EXPECT_EQ(SettingsStore::GetString(std::string("nul\0inside", 10)), std::string("a\0b", 3));
    EXPECT_EQ(SettingsStore::GetString("changes type"), "three");
    EXPECT_EQ(SettingsStore::GetInt("changes type"), 0);
    // "changes type" was saved twice but counts once; a second row for it would make ten.
    EXPECT_EQ(SettingsStore::Entries().size(), 9u);
}

TEST_F(Store, DeletionsAreSavedLikeWrites) {
    ASSERT_TRUE(SettingsStore::Open(dir));
    for (auto k : {"a", "b", "c"})
        SettingsStore::SetInt(k, 1);
    // The three keys reach the file first, so deleting "b" has to remove a saved row and not
    // merely cancel a pending write.
    SettingsStore::Save();
    SettingsStore::DeleteKey("b");
    // Deleting a key that does not exist must neither fail nor disturb the next Save.
    SettingsStore::DeleteKey("never there");
    EXPECT_FALSE(SettingsStore::HasKey("b"));
    SettingsStore::Save();
    Reopen();
    EXPECT_TRUE(SettingsStore::HasKey("a"));
    EXPECT_FALSE(SettingsStore::HasKey("b"));

    SettingsStore::DeleteAll();
    SettingsStore::SetInt("after", 2); // a write after DeleteAll, in the same transaction
    SettingsStore::Save();
    Reopen();
    // Order matters within the one Save: clearing after the insert would leave 0 entries, and not
    // clearing at all would leave "a" and "c" as well.
    ASSERT_EQ(SettingsStore::Entries().size(), 1u);
    EXPECT_EQ(SettingsStore::GetInt("after"), 2);
}

TEST_F(Store, SavesAfterOpeningAnotherStoreGoToThatStore) {
    // Save keeps its statements between saves; a store opened after another must not write through
    // the first one's.
    char tmpl[] = "/tmp/smashwall-store-other-XXXXXX";
    // Lies outside the fixture's directory, so this test removes it itself at the end.
    std::string other = mkdtemp(tmpl);
    ASSERT_TRUE(SettingsStore::Open(dir));
    SettingsStore::SetInt("first", 1);
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::Close();

    ASSERT_TRUE(SettingsStore::Open(other));
    SettingsStore::SetInt("second", 2);
    // Set and deleted before any Save: the last change wins, and the key must not appear in the
    // file.
    SettingsStore::DeleteKey("second");
    SettingsStore::SetInt("kept", 3);
    ASSERT_TRUE(SettingsStore::Save());
    SettingsStore::Close();

    ASSERT_TRUE(SettingsStore::Open(other));
    EXPECT_EQ(SettingsStore::GetInt("kept"), 3);
    EXPECT_FALSE(SettingsStore::HasKey("second"));
    EXPECT_FALSE(SettingsStore::HasKey("first"));
    // Goes back to the first directory, to see that its own key survived and nothing meant for the
    // other store was written there.
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("first"), 1);
    EXPECT_FALSE(SettingsStore::HasKey("kept"));
    std::error_code ec;
    fs::remove_all(other, ec);
}

TEST_F(Store, UnsavedWritesAreLostInACrashButCloseSavesThem) {
    ASSERT_TRUE(SettingsStore::Open(dir));
    SettingsStore::SetInt("saved", 1);
    SettingsStore::Save();
    SettingsStore::SetInt("unsaved", 1);
    // Drops the store without saving, unlike Close, so "unsaved" exists only in memory and is lost
    // with it.
    StaticReset::ResetAll(); // the process goes away without Save
    EXPECT_FALSE(SettingsStore::IsOpen());
    EXPECT_FALSE(SettingsStore::HasKey("saved")); // back to an empty store in memory

    ASSERT_TRUE(SettingsStore::Open(dir));
    EXPECT_EQ(SettingsStore::GetInt("saved"), 1);
    EXPECT_FALSE(SettingsStore::HasKey("unsaved"));
    SettingsStore::SetInt("at close", 1);
    // No Save was called for "at close"; the Close inside Reopen is what writes it.
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("at close"), 1);
}

TEST_F(Store, TheFileHoldsTheSettingsTableInWalMode) {
    ASSERT_TRUE(SettingsStore::Open(dir));
    SettingsStore::SetInt("i", 4);
    SettingsStore::SetFloat("f", 0.5f);
    SettingsStore::SetString("s", "x");
    SettingsStore::Save();
    SettingsStore::Close();

    // A connection of the test's own looks at the file as any SQLite program would, after the
    // store has let go of it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // Flattens a result into one string, columns joined by "|" and rows by ";", so a whole table
    // fits one comparison. A statement that fails to prepare gives an empty string.
    auto text = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (!out.empty()) out += ";";
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    auto t = sqlite3_column_text(st, c);
                    // The text SQLite returns is valid only until the next step, so it is copied
                    // into out at once.
                    out += (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "NULL");
                }
            }
        }
        // Finalizing a null statement does nothing, so a failed prepare needs no branch of its
        // own.
        sqlite3_finalize(st);
        return out;
    };
    // WAL mode is recorded in the database file, so a new connection reports it without setting
    // it.
    EXPECT_EQ(text("PRAGMA journal_mode"), "wal");
    // The type column is what the store wrote; typeof shows how SQLite really holds the value.
    // Both must agree, so 0.5 is a real and not text.
    EXPECT_EQ(text("SELECT key, type, value, typeof(value) FROM settings ORDER BY key"),
              "f|float|0.5|real;i|int|4|integer;s|string|x|text");
    EXPECT_NE(text("SELECT sql FROM sqlite_master WHERE name = 'settings'")
                  .find("CHECK (type IN ('int','float','string'))"),
              std::string::npos);
    // The schema text alone proves little, so a row of a type outside the list is tried and has to
    // be refused.
    EXPECT_NE(sqlite3_exec(db, "INSERT INTO settings VALUES('b', 'bool', 1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// A child process saves a counter and one key per step, reporting each finished Save through a pipe,
// and is killed at a random point. Everything it reported must be in the store, which opens clean.
TEST_F(Store, AKilledWriterLeavesEveryFlushedValue) {
    // The rounds share one directory, so each child continues from the counter its killed
    // predecessor left.
    for (int round = 0; round < 3; ++round) {
        // An SQLite connection must not be carried across a fork, so the store is closed before
        // the child exists.
        SettingsStore::Close();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child never returns into the test: it loops until it is killed, or leaves through
        // _exit, which skips the exit handlers and buffers it inherited from the parent.
        if (pid == 0) {
            close(fds[0]);
            SettingsStore::Open(dir);
            int start = SettingsStore::GetInt("counter");
            for (int i = start + 1;; ++i) {
                // The counter and its key go into the same Save, so after a kill the file must
                // hold both or neither.
                SettingsStore::SetInt("counter", i);
                // The letter follows from the number, so the parent can work out each expected
                // value: 27 % 26 = 1 gives 200 times 'b'.
                SettingsStore::SetString("k" + std::to_string(i), std::string(200, char('a' + i % 26)));
                if (!SettingsStore::Save()) _exit(3);
                // Written only after Save returned true, so a number in the pipe is a promise
                // about the file. An int is far below the pipe's atomic write size and arrives
                // whole.
                if (write(fds[1], &i, sizeof i) != sizeof i) _exit(4);
            }
        }
        // The parent must give up its own write end, or the draining read below would never see
        // the end of the pipe and would block.
        close(fds[1]);
        int last = 0, value = 0, reports = 0;
        // The rounds stop after 40, 77 and 114 reports, so the kill falls at different lengths of
        // the history.
        const int stopAfter = 40 + round * 37;
        while (reports < stopAfter && read(fds[0], &value, sizeof value) == sizeof value) {
            last = value;
            ++reports;
        }
        // SIGKILL cannot be caught: the child gets no chance to close its store or run any
        // destructor.
        kill(pid, SIGKILL);
        int status = 0;
        // Once the child is reaped it can write nothing more, so the drain below sees its very
        // last report.
        waitpid(pid, &status, 0);
        // Exit status 3 would mean a failed Save and 4 a failed report; either would make the rest
        // of the round meaningless.
        EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        while (read(fds[0], &value, sizeof value) == sizeof value)
            last = value; // reports still in the pipe
        close(fds[0]);

        ASSERT_TRUE(SettingsStore::Open(dir)) << "round " << round;
        int counter = SettingsStore::GetInt("counter");
        // The Save after the last report may have committed too.
        EXPECT_GE(counter, last);
        // The child has at most one Save beyond its last report, since it reports before it begins
        // the next. After report 40 the counter is therefore 40 or 41.
        EXPECT_LE(counter, last + 1);
        // Earlier rounds are checked again too, as the keys start from 1 each time.
        for (int i = 1; i <= counter; ++i)
            ASSERT_EQ(SettingsStore::GetString("k" + std::to_string(i)), std::string(200, char('a' + i % 26)))
                << "round " << round << " key " << i;
        // A key without its counter would show that half of a Save had reached the file.
        EXPECT_FALSE(SettingsStore::HasKey("k" + std::to_string(counter + 1)));
        EXPECT_TRUE(AsideFiles(dir).empty());
    }
}

// The store's own connection never checkpoints (that would sync on the main thread): its thread folds the
// journal into the database file, so the journal stays bounded and the file alone holds what was saved.
TEST_F(Store, ManySavesAreFoldedIntoTheDatabaseFileByTheStoresThread) {
    ASSERT_TRUE(SettingsStore::Open(dir));
    const int saves = 3500; // each commit adds at least one page to the journal until it is folded in
    for (int i = 0; i < saves; ++i) {
        // Only 50 keys are used, so rows are rewritten again and again and the journal grows much
        // faster than the data.
        SettingsStore::SetString("k" + std::to_string(i % 50), std::string(300, 'x') + std::to_string(i));
        ASSERT_TRUE(SettingsStore::Save());
        // True at 499, 999 and so on up to 3499, which is seven pauses in the 3500 saves.
        if (i % 500 == 499) SettingsStore::WaitForDisk(); // saves come in bursts, as in a game
    }
    SettingsStore::WaitForDisk();
    fs::path db = fs::path(dir) / SettingsStore::FileName;
    // With nothing folded in, 3500 commits of at least one 4096-byte page each would take more
    // than 14,336,000 bytes. Staying below that means journal space was used again.
    EXPECT_LT(fs::file_size(db.string() + "-wal"), uintmax_t(saves) * 4096);
    // The database file without its journal, as a copy sees it.
    fs::path alone = fs::path(dir) / "alone";
    fs::create_directory(alone);
    // Only the main file is copied; whatever was still waiting in the -wal would be absent from
    // the copy.
    fs::copy_file(db, alone / "copy.sqlite3");
    sqlite3* copy = nullptr;
    ASSERT_EQ(sqlite3_open_v2((alone / "copy.sqlite3").c_str(), &copy, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(copy, "SELECT count(*) FROM settings", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // All 50 keys must be in the main file by itself.
    EXPECT_EQ(sqlite3_column_int(st, 0), 50);
    sqlite3_finalize(st);
    sqlite3_close(copy);
    SettingsStore::Close();
    ASSERT_TRUE(SettingsStore::Open(dir));
    // The last save has i = 3499, and 3499 % 50 = 49, so k49 holds the newest value of all.
    EXPECT_EQ(SettingsStore::GetString("k49"), std::string(300, 'x') + std::to_string(saves - 1));
}

// Files that are not a store of ours, for whatever reason, are kept aside untouched; the game starts fresh.
TEST_F(Store, ADamagedOrForeignFileIsKeptAsideUntouchedAndAFreshStoreIsUsed) {
    // Builds a damage function that replaces the store's file with a database made by the given
    // SQL. Captures are by value because the returned function outlives this call.
    auto foreign = [](const char* sql, bool wal = false) {
        return [sql, wal](const fs::path& p) {
            // Without the removal SQLite would open the existing store, and the foreign tables
            // would land beside the settings table.
            fs::remove(p);
            sqlite3* db = nullptr;
            sqlite3_open(p.c_str(), &db);
            if (wal) {
                sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
                // the other program's last writes are still in its journal
                sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            }
            sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            sqlite3_close(db);
        };
    };
    // damage receives the path of a closed, filled store; logged is a part of the error that
    // opening it must produce.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* logged;
    } cases[] = {
        {"not a database", [](const fs::path& p) { WriteFile(p, std::string(3000, 'z')); }, "is damaged"},
        {"truncated header", [](const fs::path& p) { WriteFile(p, "SQLite format 3"); }, "is damaged"},
        {"scrambled pages",
         [](const fs::path& p) {
             std::string bytes = ReadFile(p);
             // Starts at byte 4104, so the SQLite header at the front stays intact and does not
             // give the damage away. XOR with a nonzero value changes each byte it touches.
             for (size_t i = 4096 + 8; i < bytes.size(); i += 3)
                 bytes[i] = char(0xA5 ^ bytes[i]);
             WriteFile(p, bytes);
         },
         "is damaged"},
        {"another program's notes",
         foreign("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES(1, 'hi')"),
         "it has no settings table, only notes"},
        {"another program's notes, journal not folded in",
         foreign("CREATE TABLE notes(body); INSERT INTO notes VALUES('unsaved')", true),
         "it has no settings table, only notes"},
        {"a settings table of other columns", foreign("CREATE TABLE settings(a, b)"),
         "has the columns a, b, not key, type, value"},
        {"a settings table without a primary key",
         foreign("CREATE TABLE settings(key TEXT NOT NULL, type TEXT NOT NULL, value NOT NULL);"
                 "INSERT INTO settings VALUES('GameCountKey', 'int', 12)"),
         "no primary key on key"},
        {"a settings table keyed on two columns",
         foreign("CREATE TABLE settings(key TEXT, type TEXT, value, PRIMARY KEY(key, type))"),
         "no primary key on key"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's files as well, so the count of files set aside starts from
        // zero; Open creates the directory again.
        fs::remove_all(dir);
        ASSERT_TRUE(SettingsStore::Open(dir));
        // 400 values of 50 characters are 20,000 bytes, enough to spread over several pages and
        // give the scrambling something to hit.
        for (int i = 0; i < 400; ++i)
            SettingsStore::SetString("key" + std::to_string(i), std::string(50, 'v'));
        SettingsStore::Save();
        SettingsStore::Close();
        c.damage(File());
        // Taken after the damage and before Open, as the state that the file set aside must still
        // have.
        const std::string damaged = ReadFile(File());
        // From here the log holds only what opening the damaged file says.
        log.Clear();

        // False means the existing file was not used, not that there is no store: a fresh one is
        // already open in its place.
        EXPECT_FALSE(SettingsStore::Open(dir));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << testing::PrintToString(log.Texts());
        auto aside = AsideFiles(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].filename().string(), "settings.sqlite3.damaged-20240305-140709");
        // Compared inside EXPECT_TRUE so that a failure does not print two whole database files.
        EXPECT_TRUE(ReadFile(aside[0]) == damaged) << "the file was changed";
        EXPECT_TRUE(log.Contains(aside[0].string()));

        // the game goes on with a fresh store, in the file
        EXPECT_EQ(SettingsStore::Entries().size(), 0u);
        SettingsStore::SetInt("fresh", 1);
        EXPECT_TRUE(SettingsStore::Save());
        // Reopen expects true, so the fresh file must be accepted as an ordinary store at the next
        // start.
        Reopen();
        EXPECT_EQ(SettingsStore::GetInt("fresh"), 1);
        SettingsStore::Close();
    }
}

TEST_F(Store, AFileWithTheSettingsTableOrNothingYetIsUsedInPlace) {
    struct Case {
        const char* name;
        const char* sql;
        int gameCount;
    } cases[] = {
        {"an empty file", nullptr, 0},
        {"the settings table beside a table of a later version",
         "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL);"
         "CREATE TABLE replays(id); INSERT INTO settings VALUES('GameCountKey', 'int', 12)",
         12},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A file of zero bytes is a valid new database to SQLite, so it must not be taken for
        // damage. The case without SQL stops here.
        WriteFile(File(), "");
        if (c.sql) {
            sqlite3* db = nullptr;
            sqlite3_open(File().c_str(), &db);
            ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        log.Clear();
        // True and no file set aside: extra tables do not matter as long as the settings table is
        // as expected.
        EXPECT_TRUE(SettingsStore::Open(dir));
        EXPECT_TRUE(AsideFiles(dir).empty());
        EXPECT_FALSE(log.Contains(LogLevel::Error, "settings store"));
        EXPECT_EQ(SettingsStore::GetInt("GameCountKey"), c.gameCount);
        // Reads 12 and writes 13, or 0 and 1 for the empty file, which shows that the file is also
        // written in place and not only read.
        SettingsStore::SetInt("GameCountKey", c.gameCount + 1);
        EXPECT_TRUE(SettingsStore::Save());
        Reopen();
        EXPECT_EQ(SettingsStore::GetInt("GameCountKey"), c.gameCount + 1);
        SettingsStore::Close();
    }
}

namespace {
// Lowers a resource limit's soft value while it lives.
class Limit {
  public:
    // Keeps both the soft and the hard value but lowers only the soft one, because an unprivileged
    // process may raise that again up to the hard limit.
    Limit(int resource, rlim_t soft) : _resource(resource) {
        getrlimit(resource, &_saved);
        rlimit lowered = _saved;
        lowered.rlim_cur = soft;
        setrlimit(resource, &lowered);
    }
    // The limit ends with the enclosing block, so code after the block runs under the old one.
    ~Limit() { setrlimit(_resource, &_saved); }

  private:
    int _resource;
    rlimit _saved;
};

// The lowest descriptor number free now: with the limit there, no file can be opened.
rlim_t NoDescriptorLeft() {
    // dup gives the lowest free number, and RLIMIT_NOFILE is one above the highest number allowed.
    // With 0 to 4 taken it returns 5, and a limit of 5 permits only those five.
    int fd = dup(0);
    close(fd);
    return rlim_t(fd);
}
} // namespace

// A healthy store that cannot be opened just now stays where it is and is used again at the next start.
TEST_F(Store, AStoreThatCannotBeOpenedForAPassingReasonIsLeftInPlace) {
    ASSERT_TRUE(SettingsStore::Open(dir));
    SettingsStore::SetInt("GameCountKey", 41);
    SettingsStore::SetInt("AllTimeHighScoreKey", 533);
    SettingsStore::Close();
    const std::string before = ReadFile(File());
    log.Clear();
    {
        // Applies to the whole process, so the block holds nothing but the Open that is meant to
        // fail.
        Limit limit(RLIMIT_NOFILE, NoDescriptorLeft());
        EXPECT_FALSE(SettingsStore::Open(dir));
    }
    // The store has fallen back to memory, so the calls that follow work without touching the
    // file.
    EXPECT_EQ(SettingsStore::Path(), SettingsStore::Memory);
    EXPECT_EQ(log.Count("settings store"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unable to open database file")) << log.Texts()[0];
    EXPECT_TRUE(AsideFiles(dir).empty());
    EXPECT_TRUE(ReadFile(File()) == before);
    // This 1 goes to the memory store; it must not replace the 41 in the file, which is checked
    // after Reopen.
    SettingsStore::SetInt("GameCountKey", 1); // the game plays on in memory
    EXPECT_TRUE(SettingsStore::Save());

    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("GameCountKey"), 41);
    EXPECT_EQ(SettingsStore::GetInt("AllTimeHighScoreKey"), 533);
}

// A full disk: what the store holds is read and played on in memory, with one error; nothing is lost.
TEST_F(Store, AStoreThatCanBeReadButNotWrittenIsPlayedOnInMemory) {
    const struct {
        const char* name;
        bool journalNotFoldedIn; // the last run crashed after its last save
    } cases[] = {{"after a clean exit", false}, {"after a crash", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        ASSERT_TRUE(SettingsStore::Open(dir));
        SettingsStore::SetInt("GameCountKey", 41);
        SettingsStore::SetString("nextBossKey", "Cannon");
        SettingsStore::Close();
        // Adds a row through another connection that leaves it in the journal on closing, as if
        // the process had ended before folding it in.
        if (c.journalNotFoldedIn) {
            sqlite3* db = nullptr;
            sqlite3_open(File().c_str(), &db);
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_exec(db, "INSERT INTO settings VALUES('AllTimeHighScoreKey', 'int', 982)", nullptr,
                         nullptr, nullptr);
            sqlite3_close(db);
            // Confirms the preparation: without a -wal file this case would be the same as the
            // clean one.
            ASSERT_TRUE(fs::exists(File().string() + "-wal"));
        }
        // Only the main file: in the second case the row with 982 is in the journal and not in
        // these bytes.
        const std::string before = ReadFile(File());
        log.Clear();
        {
            // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the
            // write fails with an error that the store can handle.
            auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
            // Writes beyond the database's present size now fail, in any file of this process.
            Limit full(RLIMIT_FSIZE, rlim_t(fs::file_size(File())));
            SettingsStore::Open(dir);
            EXPECT_EQ(SettingsStore::GetInt("GameCountKey"), 41);
            EXPECT_EQ(SettingsStore::GetString("nextBossKey"), "Cannon");
            // 982 can only come from the journal, so it must be read even though the store cannot
            // be written.
            EXPECT_EQ(SettingsStore::GetInt("AllTimeHighScoreKey"), c.journalNotFoldedIn ? 982 : 0);
            // Counts on from 42 to 44 in memory. None of it reaches the file, so the next start
            // reads 41 again.
            for (int game = 42; game < 45; ++game) {
                SettingsStore::SetInt("GameCountKey", game);
                SettingsStore::Save();
            }
            EXPECT_EQ(SettingsStore::GetInt("GameCountKey"), 44);
            // Closed while the limit still holds and the signal is still ignored, so a write on
            // closing can neither succeed nor end the process.
            SettingsStore::Close();
            std::signal(SIGXFSZ, savedHandler);
        }
        // One error covers the opening, the three saves and the close together.
        EXPECT_EQ(log.Count("settings store"), 1) << testing::PrintToString(log.Texts());
        EXPECT_TRUE(ReadFile(File()) == before);
        EXPECT_TRUE(AsideFiles(dir).empty());

        Reopen();
        EXPECT_EQ(SettingsStore::GetInt("GameCountKey"), 41);
        EXPECT_EQ(SettingsStore::GetString("nextBossKey"), "Cannon");
        EXPECT_EQ(SettingsStore::GetInt("AllTimeHighScoreKey"), c.journalNotFoldedIn ? 982 : 0);
        SettingsStore::Close();
    }
}

TEST_F(Store, AFailingSaveSaysWhyInSqlitesOwnWords) {
    ASSERT_TRUE(SettingsStore::Open(dir));
    SettingsStore::SetInt("GameCountKey", 1);
    SettingsStore::Save();
    // Another program swaps the table for one the game cannot update.
    sqlite3* other = nullptr;
    // Opened while the store is open too, so the table changes under a store that believes it
    // knows it.
    sqlite3_open(File().c_str(), &other);
    // The new table has the same columns but no primary key. SQLite refuses an ON CONFLICT clause
    // on key when no unique constraint matches it.
    ASSERT_EQ(sqlite3_exec(other,
                           "DROP TABLE settings;"
                           "CREATE TABLE settings(key TEXT NOT NULL, type TEXT NOT NULL, value NOT NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    log.Clear();
    // Each Save reports its failure to the caller, but only the first of the three is logged.
    for (int game = 2; game <= 4; ++game) {
        SettingsStore::SetInt("GameCountKey", game);
        EXPECT_FALSE(SettingsStore::Save());
    }
    ASSERT_EQ(log.Count("could not save"), 1) << testing::PrintToString(log.Texts());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ON CONFLICT clause does not match")) << log.Texts()[0];
    // "not an error" is SQLite's text for success. It would show up if the message were fetched
    // after a later successful call had replaced the real one.
    EXPECT_FALSE(log.Contains("not an error"));
}

// The disk fills up during play: one error, not one per flush, and what was written meanwhile is saved
// once there is room again.
TEST_F(Store, SavesFailingInARowSayItOnceAndKeepTheirWrites) {
    ASSERT_TRUE(SettingsStore::Open(dir));
    SettingsStore::SetInt("GameCountKey", 1);
    ASSERT_TRUE(SettingsStore::Save());
    log.Clear();
    {
        auto savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        // With a limit of 0 no regular file can be written to at all, the journal included.
        Limit full(RLIMIT_FSIZE, 0);
        for (int game = 2; game <= 4; ++game) {
            SettingsStore::SetInt("GameCountKey", game);
            EXPECT_FALSE(SettingsStore::Save());
        }
        std::signal(SIGXFSZ, savedHandler);
    }
    EXPECT_EQ(log.Count("could not save"), 1) << testing::PrintToString(log.Texts());
    // Nothing was set since the last failure, so this Save has to write what the failed ones kept
    // pending; the newest value, 4, must win.
    EXPECT_TRUE(SettingsStore::Save());
    Reopen();
    EXPECT_EQ(SettingsStore::GetInt("GameCountKey"), 4);
}

TEST_F(Store, ASecondDamagedFileNeverReplacesTheFirst) {
    fs::create_directories(dir);
    WriteFile(File(), "first damaged file, not a database at all........................");
    EXPECT_FALSE(SettingsStore::Open(dir));
    // The fresh store that replaced the first file is open by now and has to be closed before its
    // file is overwritten.
    SettingsStore::Close();
    WriteFile(File(), "second damaged file, also not a database...........................");
    EXPECT_FALSE(SettingsStore::Open(dir)); // the same second: same time stamp
    auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(ReadFile(aside[0]).rfind("first", 0), 0u);
    // The clock is fixed, so both files want the same name; the second gets "-2" rather than
    // replacing the first.
    EXPECT_EQ(aside[1].filename().string(), "settings.sqlite3.damaged-20240305-140709-2");
    EXPECT_EQ(ReadFile(aside[1]).rfind("second", 0), 0u);
}

TEST_F(Store, AnUnusableDirectoryLeavesAStoreInMemory) {
    fs::create_directories(dir);
    // A regular file given where a directory is needed: neither the directory nor a database
    // inside it can be made.
    std::string notADir = dir + "/plain-file";
    WriteFile(notADir, "x");
    EXPECT_FALSE(SettingsStore::Open(notADir));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory only"));
    EXPECT_EQ(ReadFile(notADir), "x");
    SettingsStore::SetInt("k", 3);
    // Saving succeeds in memory, so the game need not treat this store differently.
    EXPECT_TRUE(SettingsStore::Save());
    EXPECT_EQ(SettingsStore::GetInt("k"), 3);
}

TEST_F(Store, OpenCreatesMissingDirectories) {
    // Three levels are missing, so creating only the last one would not be enough.
    std::string nested = dir + "/a/b/c";
    ASSERT_TRUE(SettingsStore::Open(nested));
    SettingsStore::SetInt("k", 1);
    SettingsStore::Save();
    EXPECT_TRUE(fs::exists(fs::path(nested) / "settings.sqlite3"));
}

TEST_F(Store, DumpListsEntriesSortedByKeyOneLineEach) {
    SettingsStore::Open(SettingsStore::Memory);
    SettingsStore::SetString("b", "two\twords\nand\\more");
    SettingsStore::SetInt("a", -3);
    SettingsStore::SetFloat("C", 0.1f);
    SettingsStore::SetInt("a2", 5);
    // Keys sort by byte, so "C" (67) comes before "a" (97), and "a" before the longer "a2". Tabs,
    // line breaks and backslashes in a value are escaped, which keeps each entry on one line of
    // three fields. 0.1f is printed as 0.1, without the digits of its rounding error.
    EXPECT_EQ(SettingsStore::Dump(), "C\tfloat\t0.1\n"
                                     "a\tint\t-3\n"
                                     "a2\tint\t5\n"
                                     "b\tstring\ttwo\\twords\\nand\\\\more\n");
    auto entries = SettingsStore::Entries();
    ASSERT_EQ(entries.size(), 4u);
    // Entries gives the text as it was stored; the escaping belongs to Dump alone. Index 3 is "b",
    // the last in the same order.
    EXPECT_EQ(entries[3].stringValue, "two\twords\nand\\more");
}

TEST(DataDirTest, FollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied at once, because the setenv calls below may invalidate the pointers getenv returned.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    setenv("XDG_DATA_HOME", "/srv/data", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(DataDir::Default(), "/srv/data/smashwall");
    // A relative XDG_DATA_HOME counts as not set, so the result falls back to HOME, just as with
    // the variable removed.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(DataDir::Default(), "/home/player/.local/share/smashwall");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataDir::Default(), "/home/player/.local/share/smashwall");

    // Needs no else: if the variable was not set before, the unsetenv above has already restored
    // that.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}
