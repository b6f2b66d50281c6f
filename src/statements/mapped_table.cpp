/*
 * Reads a delimited text table through a column mapping the trader saved, turning each data row
 * into a broker fill. The delimiter is guessed from the first line, and that line's titles are
 * matched to the mapping's columns by title key. Each later row is read through RowReader; a bad
 * cell refuses only that row, which is kept with its line. A missing column or an empty table
 * fails the whole statement. tableTitles gives the titles alone.
 */
#include "base/text.h"
#include "formats/csv.h"
#include "statements/mapped_fields.h"
#include "statements/statement_fault.h"
#include "statements/statement_readers.h"
#include "statements/statement_values.h"

#include <algorithm>

namespace pelorix {

namespace {

using Code = StatementFault::Code;

// The separator of a table: of a tab, `;` and `,`, the one its first line holds most often
// outside quotes (a tab before `;` before `,` when as many).
char delimiterOf(std::string_view bytes) {
    int tabs = 0, semicolons = 0, commas = 0;
    bool quoted = false;
    for (char c : bytes) {
        // A quote toggles the state, so a doubled quote inside a quoted cell toggles twice and the
        // cell stays quoted.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\r' || c == '\n') break;
        tabs += c == '\t';
        semicolons += c == ';';
        commas += c == ',';
    }
    // A first line holding none of the three cannot be split, so the file is refused as not a
    // table.
    if (tabs == 0 && semicolons == 0 && commas == 0) failStatement({Code::NotATable});
    if (tabs >= semicolons && tabs >= commas) return '\t';
    return semicolons >= commas ? ';' : ',';
}

// The first line of the file, quoted line breaks kept: all the titles need.
std::string_view firstLine(std::string_view bytes) {
    bool quoted = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '"') quoted = !quoted;
        // A line break inside quotes belongs to a title cell, so only an unquoted one ends the
        // line. With no such break, the whole input is the line.
        if (!quoted && (bytes[i] == '\r' || bytes[i] == '\n')) return bytes.substr(0, i);
    }
    return bytes;
}

std::vector<std::string> titlesOf(const CsvRecord& record) {
    std::vector<std::string> titles;
    for (const std::string& cell : record.cells)
        titles.push_back(trimmed(cell));
    return titles;
}

// The column of each field the mapping names, found by its title (case and blanks aside).
std::map<std::string, int> columnsOf(const std::vector<std::string>& titles,
                                     const ColumnMapping& mapping) {
    std::vector<std::string> keys;
    for (const std::string& t : titles)
        keys.push_back(titleKey(t));
    std::map<std::string, int> columns;
    for (const MappedField& f : kMappedFields) {
        const auto named = mapping.columns.find(std::string(f.code));
        // An empty column name counts as unmapped, so an optional field may be left blank while a
        // required one fails the statement.
        if (named == mapping.columns.end() || named->second.empty()) {
            if (f.required)
                failStatement({Code::MappingLacksField, std::string(f.code), {}, mapping.name});
            continue;
        }
        // When two titles share a key, the first of them is taken.
        const auto at = std::find(keys.begin(), keys.end(), titleKey(named->second));
        if (at == keys.end())
            failStatement(
                {Code::TableLacksColumn, std::string(f.code), named->second, mapping.name});
        columns[std::string(f.code)] = static_cast<int>(at - keys.begin());
    }
    return columns;
}

class RowReader {
public:
    RowReader(const std::map<std::string, int>& columns, const TableRow& row)
        : columns_(columns), row_(row) {}

    std::string text(const char* code) const {
        const auto at = columns_.find(code);
        // A field the mapping leaves out reads as empty text.
        return at == columns_.end() ? std::string() : cellText(row_, at->second);
    }
    double figure(const char* code, bool mayBeEmpty) const {
        const std::string cell = text(code);
        // Only the fees are read with mayBeEmpty, so an empty fee counts as 0. An empty price or
        // quantity is refused as not stated, an unreadable one as not a number.
        if (cell.empty() && mayBeEmpty) return 0;
        const auto value = statementNumber(cell);
        if (!value)
            refuseLine({cell.empty() ? Code::FieldNotStated : Code::FieldNotANumber, code, cell});
        return *value;
    }

private:
    const std::map<std::string, int>& columns_;
    const TableRow& row_;
};

