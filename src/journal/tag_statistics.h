#pragma once

#include "base/grid.h"
#include "base/grid_table.h"
#include "base/say.h"
#include "journal/journal_stats.h"

#include <string>
#include <vector>

namespace pelorix {

// The figures of one setup: the entries shown that carry the tag, and what their closed trades
// say (all but the drawdown, which the journal's own curve shows). A trade with two tags counts
// under each.
struct TagStatistics {
    std::string tag;
    JournalStatistics figures;
};

// The row of the trades the trader gave no tag.
inline constexpr const char* kNoTag = SAY_NOOP("Journal", "без тега");

// The statistics of each tag the shown entries carry, the tag with the most closed trades first
// (then by name), and last those without a tag, when some have one: which setup pays.
std::vector<TagStatistics> statisticsByTag(const EntryRefs& shown);

// The same side by side as the journal window shows them: a line a tag, its trades shown and
// closed, win rate, average R, expectancy in R and profit factor.
class TagStatisticsTable : public ReadOnlyGridTable {
public:
    explicit TagStatisticsTable(char decimalSeparator) : sep_(decimalSeparator) {}

    static std::vector<Grid::Column> columns();
    void setRows(std::vector<TagStatistics> rows);
    const std::vector<TagStatistics>& rows() const { return rows_; }

    int rowCount() const override { return static_cast<int>(rows_.size()); }
    int currentIndex() const override { return rows_.empty() ? -1 : current_; }
    void moveTo(int row) override;
    std::string cellText(int row, std::string_view field) const override;
    std::optional<Color> cellInk(int row, std::string_view field) const override;
    Subscription subscribe(std::function<void(TableChange)> listener) override {
        return listeners_.subscribe(std::move(listener));
    }

private:
    char sep_;
    std::vector<TagStatistics> rows_;
    int current_ = 0;
    Listeners<TableChange> listeners_;
};

} // namespace pelorix
