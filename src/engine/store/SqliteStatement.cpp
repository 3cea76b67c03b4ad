/*
 * Compiles one SQL string on construction and keeps the result code, then passes binding, stepping
 * and column reads straight to SQLite until the destructor finalizes the statement.
 */
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr);
    if (_rc != SQLITE_OK) _error = ErrorText(db, _rc);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_stmt); }

bool SqliteStatement::Ok() const { return _rc == SQLITE_OK; }

void SqliteStatement::Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go away before
    // Step.
    sqlite3_bind_text(_stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::Bind(int index, int64_t value) { sqlite3_bind_int64(_stmt, index, value); }

int SqliteStatement::Step() { return sqlite3_step(_stmt); }

std::string SqliteStatement::Text(int column) const {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    // The length is asked for after the text, because fetching the text may convert the value. SQL
    // NULL comes back as an empty string.
    return p ? std::string(p, size_t(sqlite3_column_bytes(_stmt, column))) : std::string();
}

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(_stmt, column); }

std::string SqliteStatement::ErrorText(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db && sqlite3_errcode(db) != SQLITE_OK && sqlite3_errmsg(db) && text != sqlite3_errmsg(db))
        text += std::string(": ") + sqlite3_errmsg(db);
    return text;
}
