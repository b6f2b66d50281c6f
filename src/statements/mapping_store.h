#pragma once

#include "statements/statement_readers.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The column mappings the trader saved for the broker tables, in the data folder: one row a
// field ("Сопоставление;Поле;Столбец", UTF-8 CSV), so that the file stays readable and editable.
inline constexpr std::string_view kMappingsFileName = "statement-mappings.csv";

struct SavedMappings {
    std::vector<ColumnMapping> mappings;
    // Why the file could not be read (one line), when it could not: none of it is used then, and
    // it is set aside whole before the next mapping is saved.
    std::string problem;
};

SavedMappings loadMappings(const std::filesystem::path& dataFolder);

// Keeps `mapping` (in place of a saved one of the same name, letter case and blanks aside). Returns
// what the trader should know beyond that (a damaged file set aside), else an empty text; throws
// AppError naming the file when it cannot be written.
std::string saveMapping(const std::filesystem::path& dataFolder, const ColumnMapping& mapping);

// The file's text for the mappings, and the mappings of a text (AppError when it is damaged).
std::string mappingsText(const std::vector<ColumnMapping>& mappings);
std::vector<ColumnMapping> mappingsOfText(std::string_view text);

} // namespace pelorix