BrokerFill fillOf(const RowReader& r, const ColumnMapping& mapping, int line) {
    BrokerFill f;
    f.line = line;
    f.unit = mapping.unit;
    f.tradeNumber = codeText(r.text("number"));
    if (f.tradeNumber.empty()) refuseLine({Code::NoTradeNumber});
    const std::string side = r.text("side");
    const auto sideRead = sideWord(side);
    if (!sideRead) refuseLine({Code::SideUnread, {}, side});
    f.side = *sideRead;
    const std::string date = r.text("date"), time = r.text("time");
    // With no date in the row, the time cell must hold the whole moment; otherwise momentOf joins
    // the date cell and the time cell.
    const auto moment = date.empty() ? statementMoment(time) : momentOf(date, time);
    if (!moment) refuseLine({Code::MomentUnread, {}, trimmed(date + " " + time)});
    // A ten-character moment gets " 00:00:00" appended, so a row giving only a date still carries
    // a time of day.
    f.time = moment->size() == 10 ? *moment + " 00:00:00" : *moment;
    f.instrument = r.text("instrument");
    if (f.instrument.empty()) refuseLine({Code::NoInstrument});
    f.price = r.figure("price", false);
    f.quantity = r.figure("quantity", false);
    // Some terminals write a sale's quantity with a minus: the side says it already.
    if (f.quantity < 0) f.quantity = -f.quantity;
    if (f.quantity == 0) refuseLine({Code::NoQuantity});
    // The three fee columns are added; one that is unmapped or empty adds 0.
    f.fees = r.figure("fee", true) + r.figure("fee2", true) + r.figure("fee3", true);
    f.account = codeText(r.text("account"));
    f.feeCurrency = f.priceCurrency = r.text("currency");
    return f;
}

} // namespace

std::vector<std::string> tableTitles(std::string_view bytes) {
    const std::string_view line = firstLine(bytes);
    // Only the first line is parsed, so rows further down cannot stop the titles from being
    // offered.
    const CsvDocument doc = readCsv(line, delimiterOf(line));
    if (doc.records.empty()) failStatement({Code::EmptyTable});
    return titlesOf(doc.records.front());
}

StatementRead readMappedTable(std::string_view bytes, const ColumnMapping& mapping) {
    const CsvDocument doc = readCsv(bytes, delimiterOf(firstLine(bytes)));
    if (doc.records.empty()) failStatement({Code::EmptyTable});
    const std::vector<std::string> titles = titlesOf(doc.records.front());
    const std::map<std::string, int> columns = columnsOf(titles, mapping);
    StatementRead read;
    read.source = StatementSource::MappedTable;
    for (std::size_t i = 1; i < doc.records.size(); ++i) {
        const CsvRecord& record = doc.records[i];
        const TableRow row{static_cast<int>(record.line), record.cells};
        // Blank rows, and rows repeating the title row exactly, are skipped rather than refused.
        if (filledCells(row) == 0 || titlesOf(record) == titles) continue;
        const RowReader r(columns, row);
        // A line of totals under the table: no trade's number, no instrument.
        if (r.text("number").empty() && r.text("instrument").empty()) continue;
        try {
            read.fills.push_back(fillOf(r, mapping, row.line));
        } catch (const StatementLineRefusal& refusal) {
            read.refused.push_back({row.line, refusal.fault()});
        }
    }
    // The statement's account comes from the first fill read, and stays empty when no row was
    // read.
    if (!read.fills.empty()) read.account = read.fills.front().account;
    return read;
}

} // namespace pelorix
