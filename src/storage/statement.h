#pragma once

#include "storage/field_value.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace pelorix {

// Another program holding a write lock on the reference database gets this long to finish
// before a save gives up and says the file is busy; once it was found locked, later saves in the
// run do not wait at all until one gets through (DatabaseWatch).
inline constexpr std::chrono::milliseconds kBusyTimeout{3000};
// The journal is written from its window and read whenever the window shows: the window must
// not freeze for longer than this waiting for another program's lock. Another copy of Pelorix
// holds it for one synced commit, well within it.
inline constexpr std::chrono::milliseconds kJournalBusyTimeout{100};

// How a failed SQLite call reaches the user: it throws the AppError worded for its database.
using DatabaseFailure = std::function<void(sqlite3* db, int resultCode)>;

// One column of the current row, looked at in place: SQLite is asked for the column once, and
// its type and value are then read without the statement's checks each time. What a read of a
// hundred thousand rows of some thirty columns wants. Valid until the next step.
class ColumnValue {
public:
    explicit ColumnValue(sqlite3_value* value) : value_(value) {}
    bool isNull() const;
    // An integer or a real, not a text, a blob or Null.
    bool isNumber() const;
    double real() const;
    std::string_view text() const;
    // A blob's bytes as they are, without the terminating zero a text would be given.
    std::string_view blob() const;

private:
    sqlite3_value* value_;
};

// A prepared statement that finalizes itself; every failure becomes an AppError, by default that
// of throwDatabaseError. Values only ever reach SQL through bound parameters.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql, std::filesystem::path file);
    // A statement whose failures are worded by `failure` (which must throw).
    Statement(sqlite3* db, std::string_view sql, DatabaseFailure failure);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const FieldValue& value); // 1-based, as SQLite counts
    void bind(int index, std::int64_t value);
    void bindText(int index, std::string_view text);
    void bindReal(int index, std::optional<double> value); // none binds Null
    // True while it yields a row, false when done.
    bool step();
    int columnCount() const;
    std::string columnName(int column) const;
    std::string declaredType(int column) const; // empty for an expression
    FieldValue value(int column) const;
    std::int64_t integer(int column) const;
    // The column's value read in place, without a FieldValue: what a read of many rows wants.
    bool isNull(int column) const;
    // Whether the column holds a number (an integer or a real), not a text, a blob or Null.
    bool holdsNumber(int column) const;
    double real(int column) const;
    std::string_view text(int column) const; // valid until the next step
    // Read without the connection's mutex: for a connection opened without one and kept to one
    // thread, as our own files are (openOwnDatabase), nothing is lost.
    ColumnValue column(int column) const;

    // Makes the statement ready to run again with new values.
    void reset();

private:
    [[noreturn]] void fail(int resultCode) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    DatabaseFailure failure_;
};

// Runs SQL that binds no value (a schema's statements, a transaction's bounds).
void executeSql(sqlite3* db, const std::string& sql, const DatabaseFailure& failure);

// An identifier quoted for SQL: "name", inner quotes doubled.
std::string quoteIdentifier(std::string_view name);

} // namespace pelorix
