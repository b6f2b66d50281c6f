/*
 * Moves the current row over the handle's in-memory copy of the table and answers grids about
 * position. Each move first calls checkBrowseMode, so a changed pending row is saved before
 * current_ and eof_ change. Listeners then hear RowMoved. locate keeps an index of one column,
 * mapping each text to its first row; the index is built on the first search and rebuilt when
 * another column is searched.
 */
#include "storage/table_handle.h"

#include "base/app_error.h"
#include "base/say.h"

#include <string>

// Moving the current row: each move first ends a pending edit (saving a changed row).

namespace pelorix {

void TableHandle::first() {
    checkBrowseMode();
    current_ = 0;
    // On an empty table current_ stays 0 without naming a row; eof_ being true is what marks that.
    eof_ = rows_.empty();
    notify(TableChange::RowMoved);
}

void TableHandle::next() {
    checkBrowseMode();
    if (current_ + 1 < rows_.size()) {
        ++current_;
        eof_ = false;
    } else {
        // On the last row current_ stays put, so on a three-row table next() from index 2 keeps
        // index 2 and only sets end-of-table.
        eof_ = true;
    }
    notify(TableChange::RowMoved);
}

std::vector<std::string> TableHandle::walkField(std::string_view field) {
    checkBrowseMode();
    const std::size_t column = fieldIndex(field);
    std::vector<std::string> values;
    values.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const FieldValue& cell = rows_[i].values[column];
        if (cell.isNull()) {
            // The walk stops on the row it cannot read, as next() would have left it.
            current_ = i;
            eof_ = false;
            notify(TableChange::RowMoved);
        }
        values.push_back(textOf(cell));
    }
    // Every row read: the last row is current at end-of-table, as a walk with next() would leave
    // it.
    if (!rows_.empty()) current_ = rows_.size() - 1;
    eof_ = true;
    notify(TableChange::RowMoved);
    return values;
}

bool TableHandle::eof() const {
    return state_ == State::Closed || eof_;
}

bool TableHandle::locate(std::string_view field, std::string_view value) {
    requireOpen();
    const std::size_t column = fieldIndex(field);
    // The field is checked before the pending edit is saved, so an unknown field fails without
    // saving anything.
    checkBrowseMode();
    if (indexedColumn_ != column) {
        dropIndex();
        // emplace keeps the first entry for a text, so duplicates find the earliest row; Null
        // cells are never indexed and never match.
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (const FieldValue& cell = rows_[i].values[column]; !cell.isNull())
                firstRowOf_.emplace(textOf(cell), i);
        indexedColumn_ = column;
    }
    const auto found = firstRowOf_.find(std::string(value));
    if (found == firstRowOf_.end()) return false;
    current_ = found->second;
    eof_ = false;
    notify(TableChange::RowMoved);
    return true;
}

int TableHandle::rowCount() const {
    return static_cast<int>(rows_.size());
}

int TableHandle::currentIndex() const {
    return state_ == State::Closed || rows_.empty() ? -1 : static_cast<int>(current_);
}

void TableHandle::moveTo(int row) {
    requireOpen();
    // Already here and not at end-of-table: nothing happens, and a pending edit is not saved.
    if (row == currentIndex() && !eof_) return;
    // An untouched new row vanishes when left, and the rows below it move up by one.
    const bool dropsNewRow = state_ == State::Inserting && !modified_;
    const int from = currentIndex();
    checkBrowseMode();
    // For example, an untouched new row at index 2 and a move to 4: the new row vanishes, so the
    // target becomes 3.
    if (dropsNewRow && row > from) --row;
    if (row < 0 || row >= rowCount())
        throw AppError(
            fill(say("Database", "%1: строки %2 в таблице нет"), {name_, std::to_string(row + 1)}));
    current_ = static_cast<std::size_t>(row);
    eof_ = false;
    notify(TableChange::RowMoved);
}

} // namespace pelorix
