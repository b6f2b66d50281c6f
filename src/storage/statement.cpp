/*
 * Wraps SQLite prepared statements so that every failing call ends in the DatabaseFailure given at
 * construction, which is expected to throw; if it returns, the process is terminated. A Statement
 * is prepared in its constructor, bound with 1-based parameters, stepped row by row, read by
 * column, optionally reset for reuse, and finalized in its destructor. Column readers either copy
 * into a FieldValue or return views and ColumnValue handles that point into SQLite's memory for
 * the current row only. executeSql and quoteIdentifier serve SQL that binds nothing and names
 * built from table or column names.
 */
#include "storage/statement.h"

#include "storage/database_error.h"

#include <exception>
#include <sqlite3.h>

namespace pelorix {

// The path is moved into the lambda, so each later failure names the database file even after the
// caller's path is gone.
Statement::Statement(sqlite3* db, const std::string& sql, std::filesystem::path file)
    : Statement(db, std::string_view(sql),
                [file = std::move(file)](sqlite3* d, int rc) { throwDatabaseError(d, rc, file); }) {
}

Statement::Statement(sqlite3* db, std::string_view sql, DatabaseFailure failure)
    : db_(db), failure_(std::move(failure)) {
    // The byte length is passed explicitly, so sql needs no terminating zero; with a null tail
    // pointer only the first statement in sql is prepared and any text after it is ignored.
    const int rc =
        sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    // A throw here leaves the object unconstructed, so the destructor does not run for it.
    if (rc != SQLITE_OK) fail(rc);
}

Statement::~Statement() {
    // Finalize's result only repeats the last step's error, which step has already reported, so it
    // is ignored.
    sqlite3_finalize(stmt_);
}

void Statement::fail(int resultCode) const {
    failure_(db_, resultCode);
    std::terminate(); // a failure that does not throw would let the caller go on regardless
}

void Statement::bind(int index, const FieldValue& value) {
    int rc = SQLITE_OK;
    switch (value.kind) {
    case FieldValue::Kind::Null:
        rc = sqlite3_bind_null(stmt_, index);
        break;
    case FieldValue::Kind::Integer:
        rc = sqlite3_bind_int64(stmt_, index, value.integer);
        break;
    case FieldValue::Kind::Float:
        rc = sqlite3_bind_double(stmt_, index, value.real);
        break;
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the FieldValue may change or be
    // destroyed before the statement is stepped.
    case FieldValue::Kind::Text:
        rc = sqlite3_bind_text64(stmt_, index, value.text.data(), value.text.size(),
                                 SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    // A blob lives in the same text member as a text; only the kind decides the bind call and
    // whether SQLite treats the bytes as UTF-8.
    case FieldValue::Kind::Blob:
        rc = sqlite3_bind_blob64(stmt_, index, value.text.data(), value.text.size(),
                                 SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK) fail(rc);
}

void Statement::bind(int index, std::int64_t value) {
    if (const int rc = sqlite3_bind_int64(stmt_, index, value); rc != SQLITE_OK) fail(rc);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Busy, constraint and every other result reach fail, which never returns, so no value is
    // needed after it.
    fail(rc);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

std::string Statement::columnName(int column) const {
    const char* name = sqlite3_column_name(stmt_, column);
    return name ? name : "";
}

std::string Statement::declaredType(int column) const {
    const char* type = sqlite3_column_decltype(stmt_, column);
    return type ? type : "";
}

// A Null column, or any type not listed, returns the FieldValue as default-constructed.
FieldValue Statement::value(int column) const {
    FieldValue v;
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        v.kind = FieldValue::Kind::Integer;
        v.integer = sqlite3_column_int64(stmt_, column);
        break;
    case SQLITE_FLOAT:
        v.kind = FieldValue::Kind::Float;
        v.real = sqlite3_column_double(stmt_, column);
        break;
    case SQLITE_TEXT: {
        v.kind = FieldValue::Kind::Text;
        // The text pointer is fetched before the byte count, so the count matches the converted
        // text; using the count rather than the terminating zero keeps embedded zero bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        v.text.assign(text ? text : "",
                      static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
        break;
    }
    case SQLITE_BLOB: {
        v.kind = FieldValue::Kind::Blob;
        // An empty blob comes back as a null pointer and becomes an empty string of length 0.
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        v.text.assign(blob ? blob : "",
                      static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
        break;
    }
    default:
        break;
    }
    return v;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

void Statement::bindText(int index, std::string_view text) {
    const int rc =
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) fail(rc);
}

void Statement::bindReal(int index, std::optional<double> value) {
    const int rc =
        value ? sqlite3_bind_double(stmt_, index, *value) : sqlite3_bind_null(stmt_, index);
    if (rc != SQLITE_OK) fail(rc);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool Statement::holdsNumber(int column) const {
    const int type = sqlite3_column_type(stmt_, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

double Statement::real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string_view Statement::text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // A Null column gives an empty view rather than a null pointer.
    if (!p) return {};
    return {p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
}

ColumnValue Statement::column(int column) const {
    return ColumnValue(sqlite3_column_value(stmt_, column));
}

bool ColumnValue::isNull() const {
    return sqlite3_value_type(value_) == SQLITE_NULL;
}

bool ColumnValue::isNumber() const {
    const int type = sqlite3_value_type(value_);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

double ColumnValue::real() const {
    return sqlite3_value_double(value_);
}

std::string_view ColumnValue::text() const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(value_));
    if (!p) return {};
    return {p, static_cast<std::size_t>(sqlite3_value_bytes(value_))};
}

std::string_view ColumnValue::blob() const {
    const auto* p = static_cast<const char*>(sqlite3_value_blob(value_));
    if (!p) return {};
    return {p, static_cast<std::size_t>(sqlite3_value_bytes(value_))};
}

void Statement::reset() {
    // Reset's result only repeats the last step's error and is ignored; clearing the bindings
    // turns every parameter back to Null, so a value bound for one run never carries into a run
    // that does not bind it again.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

void executeSql(sqlite3* db, const std::string& sql, const DatabaseFailure& failure) {
    // sqlite3_exec runs each statement in sql in turn and stops at the first that fails; those
    // before it stay run.
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        failure(db, rc);
        std::terminate();
    }
}

// Example: a"b becomes "a""b", so a quote in the name cannot end the identifier early.
std::string quoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

} // namespace pelorix
