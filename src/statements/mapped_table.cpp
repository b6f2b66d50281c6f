#include "statements/statement_readers.h"

namespace pelorix {

std::vector<std::string> tableTitles(std::string_view) {
    return {};
}

StatementRead readMappedTable(std::string_view, const ColumnMapping&) {
    throw AppError("Таблицы сделок пока не читаются");
}

} // namespace pelorix
