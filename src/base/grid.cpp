/*
 * Adapts a GridTable to the grid control: reads go through each column's field and show empty
 * while unbound, the user's choosing, typing and keys become table moves and edits, and every
 * table change repaints the grid. Table reads and edits do nothing until bind has run.
 */
#include "base/grid.h"

namespace pelorix {

void Grid::bind(GridTable& table, Dialogs& dialogs) {
    table_ = &table;
    dialogs_ = &dialogs;
    // Escape's column starts at the first visible one; with none visible it keeps its previous
    // value.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].visible) {
            column_ = i;
            break;
        }
    tableChanges_ = table.subscribe([this](TableChange) { changed(); });
    onKeyDown = [this](Key key) { keyDown(key); };
    changed();
}

int Grid::rowCount() const {
    return table_ ? table_->rowCount() : 0;
}

int Grid::currentRow() const {
    return table_ ? table_->currentIndex() : -1;
}

std::string Grid::cellText(int row, std::size_t column) const {
    if (!table_ || column >= columns.size()) return {};
    return table_->cellText(row, columns[column].field);
}

std::optional<Color> Grid::cellInk(int row, std::size_t column) const {
    if (!table_ || column >= columns.size()) return std::nullopt;
    return table_->cellInk(row, columns[column].field);
}

std::string Grid::cellHint(int row, std::size_t column) const {
    if (!table_ || column >= columns.size()) return {};
    return table_->cellHint(row, columns[column].field);
}

void Grid::chooseRow(int row) {
    if (table_) table_->moveTo(row);
}

void Grid::clickColumn(std::size_t column) {
    if (onColumnClick && column < columns.size()) onColumnClick(column);
}

void Grid::setColumnTitle(std::size_t column, std::string title) {
    // at throws for a column out of range; an unchanged title causes no repaint.
    if (columns.at(column).title == title) return;
    columns[column].title = std::move(title);
    changed();
}

void Grid::typeCell(int row, std::size_t column, const std::string& text) {
    if (!table_ || column >= columns.size() || readOnly()) return;
    // Typing into another line than the current one first moves there, storing the row left.
    if (row != table_->currentIndex()) table_->moveTo(row);
    column_ = column;
    table_->setFieldText(columns[column].field, text);
}

void Grid::takeRow() {
    if (table_ && readOnly() && table_->currentIndex() >= 0 && onTakeRow) onTakeRow();
}

void Grid::keyDown(Key key) {
    // takeRow acts only on a read-only grid, which the next line then stops.
    if (key == Key::Enter) takeRow();
    if (!table_ || readOnly()) return;
    switch (key) {
    case Key::Insert:
        table_->insert();
        break;
    case Key::CtrlDelete:
        // Nothing to delete, nothing to ask.
        if (table_->rowCount() == 0) return;
        // dialogs_ is set by bind together with table_, so it exists whenever this is reached.
        if (dialogs_->confirm(kDeleteQuestion)) table_->remove();
        break;
    case Key::Escape: {
        const std::string& field = columns.at(column_).field;
        // Two presses of Escape: the first takes back the last typed cell's field if it changed,
        // the second, with that field unchanged, drops the whole edit or the inserted row.
        if (table_->fieldModified(field))
            table_->revertField(field);
        else if (table_->editPending())
            table_->cancel();
        break;
    }
    default:
        break;
    }
}

} // namespace pelorix
