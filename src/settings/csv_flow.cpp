/*
 * Joins the file dialog to reading and writing CSV, and words the count of refused lines.
 */
#include "settings/csv_flow.h"

namespace pelorix {

std::optional<std::filesystem::path> exportCsvFile(const Environment& env, const std::string& title,
                                                   const std::string& suggestedName,
                                                   const std::function<std::string()>& contents) {
    // `contents` runs only after a file is chosen, so a cancelled dialog builds no text; a failed
    // write throws from writeCsvFile.
    const auto file = env.dialogs.chooseCsvFile(title, true, env.dataFolder() / suggestedName);
    if (file) writeCsvFile(*file, contents());
    return file;
}

std::optional<ChosenCsv> chooseCsvToImport(const Environment& env, const std::string& title) {
    const auto file = env.dialogs.chooseCsvFile(title, false, env.dataFolder());
    if (!file) return std::nullopt;
    // nullopt means only that the trader cancelled; read errors throw AppError.
    return ChosenCsv{*file, readCsvFile(*file)};
}

std::string refusedLinesReport(const std::vector<RefusedLine>& refused) {
    if (refused.empty()) return {};
    // No refusals give an empty string; three give "Отклонено строк: 3", a carriage return, then
    // the report.
    return "Отклонено строк: " + std::to_string(refused.size()) + "\r" + refusalReport(refused);
}

} // namespace pelorix
