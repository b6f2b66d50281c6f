#include "statements/statement_readers.h"

namespace pelorix {

StatementRead readHtmlStatement(std::string_view) {
    throw AppError("Отчёты в формате HTML пока не читаются");
}

} // namespace pelorix
