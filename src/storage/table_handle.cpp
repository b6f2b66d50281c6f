/*
 * Keeps a whole SQLite table in memory as rows with their rowids and lets a caller browse, edit,
 * insert and delete them one current row at a time, writing each change straight to the file. open
 * reads every row; edit or setFieldText start an edit with a snapshot of the row in beforeEdit_;
 * post writes only the changed fields and rereads the row; cancel and revertField undo from the
 * snapshot. Updates and deletes match the row only while every column still holds what was read,
 * so a change made elsewhere is refused and the row reread. Listeners learn of each step through
 * notify, and every change drops the cached index.
 */
#include "storage/table_handle.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "base/text.h"
#include "storage/connection.h"
#include "storage/statement.h"

#include <algorithm>
#include <sqlite3.h>

namespace pelorix {

namespace {

// SQLite's rule for a column's affinity: whatever is not text or blob holds numbers, so a text
// typed into it must be converted here, in the user's locale, not left to SQLite's own parser.
bool holdsNumbers(std::string declared) {
    // Taken by value, so the uppercasing touches only this copy. Examples: BIGINT holds numbers
    // through INT, VARCHAR(20) does not through CHAR, an empty type does not, DECIMAL(10,2) does.
    std::ranges::transform(declared, declared.begin(), asciiUpper);
    const auto has = [&](std::string_view part) {
        return declared.find(part) != std::string::npos;
    };
    // INT is tested first, so a type naming both, as CHARINT, counts as numeric.
    if (has("INT")) return true;
    if (has("CHAR") || has("CLOB") || has("TEXT")) return false;
    if (declared.empty() || has("BLOB")) return false;
    return true; // REAL, FLOA, DOUB and NUMERIC affinity
}

// Returned by reference from currentValue when there are no rows, so it needs static storage.
const FieldValue kNull{};

constexpr const char* kRowChanged = SAY_NOOP(
    "Database",
    "Строку не удалось сохранить: другая программа изменила или удалила её после того, как она "
    "была прочитана. Ничего не изменено.");

} // namespace

TableHandle::TableHandle(Connection& connection, std::string name, std::string table,
                         char decimalSeparator)
    : connection_(connection), name_(std::move(name)), table_(std::move(table)),
      separator_(decimalSeparator) {}

void TableHandle::requireOpen() const {
    // A reason left by closeUnavailable is shown in place of the generic closed message.
    if (state_ == State::Closed && !unavailable_.empty()) throw AppError(unavailable_);
    if (state_ == State::Closed)
        throw AppError(name_ + ": Cannot perform this operation on a closed dataset");
}

std::optional<std::size_t> TableHandle::findField(std::string_view field) const {
    // Names are compared ignoring ASCII case, and the first match wins.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (equalsIgnoringAsciiCase(columns_[i].name, field)) return i;
    return std::nullopt;
}

std::size_t TableHandle::fieldIndex(std::string_view field) const {
    // A closed handle has no columns, so without a reason it reports the field as not found.
    if (state_ == State::Closed && !unavailable_.empty()) throw AppError(unavailable_);
    if (const auto index = findField(field)) return *index;
    throw AppError(name_ + ": Field '" + std::string(field) + "' not found");
}

const FieldValue& TableHandle::currentValue(std::size_t column) const {
    // With no rows any field reads as Null.
    return rows_.empty() ? kNull : rows_[current_].values[column];
}

std::string TableHandle::textOf(const FieldValue& value) const {
    switch (value.kind) {
    case FieldValue::Kind::Null:
        // A Null has no text: callers that want an empty string test isNull first, as cellText
        // does.
        throw AppError("Could not convert variant of type (Null) into type (OleStr)");
    case FieldValue::Kind::Integer:
        return formatNumber(static_cast<Real>(value.integer), separator_);
    case FieldValue::Kind::Float:
        return formatNumber(static_cast<Real>(value.real), separator_);
    case FieldValue::Kind::Text:
    case FieldValue::Kind::Blob:
        break;
    }
    return value.text;
}

void TableHandle::open() {
    // Already open: the rows are not reread.
    if (state_ != State::Closed) return;
    if (!unavailable_.empty()) throw AppError(unavailable_);
    connection_.open();
    // Column 0 is the rowid, so the table's own columns start at 1.
    Statement select(connection_.db(),
                     "SELECT rowid, * FROM " + quoteIdentifier(table_) + " ORDER BY rowid",
                     connection_.file());
    std::vector<Column> columns;
    for (int i = 1; i < select.columnCount(); ++i)
        columns.push_back({select.columnName(i), holdsNumbers(select.declaredType(i))});
    std::vector<Row> rows;
    while (select.step()) {
        Row row{select.integer(0), true, {}};
        for (int i = 1; i < select.columnCount(); ++i)
            row.values.push_back(select.value(i));
        rows.push_back(std::move(row));
    }
    // Members are replaced only after every row was read, so a failing step leaves the handle
    // closed and untouched.
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    current_ = 0;
    eof_ = rows_.empty();
    modified_ = false;
    state_ = State::Browsing;
    dropIndex();
    notify(TableChange::StateChanged);
}

void TableHandle::close() {
    state_ = State::Closed;
    columns_.clear();
    rows_.clear();
    current_ = 0;
    eof_ = true;
    modified_ = false;
    beforeEdit_.reset();
    dropIndex();
    notify(TableChange::StateChanged);
}

void TableHandle::closeUnavailable(std::string reason) {
    close();
    // Set after close, which leaves it in place, so open and every requireOpen refuse with this
    // reason from then on.
    unavailable_ = std::move(reason);
}

void TableHandle::dropIndex() {
    indexedColumn_.reset();
    firstRowOf_.clear();
}

void TableHandle::edit() {
    requireOpen();
    if (state_ != State::Browsing) return;
    // An edit of an empty table becomes the insert of its first row.
    if (rows_.empty()) {
        insert();
        return;
    }
    // The snapshot serves cancel, revertField and the WHERE that matches the row as it was read.
    beforeEdit_ = rows_[current_];
    changed_.assign(columns_.size(), false);
    modified_ = false;
    state_ = State::Editing;
    notify(TableChange::StateChanged);
}

void TableHandle::insert() {
    requireOpen();
    // A pending edit is posted or cancelled first.
    checkBrowseMode();
    const std::size_t at = rows_.empty() ? 0 : current_;
    // The new row goes before the current one: with 3 rows and current 1, it becomes row 1 and the
    // old row 1 becomes row 2. Its rowid stays 0 until the insert is written.
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at),
                 Row{0, false, std::vector<FieldValue>(columns_.size())});
    current_ = at;
    eof_ = false;
    dropIndex();
    changed_.assign(columns_.size(), false);
    modified_ = false;
    state_ = State::Inserting;
    notify(TableChange::RowsInserted);
}

