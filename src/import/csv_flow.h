#pragma once

#include "base/seams.h"
#include "formats/csv.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// The steps every CSV export and import of the program takes, so that each is chosen, written,
// read and reported the same way.

// Asks for the file to write, offering `suggestedName` (Dialogs::chooseCsv), and writes what
// `contents` makes of the data then; the file written, or none when the user cancelled.
std::optional<std::filesystem::path> exportCsvFile(const Environment& env, const std::string& title,
                                                   const std::string& suggestedName,
                                                   const std::function<std::string()>& contents);

// The file the user chose to import, and its bytes.
struct ChosenCsv {
    std::filesystem::path file;
    std::string bytes;
};
// Asks for the file to read and reads it whole; none when the user cancelled.
std::optional<ChosenCsv> chooseCsvToImport(const Environment& env, const std::string& title);

// The opening of an import's report: how many lines were refused and why, one a line; empty
// when none was.
std::string refusedLinesReport(const std::vector<RefusedLine>& refused);

} // namespace pelorix
