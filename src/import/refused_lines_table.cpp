/*
 * Serves a vector of refused lines, owned by the caller, to a grid row by row, and turns the same
 * lines into tab-separated paste text or a CSV file with the grid's three column headers. An empty
 * field is shown as the whole line.
 */
#include "import/refused_lines_table.h"

#include "base/say.h"

#include <algorithm>

namespace pelorix {

namespace {

// Marked for translation here but translated only when fieldOf uses it.
constexpr const char* kWholeLine = SAY_NOOP("ImportPreviewWindow", "вся строка");

std::string fieldOf(const RefusedLine& r) {
    return r.field.empty() ? say("ImportPreviewWindow", kWholeLine) : r.field;
}

// A cell of the pasted text: a tab or a line break inside (from a quoted cell of the file)
// would split it.
std::string oneLine(std::string text) {
    // Each tab, CR or LF becomes one space, so "a\tb" becomes "a b" and the row keeps its three
    // columns.
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

} // namespace

std::vector<Grid::Column> RefusedLinesTable::columns() {
    return {{"line", say("ImportPreviewWindow", "Строка"), 56},
            {"field", say("ImportPreviewWindow", "Поле"), 140},
            {"reason", say("ImportPreviewWindow", "Причина"), 520}};
}

void RefusedLinesTable::show(const std::vector<RefusedLine>* refused) {
    refused_ = refused;
    // A new list starts at its first row, and StateChanged makes listeners redraw everything. With
    // nullptr, rowCount is 0.
    current_ = 0;
    listeners_.notify(TableChange::StateChanged);
}

int RefusedLinesTable::rowCount() const {
    return refused_ ? static_cast<int>(refused_->size()) : 0;
}

void RefusedLinesTable::moveTo(int row) {
    // Out-of-range rows and the current row are ignored, so listeners hear RowMoved only on a real
    // move.
    if (row < 0 || row >= rowCount() || row == current_) return;
    current_ = row;
    listeners_.notify(TableChange::RowMoved);
}

std::string RefusedLinesTable::cellText(int row, std::string_view field) const {
    if (row < 0 || row >= rowCount()) return {};
    const RefusedLine& r = (*refused_)[static_cast<std::size_t>(row)];
    if (field == "line") return std::to_string(r.line);
    if (field == "field") return fieldOf(r);
    if (field == "reason") return r.reason;
    return {};
}

std::string RefusedLinesTable::pasteText(const std::vector<RefusedLine>& refused) {
    std::string text = say("ImportPreviewWindow", "Строка") + "\t" +
                       say("ImportPreviewWindow", "Поле") + "\t" +
                       say("ImportPreviewWindow", "Причина") + "\n";
    for (const RefusedLine& r : refused) {
        text +=
            std::to_string(r.line) + "\t" + oneLine(fieldOf(r)) + "\t" + oneLine(r.reason) + "\n";
    }
    return text;
}

std::string RefusedLinesTable::csvText(const std::vector<RefusedLine>& refused) {
    // The CSV starts with the UTF-8 byte order mark and passes field and reason through
    // spreadsheetText. The paste text only flattens tabs and line breaks.
    std::string text = std::string(kUtf8Bom) + csvRow({say("ImportPreviewWindow", "Строка"),
                                                       say("ImportPreviewWindow", "Поле"),
                                                       say("ImportPreviewWindow", "Причина")});
    for (const RefusedLine& r : refused) {
        text += csvRow(
            {std::to_string(r.line), spreadsheetText(fieldOf(r)), spreadsheetText(r.reason)});
    }
    return text;
}

} // namespace pelorix
