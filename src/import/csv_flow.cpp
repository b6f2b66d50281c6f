/*
 * Runs the steps shared by every CSV export and import: the file dialog, writing or reading the
 * file, and the report of refused lines.
 */
#include "import/csv_flow.h"

#include "base/say.h"

namespace pelorix {

std::optional<std::filesystem::path> exportCsvFile(const Environment& env, const std::string& title,
                                                   const std::string& suggestedName,
                                                   const std::function<std::string()>& contents) {
    const auto file = env.dialogs.chooseCsv(title, true, suggestedName);
    // contents is called only once a file is chosen, so a cancel costs no formatting.
    if (file) writeCsvFile(*file, contents());
    return file;
}

std::optional<ChosenCsv> chooseCsvToImport(const Environment& env, const std::string& title) {
    const auto file = env.dialogs.chooseCsv(title, false);
    if (!file) return std::nullopt;
    return ChosenCsv{*file, readCsvFile(*file)};
}

std::string refusedLinesReport(const std::vector<RefusedLine>& refused) {
    if (refused.empty()) return {};
    // Three refused lines give "Отклонено строк: 3", a carriage return, then refusalReport's text.
    return fill(say("Csv", "Отклонено строк: %1"), {std::to_string(refused.size())}) + "\r" +
           refusalReport(refused);
}

} // namespace pelorix
