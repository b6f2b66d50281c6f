#include "journal/journal_table.h"

#include "base/say.h"
#include "journal/journal_dates.h"
#include "journal/journal_fields.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pelorix {

namespace {

using G = GridShown;

// A number as the grid shows it, thousands grouped; a value no number can show (from a damaged
// file) is left blank rather than stopping the grid's painting.
std::string shownNumber(Real value, GridShown shown, char sep) {
    if (!std::isfinite(value)) return {};
    if (shown == G::Number) return groupedNumber(value, sep);
    return shown == G::Result ? signedTwoDecimals(value, sep) : twoDecimals(value, sep);
}

std::optional<double> numberOf(const JournalField& f, const JournalEntry& e) {
    return f.number ? std::optional<double>(e.*f.number) : e.*f.optional;
}

// The words and texts a column is ordered by, for the columns that hold no number.
const std::string* wordsOf(const JournalField& f, const JournalEntry& e) {
    switch (f.kind) {
    case FieldKind::Text:
        return &(e.*f.text);
    case FieldKind::Market:
        return &marketWord(e.market);
    case FieldKind::Side:
        return &sideWord(e.side);
    case FieldKind::State:
        return &stateWord(e.state);
    default:
        return nullptr;
    }
}

bool isEmpty(const JournalField& f, const JournalEntry& e) {
    const std::string* words = wordsOf(f, e);
    return words ? words->empty() : !numberOf(f, e).has_value();
}

std::string cellOf(const JournalField& f, const JournalEntry& e, char sep) {
    if (const std::string* words = wordsOf(f, e)) {
        if (f.grid.shown == G::Time) return russianTime(*words);
        if (f.grid.shown == G::Day) return russianDay(*words);
        if (f.kind == FieldKind::State) return say("Journal", words->c_str());
        return *words;
    }
    const std::optional<double> value = numberOf(f, e);
    if (!value) return {};
    return shownNumber(*value, f.grid.shown, sep);
}

// Whether `a` goes before `b` in the order of column `f`, both having a value there.
bool valueBefore(const JournalField& f, const JournalEntry& a, const JournalEntry& b) {
    if (const std::string* words = wordsOf(f, a)) {
        const int order = words->compare(*wordsOf(f, b));
        // Entries saved in the same second keep the order they were saved in.
        return order != 0 ? order < 0 : f.grid.shown == G::Time && a.id < b.id;
    }
    return *numberOf(f, a) < *numberOf(f, b);
}

} // namespace

std::vector<Grid::Column> JournalTable::columns() {
    // What the grid shows of a trade at first, as wide as the window; the chosen trade's plan
    // and outcome are told in full below the grid, and every other column is a choice away.
    static constexpr std::array kMain{"saved_at", "market", "instrument",  "side",
                                      "entry",    "stop",   "result_money"};
    std::vector<Grid::Column> grid;
    for (const JournalField* f : gridFields())
        grid.push_back({std::string(f->sqlName), say("Journal", std::string(f->header).c_str()),
                        f->grid.width, true,
                        f->kind == FieldKind::Number || f->kind == FieldKind::OptionalNumber,
                        std::ranges::find(kMain, f->sqlName) == kMain.end()});
    return grid;
}

void JournalTable::refill(const std::function<Entries()>& read) {
    const std::int64_t chosen = currentId();
    shown_.clear(); // it points into the entries let go
    entries_ = std::make_shared<const std::vector<JournalEntry>>();
    ++shownVersion_;
    try {
        entries_ = read();
    } catch (...) {
        arrange(0);
        throw;
    }
    arrange(chosen);
}

void JournalTable::entryChanged() {
    const std::int64_t chosen = currentId();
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
    if (column >= gridFields().size()) return;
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
    for (const JournalEntry& e : *entries_)
        if (filter_.shows(e)) shown_.push_back(&e);
    const JournalField& c = *gridFields()[sortColumn_];
    const bool down = descending_;
    const auto before = [&](const JournalEntry* a, const JournalEntry* b) {
        const bool aEmpty = isEmpty(c, *a), bEmpty = isEmpty(c, *b);
        if (aEmpty || bEmpty) return !aEmpty && bEmpty;
        return down ? valueBefore(c, *b, *a) : valueBefore(c, *a, *b);
    };
    // The journal is read in the order the window opens in: one pass tells, and the sort of a
    // hundred thousand entries is spared.
    if (!std::is_sorted(shown_.begin(), shown_.end(), before))
        std::stable_sort(shown_.begin(), shown_.end(), before);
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

// A gain green, a loss red: the trader sees how the trades went before reading a figure. The
// figure as shown decides, so a result shown as 0,00 keeps the usual ink.
std::optional<Color> JournalTable::cellInk(int row, std::string_view field) const {
    if (row < 0 || row >= rowCount()) return std::nullopt;
    for (const JournalField* f : gridFields()) {
        if (field != f->sqlName) continue;
        const std::optional<double> value =
            f->grid.shown == G::Result ? numberOf(*f, *shown_[static_cast<std::size_t>(row)])
                                       : std::nullopt;
        if (!value || !std::isfinite(*value)) return std::nullopt;
        const Real shown = roundDecimalTo2(*value);
        if (shown == 0) return std::nullopt;
        return shown > 0 ? Color::gain() : Color::loss();
    }
    return std::nullopt;
}

namespace {

// The grid's cell that shows a field the grid has no column of: the parts in the state's, the
// several targets in the one target's.
std::string_view shownIn(const JournalField& f) {
    if (f.inGrid()) return f.sqlName;
    if (f.kind == FieldKind::Exits) return "state";
    if (f.kind == FieldKind::Targets) return "target";
    return {};
}

// The cell of `field` the grid marks for what the entry's file held unread.
const JournalField* unreadShownIn(const JournalEntry& e, std::string_view field) {
    for (const JournalField& f : journalFields())
        if (holdsNoNumber(e, f) && shownIn(f) == field) return &f;
    return nullptr;
}

} // namespace

std::string JournalTable::cellText(int row, std::string_view field) const {
    if (row < 0 || row >= rowCount()) return {};
    const JournalEntry& e = *shown_[static_cast<std::size_t>(row)];
    if (e.notNumbers != 0)
        if (const JournalField* unread = unreadShownIn(e, field))
            return say("Journal", unreadMark(*unread));
    for (const JournalField* f : gridFields())
        if (field == f->sqlName) return cellOf(*f, e, sep_);
    return {};
}

std::string JournalTable::cellHint(int row, std::string_view field) const {
    if (row < 0 || row >= rowCount()) return {};
    const JournalEntry& e = *shown_[static_cast<std::size_t>(row)];
    if (e.notNumbers == 0) return {};
    const JournalField* unread = unreadShownIn(e, field);
    return unread ? notANumberHint(*unread) : std::string();
}

} // namespace pelorix
