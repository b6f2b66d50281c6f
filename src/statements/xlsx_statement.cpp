/*
 * Reads an XLSX workbook as a statement: the bank report format on the first sheet, else the first
 * sheet in order that holds deals; any other workbook fails.
 */
#include "statements/sheet_statements.h"

#include "formats/workbook.h"
#include "statements/statement_fault.h"
#include "statements/statement_readers.h"

namespace pelorix {

StatementRead readXlsxStatement(std::string_view bytes) {
    const std::unique_ptr<Workbook> book = openXlsxWorkbook(bytes);
    // T-Bank writes its report on the first sheet.
    std::vector<TableRow> first = book->sheetRows(0);
    if (isTBankReport(first)) return readTBankReport(first);
    for (std::size_t i = 0; i < book->sheetCount(); ++i) {
        // The first sheet, already read, is moved in rather than read twice.
        std::vector<TableRow> rows = i == 0 ? std::move(first) : book->sheetRows(i);
        if (holdsMt5Deals(rows)) return readMt5Deals(rows);
    }
    failStatement({StatementFault::Code::NotAStatementBook});
}

} // namespace pelorix