void TableHandle::post() {
    requireOpen();
    if (state_ == State::Browsing)
        throw AppError(fill(say("Database", "%1: таблица не в режиме правки"), {name_}));
    // The check may throw to keep the row from being written.
    if (postCheck_) postCheck_();
    writeCurrentRow();
}

void TableHandle::writeCurrentRow() {
    Row& row = rows_[current_];
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (changed_[i]) changed.push_back(i);

    // An edit that changed no field writes nothing but still returns to browsing and rereads the
    // row. If step throws, the edit state and its values stay pending.
    if (state_ == State::Inserting || !changed.empty()) {
        sqlite3* db = connection_.forChange();
        Statement write(db, writeSql(changed), connection_.failure());
        int index = 1;
        for (const std::size_t i : changed)
            write.bind(index++, row.values[i]);
        // Changed values take parameters 1 to n, then the rowid and every value read: with 2 of 5
        // columns changed, 1–2 are the new values, 3 the rowid, 4–8 the old values.
        if (state_ == State::Editing) bindRowAsRead(write, index, *beforeEdit_);
        write.step();
        connection_.changed();
        if (state_ == State::Inserting) {
            row.rowid = sqlite3_last_insert_rowid(db);
            row.stored = true;
        } else if (sqlite3_changes(db) == 0) {
            refuseRowChangedElsewhere(row);
        }
    }
    state_ = State::Browsing;
    modified_ = false;
    beforeEdit_.reset();
    // Picks up the file's defaults for an inserted row and its own conversions of the values
    // written.
    reloadRow(row);
    dropIndex();
    notify(TableChange::StateChanged);
}

