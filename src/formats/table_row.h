#pragma once

#include <string>
#include <vector>

namespace pelorix {

// One row of a table as a reader found it in a file (an HTML page's table, a workbook's sheet,
// a delimited text): its cells' texts in their columns and its place in the file (1-based).
struct TableRow {
    int line = 0;
    std::vector<std::string> cells;
};

} // namespace pelorix
