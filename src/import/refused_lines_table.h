#pragma once

#include "base/grid.h"
#include "base/grid_table.h"
#include "formats/csv.h"

#include <string>
#include <vector>

namespace pelorix {

// The refused lines of an import as a read-only table: the file's line, the field at fault and
// the reason. A million lines cost the grid nothing until they scroll into view.
class RefusedLinesTable : public ReadOnlyGridTable {
public:
    static std::vector<Grid::Column> columns();

    // Shows `refused` (kept by the caller for as long as shown), or nothing.
    void show(const std::vector<RefusedLine>* refused);

    int rowCount() const override;
    int currentIndex() const override { return rowCount() > 0 ? current_ : -1; }
    void moveTo(int row) override;
    std::string cellText(int row, std::string_view field) const override;
    Subscription subscribe(std::function<void(TableChange)> listener) override {
        return listeners_.subscribe(std::move(listener));
    }

    // The lines as text a spreadsheet pastes into columns: a tab between the cells, a line
    // each. Built away from the windows' thread: a million lines make tens of megabytes.
    static std::string pasteText(const std::vector<RefusedLine>& refused);
    // The lines as a CSV file of the program's own kind.
    static std::string csvText(const std::vector<RefusedLine>& refused);

private:
    const std::vector<RefusedLine>* refused_ = nullptr;
    int current_ = 0;
    Listeners<TableChange> listeners_;
};

} // namespace pelorix