// The INSERT of a new row, or the UPDATE of the changed fields of a row as it was read.
std::string TableHandle::writeSql(const std::vector<std::size_t>& changed) const {
    const std::string table = quoteIdentifier(table_);
    // An insert with no field set lets every column take its default.
    if (state_ == State::Inserting && changed.empty())
        return "INSERT INTO " + table + " DEFAULT VALUES";
    if (state_ == State::Inserting) {
        std::string names, marks;
        for (const std::size_t i : changed) {
            names += (names.empty() ? "" : ", ") + quoteIdentifier(columns_[i].name);
            marks += marks.empty() ? "?" : ", ?";
        }
        return "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
    }
    std::string sets;
    for (const std::size_t i : changed)
        sets += (sets.empty() ? "" : ", ") + quoteIdentifier(columns_[i].name) + " = ?";
    return "UPDATE " + table + " SET " + sets + unchangedSinceRead();
}

// Another handle or program changed the row since it was read. The row now shows what the file
// holds and nothing is pending, so that no later move overwrites it unseen; the bound fields
// keep the user's values for him to save again or drop. A row deleted elsewhere leaves this
// copy too.
void TableHandle::refuseRowChangedElsewhere(Row& row) {
    // Putting back the snapshot keeps the rowid used for the reread and drops the pending values
    // from the row.
    row = std::move(*beforeEdit_);
    const bool gone = !reloadRow(row);
    state_ = State::Browsing;
    modified_ = false;
    beforeEdit_.reset();
    if (gone) dropCurrentRow();
    dropIndex();
    notify(gone ? TableChange::RowsDeleted : TableChange::RowReread);
    throw AppError(say("Database", kRowChanged));
}

// The condition that finds the row only while it still holds what this handle read: another
// handle's change or deletion since then must not be overwritten unseen.
std::string TableHandle::unchangedSinceRead() const {
    std::string where = " WHERE rowid = ?";
    // IS rather than = so a Null read matches a Null still stored. With columns a and b: WHERE
    // rowid = ? AND "a" IS ? AND "b" IS ?, the rowid and every column, as bindRowAsRead binds
    // them.
    for (const Column& column : columns_)
        where += " AND " + quoteIdentifier(column.name) + " IS ?";
    return where;
}

void TableHandle::bindRowAsRead(Statement& statement, int first, const Row& row) const {
    statement.bind(first++, row.rowid);
    for (const FieldValue& value : row.values)
        statement.bind(first++, value);
}

// What the file now holds for the row (its defaults, its own conversions); false when the row
// is gone. A failure here keeps the values as they are.
bool TableHandle::reloadRow(Row& row) {
    try {
        // SELECT * leaves out the rowid, so result column i is the handle's column i.
        Statement select(connection_.db(),
                         "SELECT * FROM " + quoteIdentifier(table_) + " WHERE rowid = ?",
                         connection_.file());
        select.bind(1, row.rowid);
        if (!select.step()) return false;
        // A column count that no longer matches keeps the values as read.
        if (select.columnCount() != static_cast<int>(columns_.size())) return true;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            row.values[i] = select.value(static_cast<int>(i));
    } catch (const AppError&) {
    }
    return true;
}

void TableHandle::cancel() {
    requireOpen();
    const bool dropsNewRow = state_ == State::Inserting;
    // Values were changed, so the index no longer fits them.
    if (modified_) dropIndex();
    if (state_ == State::Editing) {
        rows_[current_] = std::move(*beforeEdit_);
    } else if (dropsNewRow) {
        // The unsaved new row never reached the file and just leaves the list.
        dropCurrentRow();
    }
    state_ = State::Browsing;
    modified_ = false;
    beforeEdit_.reset();
    notify(dropsNewRow ? TableChange::RowsDeleted : TableChange::StateChanged);
}

// The row after the dropped one becomes current, or the new last row.
void TableHandle::dropCurrentRow() {
    dropIndex();
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(current_));
    // With 3 rows, dropping row 2 leaves row 1 current; dropping the only row leaves current 0 and
    // eof set.
    if (current_ >= rows_.size()) current_ = rows_.empty() ? 0 : rows_.size() - 1;
    eof_ = rows_.empty();
}

