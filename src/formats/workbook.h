#pragma once

#include "formats/table_row.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace pelorix {

// A spreadsheet's sheets, read one at a time as rows of cell texts.
class Workbook {
public:
    virtual ~Workbook() = default;
    virtual std::size_t sheetCount() const = 0;
    // The rows that hold a cell, in the sheet's order, `line` the row's number in the sheet.
    virtual std::vector<TableRow> sheetRows(std::size_t index) = 0;
};

// An XLSX workbook read from its bytes (XlsxWorkbook). Throws AppError in Russian when the bytes
// are no workbook, damaged or beyond the caps.
std::unique_ptr<Workbook> openXlsxWorkbook(std::string_view bytes);

} // namespace pelorix
