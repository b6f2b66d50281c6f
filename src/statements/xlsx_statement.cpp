#include "statements/statement_readers.h"

namespace pelorix {

StatementRead readXlsxStatement(std::string_view) {
    throw AppError("Отчёты в формате XLSX пока не читаются");
}

} // namespace pelorix
