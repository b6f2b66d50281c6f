// The program's readers of the statements' foreign formats: the module that holds them is loaded
// on the first statement read, and stays loaded for the rest of the run. The tests and the tools
// link the readers themselves instead.
#include "base/app_error.h"
#include "base/say.h"
#include "formats/statement_formats.h"
#include "statements/statement_fault.h"

#include <QCoreApplication>
#include <QLibrary>

namespace pelorix {

namespace {

const StatementFormats& loaded() {
    static const StatementFormats* const formats = [] {
        QLibrary module(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/modules/pelorix_statements.so"));
        const auto entry =
            reinterpret_cast<StatementFormatsEntry>(module.resolve(kStatementFormatsEntry));
        if (!entry) return static_cast<const StatementFormats*>(nullptr);
        return entry(
            [](const char* context, const char* russian) { return say(context, russian); });
    }();
    if (!formats) failStatement({StatementFault::Code::ModuleMissing});
    return *formats;
}

} // namespace

std::unique_ptr<Workbook> openXlsxWorkbook(std::string_view bytes) {
    return loaded().openXlsxWorkbook(bytes);
}

std::vector<HtmlTable> htmlTables(std::string_view bytes) {
    return loaded().htmlTables(bytes);
}

} // namespace pelorix
