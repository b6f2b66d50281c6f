#include "journal/journal_table.h"

#include "journal/journal_dates.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pelorix {

namespace {

// One column of the grid: its field and title, and how an entry's value is shown and ordered.
struct JournalColumn {
    const char* field;
    const char* title;
    int width;
    // Prices and sizes are shown as kept; money, percent and R to two decimals.
    enum Shown { Text, Time, Day, Number, TwoDecimals } shown;
    std::string JournalEntry::*text = nullptr;
    Real JournalEntry::*number = nullptr;
    std::optional<Real> JournalEntry::*optional = nullptr;

    std::optional<Real> numberOf(const JournalEntry& e) const {
        return number ? std::optional<Real>(e.*number) : e.*optional;
    }
    bool isEmpty(const JournalEntry& e) const {
        return text ? (e.*text).empty() : !numberOf(e).has_value();
    }
};

using C = JournalColumn;
const std::array<JournalColumn, 16> kColumns{{
    {"savedAt", "Дата", 116, C::Time, &JournalEntry::savedAt},
    {"market", "Рынок", 74, C::Text, &JournalEntry::market},
    {"instrument", "Инструмент", 72, C::Text, &JournalEntry::instrument},
    {"side", "Позиция", 58, C::Text, &JournalEntry::side},
    {"entry", "Вход", 62, C::Number, nullptr, &JournalEntry::entry},
    {"stop", "Стоп", 62, C::Number, nullptr, &JournalEntry::stop},
    {"target", "Цель", 62, C::Number, nullptr, &JournalEntry::target},
    {"requestedSize", "Объём", 56, C::Number, nullptr, &JournalEntry::requestedSize},
    {"riskPercent", "Риск, %", 56, C::TwoDecimals, nullptr, &JournalEntry::riskPercent},
    {"riskMoney", "Риск", 64, C::TwoDecimals, nullptr, &JournalEntry::riskMoney},
    {"currency", "Валюта", 52, C::Text, &JournalEntry::currency},
    {"exitPrice", "Цена выхода", 86, C::Number, nullptr, nullptr, &JournalEntry::exitPrice},
    {"exitDate", "Дата выхода", 86, C::Day, &JournalEntry::exitDate},
    {"resultMoney", "Результат", 72, C::TwoDecimals, nullptr, nullptr, &JournalEntry::resultMoney},
    {"resultR", "Результат, R", 86, C::TwoDecimals, nullptr, nullptr, &JournalEntry::resultR},
    {"note", "Заметка", 160, C::Text, &JournalEntry::note},
}};

// A number as the grid shows it; a value no number can show (from a damaged file) is left blank
// rather than stopping the grid's painting.
std::string shownNumber(Real value, char sep) {
    return std::isfinite(value) ? formatNumber(value, sep) : std::string();
}

std::string cellOf(const JournalColumn& c, const JournalEntry& e, char sep) {
    switch (c.shown) {
    case C::Text:
        return e.*c.text;
    case C::Time:
        return russianTime(e.*c.text);
    case C::Day:
        return russianDay(e.*c.text);
    case C::Number:
    case C::TwoDecimals:
        break;
    }
    const std::optional<Real> value = c.numberOf(e);
    if (!value) return {};
    return shownNumber(
        c.shown == C::TwoDecimals && std::isfinite(*value) ? roundDecimalTo2(*value) : *value, sep);
}

// Whether `a` goes before `b` in the order of column `c`, both having a value there.
bool valueBefore(const JournalColumn& c, const JournalEntry& a, const JournalEntry& b) {
    if (c.text) {
        const int order = (a.*c.text).compare(b.*c.text);
        // Entries saved in the same second keep the order they were saved in.
        return order != 0 ? order < 0 : c.shown == C::Time && a.id < b.id;
    }
    return *c.numberOf(a) < *c.numberOf(b);
}

} // namespace

std::vector<Grid::Column> JournalTable::columns() {
    std::vector<Grid::Column> grid;
    for (const JournalColumn& c : kColumns)
        grid.push_back({c.field, c.title, c.width});
    return grid;
}

void JournalTable::setEntries(std::vector<JournalEntry> entries) {
    const std::int64_t chosen = currentId();
    shown_.clear(); // it points into the entries replaced
    entries_ = std::move(entries);
    ++shownVersion_;
    arrange(chosen);
}

void JournalTable::replace(const JournalEntry& changed) {
    const std::int64_t chosen = currentId();
    for (JournalEntry& e : entries_)
        if (e.id == changed.id) e = changed;
    ++shownVersion_;
    arrange(chosen);
}

void JournalTable::setFilter(const JournalFilter& filter) {
    const std::int64_t chosen = currentId();
    filter_ = filter;
    ++shownVersion_;
    arrange(chosen);
}

void JournalTable::sortBy(std::size_t column) {
    if (column >= kColumns.size()) return;
    const std::int64_t chosen = currentId();
    descending_ = column == sortColumn_ && !descending_;
    sortColumn_ = column;
    arrange(chosen);
}

const JournalEntry* JournalTable::current() const {
    return current_ >= 0 && current_ < rowCount() ? shown_[static_cast<std::size_t>(current_)]
                                                  : nullptr;
}

std::int64_t JournalTable::currentId() const {
    const JournalEntry* e = current();
    return e ? e->id : 0;
}

void JournalTable::arrange(std::int64_t chosenId) {
    shown_.clear();
    for (const JournalEntry& e : entries_)
        if (filter_.shows(e)) shown_.push_back(&e);
    const JournalColumn& c = kColumns[sortColumn_];
    const bool down = descending_;
    std::stable_sort(shown_.begin(), shown_.end(),
                     [&](const JournalEntry* a, const JournalEntry* b) {
                         const bool aEmpty = c.isEmpty(*a), bEmpty = c.isEmpty(*b);
                         if (aEmpty || bEmpty) return !aEmpty && bEmpty;
                         return down ? valueBefore(c, *b, *a) : valueBefore(c, *a, *b);
                     });
    const auto at = std::find_if(shown_.begin(), shown_.end(),
                                 [&](const JournalEntry* e) { return e->id == chosenId; });
    if (at != shown_.end())
        current_ = static_cast<int>(at - shown_.begin());
    else
        current_ = shown_.empty() ? -1 : 0;
    listeners_.notify(TableChange::StateChanged);
}

void JournalTable::moveTo(int row) {
    if (row < 0 || row >= rowCount() || row == current_) return;
    current_ = row;
    listeners_.notify(TableChange::RowMoved);
}

std::string JournalTable::cellText(int row, std::string_view field) const {
    if (row < 0 || row >= rowCount()) return {};
    for (const JournalColumn& c : kColumns)
        if (field == c.field) return cellOf(c, *shown_[static_cast<std::size_t>(row)], sep_);
    return {};
}

} // namespace pelorix
