#pragma once

#include "base/say.h"
#include "formats/html_tables.h"
#include "formats/workbook.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pelorix {

// The readers of the statements' foreign formats, the ones built on libzip, pugixml and gumbo.
// The program keeps them in a module of their own (modules/pelorix_statements.so) and loads it
// on the trader's first import of a statement: a start that imports nothing maps none of these
// libraries, nor the crypto library libzip brings with it.
struct StatementFormats {
    std::unique_ptr<Workbook> (*openXlsxWorkbook)(std::string_view bytes);
    std::vector<HtmlTable> (*htmlTables)(std::string_view bytes);
};

// The module's one entry: its readers, saying their messages through the program's catalogue.
inline constexpr const char* kStatementFormatsEntry = "pelorixStatementFormats";
using StatementFormatsEntry = const StatementFormats* (*)(const Catalogue& programSays);

} // namespace pelorix
