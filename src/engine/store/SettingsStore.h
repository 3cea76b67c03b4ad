#pragma once
#include <string>
#include <string_view>
#include <vector>

// The persistent key/value store of ints, floats and strings: DATA_DIR/settings.sqlite3.
//
// Reads come from memory (everything is loaded at Open); writes change memory and are committed by
// Save(), in one transaction (WAL journal, synchronous=NORMAL), so what was saved survives a killed
// process; a thread of the store's own puts each commit on the disk right after, so no frame waits for
// the disk and a power cut loses at most the last moment's saves, never the store.
// A missing key, or a key stored with another type, reads as the default.
//
// Opening never loses the player's data:
// - a file SQLite finds corrupt or not a database, and a sound database that is not ours (no settings
//   table but other tables, or a settings table of another shape), is moved aside under a time-stamped
//   name and a fresh store is used; such a file is never written to;
// - any other failure (no descriptor left, a full disk, a read-only file, ...) leaves the file where it
//   is: what it holds is read if it can be and play goes on in memory, with one error logged.
//
// There is one store for the whole program. Until Open is called it is an empty store in memory.
class SettingsStore {
  public:
    static constexpr const char* FileName = "settings.sqlite3";
    static constexpr const char* Memory = ":memory:";

    enum class Type { Int, Float, String };

    struct Entry {
        std::string key;
        Type type;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
        std::string ValueText() const; // decimal int, shortest round-trip float, or the string as it is
    };

    // Opens DIR/settings.sqlite3 (DIR created if missing), or an empty store in memory for ":memory:".
    // Whatever is open is closed first (pending writes saved). Returns false when the file was damaged
    // or could not be used; the store is then usable all the same (fresh file, or memory).
    static bool Open(const std::string& dir);
    // Saves pending writes and closes; the store is then empty and in memory again.
    static void Close();
    static bool IsOpen();      // a file or ":memory:" was opened
    static std::string Path(); // the database file, or ":memory:", or "" when not opened

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits every write since the last Save. Returns false when it could not, with an error logged unless
    // the last Save failed for the same reason; the writes stay pending and the next Save tries again.
    static bool Save();
    // Waits until every Save so far is on the disk (the store's thread does this anyway, at once).
    static void WaitForDisk();

    // Every entry, sorted by key.
    static std::vector<Entry> Entries();
    // One "key<TAB>type<TAB>value" line per entry, sorted by key. Backslash, tab, newline and carriage
    // return in keys and values are written as \\, \t, \n, \r so that each entry stays one line.
    static std::string Dump();

    static const char* TypeName(Type type); // "int", "float", "string"
};
