#pragma once
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// A prepared SQLite statement that finalizes itself. It keeps its own error text, which the next
// statement prepared on the connection would otherwise overwrite. Values are bound, never spliced in.
class SqliteStatement {
  public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Ok() const;
    int PrepareCode() const { return _rc; }
    const std::string& Error() const { return _error; }
    sqlite3_stmt* operator*() const { return _stmt; }

    void Bind(int index, const std::string& text);
    void Bind(int index, int64_t value);
    int Step();
    std::string Text(int column) const;
    int64_t Int(int column) const;

    // SQLite's text for `rc`, with the connection's own message while it still reports that failure.
    static std::string ErrorText(sqlite3* db, int rc);

  private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc;
    std::string _error;
};