void TableHandle::checkBrowseMode() {
    requireOpen();
    if (state_ == State::Browsing) return;
    // Pending changes are written, and post may throw; an edit that changed nothing is cancelled.
    if (modified_)
        post();
    else
        cancel();
}

void TableHandle::remove() {
    requireOpen();
    if (state_ == State::Inserting) {
        // A row being inserted is not in the file, so removing it only drops it from the list.
        cancel();
        return;
    }
    if (rows_.empty()) return;
    Statement erase(connection_.forChange(),
                    "DELETE FROM " + quoteIdentifier(table_) + unchangedSinceRead(),
                    connection_.failure());
    // While editing, the row as read, not the user's pending values, must match the file.
    Row& row = state_ == State::Editing ? *beforeEdit_ : rows_[current_];
    bindRowAsRead(erase, 1, row);
    erase.step();
    connection_.changed();
    if (sqlite3_changes(connection_.db()) == 0) {
        // A row changed elsewhere is shown as it now is, for the user to decide again; a row
        // already deleted elsewhere leaves this copy too.
        if (state_ == State::Editing) cancel();
        const bool gone = !reloadRow(rows_[current_]);
        if (gone) dropCurrentRow();
        notify(gone ? TableChange::RowsDeleted : TableChange::StateChanged);
        throw AppError(say("Database", kRowChanged));
    }
    dropCurrentRow();
    state_ = State::Browsing;
    modified_ = false;
    beforeEdit_.reset();
    notify(TableChange::RowsDeleted);
}

std::vector<std::string> TableHandle::columnNames() const {
    std::vector<std::string> names;
    for (const Column& column : columns_)
        names.push_back(column.name);
    return names;
}

std::string TableHandle::cellText(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= static_cast<int>(columns_.size()))
        return {};
    const FieldValue& cell =
        rows_[static_cast<std::size_t>(row)].values[static_cast<std::size_t>(column)];
    // A Null cell gives an empty string here instead of textOf's throw.
    return cell.isNull() ? std::string() : textOf(cell);
}

std::string TableHandle::cellText(int row, std::string_view field) const {
    const auto column = findField(field);
    // An unknown field gives an empty string instead of throwing.
    return column ? cellText(row, static_cast<int>(*column)) : std::string();
}

std::string TableHandle::fieldText(std::string_view field) const {
    // Throws for a Null value, also when there are no rows.
    return textOf(currentValue(fieldIndex(field)));
}

bool TableHandle::isNull(std::string_view field) const {
    return currentValue(fieldIndex(field)).isNull();
}

void TableHandle::setFieldText(std::string_view field, std::string_view text) {
    requireOpen();
    const std::size_t column = fieldIndex(field);
    FieldValue value;
    // Columns that hold numbers get the text parsed with the handle's decimal separator; others
    // keep it as given.
    if (!columns_[column].numeric)
        value = FieldValue::ofText(std::string(text));
    else if (!text.empty())
        value = FieldValue::ofReal(parseDouble(text, separator_));
    // An emptied number field holds no value, as a cleared bound control leaves it.
    if (state_ == State::Browsing) edit();
    rows_[current_].values[column] = std::move(value);
    dropIndex();
    changed_[column] = true;
    modified_ = true;
    notify(TableChange::ValueChanged);
}

bool TableHandle::fieldModified(std::string_view field) const {
    if (!editPending()) return false;
    // changed_ only means anything during an edit, so outside one no field counts as modified.
    return changed_[fieldIndex(field)];
}

void TableHandle::revertField(std::string_view field) {
    requireOpen();
    const std::size_t column = fieldIndex(field);
    if (!editPending() || !changed_[column]) return;
    rows_[current_].values[column] =
        state_ == State::Editing ? beforeEdit_->values[column] : FieldValue{};
    dropIndex();
    changed_[column] = false;
    // Once no field is left changed the edit counts as unmodified, so checkBrowseMode cancels it
    // rather than posting.
    modified_ = std::ranges::find(changed_, true) != changed_.end();
    notify(TableChange::ValueChanged);
}

} // namespace pelorix
