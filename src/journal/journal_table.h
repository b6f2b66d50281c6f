#pragma once

#include "base/grid.h"
#include "base/grid_table.h"
#include "journal/journal_stats.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace pelorix {

// The journal as its window's grid shows it: the entries read from the file, those the filter
// lets through, in the order of one column, one of them current. A cell is formatted only when
// the grid asks for it, and filtering and sorting move pointers only, so that a journal of a
// hundred thousand entries opens at once. The user never edits it in the grid: outcomes are
// recorded through the window's own fields.
class JournalTable : public ReadOnlyGridTable {
public:
    explicit JournalTable(char decimalSeparator) : sep_(decimalSeparator) {}

    // The grid's columns: the plan, its risk and its outcome.
    static std::vector<Grid::Column> columns();
    // The column of the time saved, by which the journal starts sorted, newest first.
    static constexpr std::size_t kTimeColumn = 0;

    using Entries = std::shared_ptr<const std::vector<JournalEntry>>;
    // Shows the journal as `read` gives it (newest first), the entries shown before let go of
    // first so that they may be read again in place; the filter, the order and the current entry
    // (while it is still shown) stay. When it throws, the table is left empty.
    void refill(const std::function<Entries()>& read);
    // Shows its entries again after one of them changed in place.
    void entryChanged();
    void setFilter(const JournalFilter& filter);
    // The user clicked a column's title: sorted by it ascending, or reversed when it was the
    // column already sorted by. Within equal values the newest entry comes first; an empty cell
    // comes last either way.
    void sortBy(std::size_t column);
    std::size_t sortColumn() const { return sortColumn_; }
    bool descending() const { return descending_; }

    const std::vector<JournalEntry>& entries() const { return *entries_; }
    // The entries shown, in the grid's order.
    const EntryRefs& shown() const { return shown_; }
    // Changes whenever the entries shown may differ, not when they are only sorted again: what
    // is figured from them (the statistics) is figured again only then.
    std::uint64_t shownVersion() const { return shownVersion_; }
    // The entry of the current line; nullptr when nothing is shown.
    const JournalEntry* current() const;

    int rowCount() const override { return static_cast<int>(shown_.size()); }
    int currentIndex() const override { return current_; }
    void moveTo(int row) override;
    std::string cellText(int row, std::string_view field) const override;
    std::optional<Color> cellInk(int row, std::string_view field) const override;
    std::string cellHint(int row, std::string_view field) const override;
    Subscription subscribe(std::function<void(TableChange)> listener) override {
        return listeners_.subscribe(std::move(listener));
    }

private:
    std::int64_t currentId() const;
    // Filters and sorts again; the entry `chosenId` stays current where it is still shown, the
    // first line becomes current otherwise.
    void arrange(std::int64_t chosenId);

    char sep_;
    Entries entries_ = std::make_shared<const std::vector<JournalEntry>>();
    JournalFilter filter_;
    std::size_t sortColumn_ = kTimeColumn;
    bool descending_ = true;
    EntryRefs shown_;
    std::uint64_t shownVersion_ = 0;
    int current_ = -1;
    Listeners<TableChange> listeners_;
};

} // namespace pelorix
