/*
 * Prints a grid's shown column titles, then every line's shown cells, escaped and joined with '|',
 * with the current line marked.
 */
#include "grid_cells.h"

#include "script_text.h"

#include <iostream>

namespace pelorix::scenario {

void printCells(const Grid& grid) {
    std::string titles;
    for (const Grid::Column& c : grid.columns)
        if (c.visible) titles += (titles.empty() ? "" : "|") + c.title;
    std::cout << "cells \"" << escape(titles) << "\"\n";
    for (int row = 0; row < grid.rowCount(); ++row) {
        std::string cells;
        bool first = true;
        // The loop walks every column index, not only shown ones, because cellText takes the index
        // among all columns. first is kept apart because the first shown column need not be column
        // 0.
        for (std::size_t column = 0; column < grid.columns.size(); ++column) {
            if (!grid.columns[column].visible) continue;
            cells += (first ? "" : "|") + grid.cellText(row, column);
            first = false;
        }
        std::cout << "line " << row << (row == grid.currentRow() ? "*" : "") << " \""
                  << escape(cells) << "\"\n";
    }
}

} // namespace pelorix::scenario
