#pragma once

#include "formats/workbook.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The caps on a workbook from outside: what all its parts read unpack to together, and the rows
// of one sheet. Nothing is taken on trust from the sizes the ZIP declares: the bytes are counted
// as they unpack.
inline constexpr std::size_t kXlsxUnpackedCap = 200u * 1024 * 1024;
inline constexpr std::size_t kSheetRowCap = 1'000'000;

// An XLSX workbook read from its bytes (a ZIP of XML parts, through libzip and pugixml): its
// sheets in the workbook's order, each as rows of cell texts. A shared or inline string is its
// text; a number is written as the file holds it ("45293.5" for a date: the serial day number,
// left to the reader of the sheet); an empty cell is an empty text. Throws AppError in Russian when
// the bytes are no workbook, damaged or beyond the caps. The parts are unpacked from the bytes as
// each is asked for, never copied: the bytes must outlive the workbook (a temporary text is
// refused).
class XlsxWorkbook : public Workbook {
public:
    explicit XlsxWorkbook(std::string_view bytes);
    explicit XlsxWorkbook(std::string&&) = delete;
    ~XlsxWorkbook() override;
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    std::size_t sheetCount() const override { return sheets_.size(); }
    std::vector<TableRow> sheetRows(std::size_t index) override;

private:
    struct Archive;
    std::string part(const std::string& name);
    void readSharedStrings();

    std::unique_ptr<Archive> archive_;
    std::vector<std::string> sheets_; // the parts that hold the sheets
    std::vector<std::string> shared_;
};

} // namespace pelorix
