/*
 * Stores the trader's column mappings as a three-column CSV, one row for each setting and each row
 * keyed by its mapping's name. mappingsText writes a mapping's delimiter and unit rows before its
 * field rows. mappingsOfText reads the rows back, starting a new mapping whenever the name differs
 * from the row before, and fails the whole text on any bad row. saveMapping loads the file,
 * replaces the mapping of the same name and rewrites the file whole.
 */
#include "statements/mapping_store.h"

#include "base/say.h"
#include "base/system_reason.h"
#include "base/text.h"
#include "formats/csv.h"
#include "statements/mapped_fields.h"
#include "statements/statement_fault.h"
#include "statements/statement_values.h"
#include "storage/atomic_file.h"
#include "storage/small_file.h"

#include <algorithm>

namespace pelorix {

namespace {

constexpr std::string_view kDelimiterKey = "delimiter";
constexpr std::string_view kUnitKey = "unit";

std::string delimiterName(char delimiter) {
    // A tab is written as the word "tab", which mappingsOfText turns back into '\t'. The other
    // delimiters are written as their own character.
    return delimiter == '\t' ? "tab" : std::string(1, delimiter);
}

bool knownField(std::string_view code) {
    return std::any_of(kMappedFields.begin(), kMappedFields.end(),
                       [&](const MappedField& f) { return f.code == code; });
}

bool sameName(std::string_view a, std::string_view b) {
    return titleKey(a) == titleKey(b);
}

} // namespace

std::string mappingsText(const std::vector<ColumnMapping>& mappings) {
    std::string text(kUtf8Bom);
    text += csvRow({"Сопоставление", "Поле", "Столбец"});
    for (const ColumnMapping& m : mappings) {
        text += csvRow({m.name, std::string(kDelimiterKey), delimiterName(m.delimiter)});
        text += csvRow(
            {m.name, std::string(kUnitKey), m.unit == QuantityUnit::Lots ? "lots" : "units"});
        for (const auto& [field, title] : m.columns)
            text += csvRow({m.name, field, title});
    }
    return text;
}

std::vector<ColumnMapping> mappingsOfText(std::string_view text) {
    using Code = StatementFault::Code;
    const CsvDocument doc = readCsv(text, ';');
    // The title row is checked only for having three cells, not for its words.
    if (doc.records.empty() || doc.records.front().cells.size() != 3)
        failStatement({Code::MappingsUntitled});
    std::vector<ColumnMapping> mappings;
    for (std::size_t i = 1; i < doc.records.size(); ++i) {
        const CsvRecord& r = doc.records[i];
        const int line = static_cast<int>(r.line);
        if (r.cells.size() != 3 || r.cells[0].empty())
            failStatement({Code::MappingsLineNotThree, {}, {}, {}, line});
        // Only consecutive rows of one name make up a mapping. Rows of a name split by another
        // name's rows become two mappings of that name.
        if (mappings.empty() || mappings.back().name != r.cells[0])
            mappings.push_back({r.cells[0], ';', QuantityUnit::Units, {}});
        ColumnMapping& m = mappings.back();
        const std::string& key = r.cells[1];
        const std::string& value = r.cells[2];
        if (key == kDelimiterKey) {
            if (value != "tab" && value != ";" && value != ",")
                failStatement({Code::MappingsDelimiter, {}, value, {}, line});
            // Past the check, the value is "tab", ";" or ",", so its first character gives the
            // delimiter.
            m.delimiter = value == "tab" ? '\t' : value[0];
        } else if (key == kUnitKey) {
            if (value != "lots" && value != "units")
                failStatement({Code::MappingsUnit, {}, value, {}, line});
            m.unit = value == "lots" ? QuantityUnit::Lots : QuantityUnit::Units;
        } else if (knownField(key))
            m.columns[key] = value;
        else
            failStatement({Code::MappingsField, {}, key, {}, line});
    }
    return mappings;
}

SavedMappings loadMappings(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kMappingsFileName;
    const SmallFile found = readSmallFile(file, kListFileCap);
    SavedMappings saved;
    // A missing file is no problem: the result holds no mappings and no problem text.
    if (found.missing()) return saved;
    try {
        if (!found.read()) throw AppError(smallFileWhy(found));
        saved.mappings = mappingsOfText(found.bytes);
    } catch (const AppError& e) {
        // The mappings are cleared so that a failed read never yields part of the file.
        saved.mappings.clear();
        saved.problem =
            describe({StatementFault::Code::MappingsNotLoaded, {}, e.message(), file.string()});
    }
    return saved;
}

std::string saveMapping(const std::filesystem::path& dataFolder, const ColumnMapping& mapping) {
    const std::filesystem::path file = dataFolder / kMappingsFileName;
    SavedMappings saved = loadMappings(dataFolder);
    std::string note;
    if (!saved.problem.empty())
        // Nothing the trader kept is lost: the file that could not be read is moved aside whole.
        note = fill(
            say("Statements", "Прежний файл сопоставлений, который не читался, отложен как «%1»."),
            {setAsideDamaged(file).filename().string()});
    // The old mapping of the same name is removed and the new one appended, so a replaced mapping
    // moves to the end of the file.
    std::erase_if(saved.mappings,
                  [&](const ColumnMapping& m) { return sameName(m.name, mapping.name); });
    saved.mappings.push_back(mapping);
    // A nonzero result is turned into its system reason, and the save fails naming the file.
    if (const int error = writeWholeFile(file, mappingsText(saved.mappings)))
        failStatement(
            {StatementFault::Code::MappingNotSaved, {}, systemReason(error), file.string()});
    return note;
}

} // namespace pelorix
