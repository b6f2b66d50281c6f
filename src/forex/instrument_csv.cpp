#include "forex/instrument_csv.h"

#include "base/app_error.h"
#include "base/forex_instrument.h"
#include "base/numbers.h"
#include "base/seams.h"
#include "base/text.h"
#include "settings/connection.h"
#include "settings/csv_flow.h"
#include "settings/reference_database.h"
#include "settings/statement.h"

#include <algorithm>
#include <map>
#include <sqlite3.h>

namespace pelorix {

namespace {

const std::vector<std::string> kHeader = {"Инструмент", "Тип", "Шаг цены", "Спред"};

std::string numberText(const std::optional<double>& v, char sep) {
    return v ? exactNumberCell(*v, sep) : std::string();
}

// Instrument names are told apart as the trader reads them: "eur/usd" is EUR/USD.
std::string nameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        c = asciiUpper(c);
    return key;
}

bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The name as the file means it: the blanks around it dropped, a spreadsheet's guard taken off.
std::string nameIn(const std::string& cell) {
    return trimmed(textFromSpreadsheet(trimmed(cell)));
}

// What is wrong with a line, by the editor's own rules; empty when nothing is.
std::string faultOf(const std::vector<std::string>& cells, char fileSep, char sep) {
    if (cells.size() != kHeader.size())
        return "столбцов " + std::to_string(cells.size()) + " вместо " +
               std::to_string(kHeader.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].size() > kMaxCellBytes)
            return "слишком длинное значение в столбце «" + kHeader[i] + "»";
    const std::string name = nameIn(cells[0]);
    if (name.empty()) return "нет названия инструмента";
    if (hasControlCharacter(name))
        return "в названии инструмента есть табуляция, перевод строки или другой служебный знак";
    if (!pairTypeOf(cells[1]))
        return "тип «" + shortenedForMessage(cells[1]) +
               "» не «прямая», не «обратная» и не «кросс-курс»";
    if (!isNumberCell(cells[2], fileSep, sep)) return "шаг цены не число";
    if (!priceStepUsable(numberCell(cells[2], fileSep, sep)))
        return "шаг цены должен быть больше нуля и не больше 1000000";
    if (!isNumberCell(cells[3], fileSep, sep)) return "спред не число";
    if (!spreadUsable(numberCell(cells[3], fileSep, sep)))
        return "спред должен быть не меньше нуля и не больше 1000000";
    return {};
}

void exec(sqlite3* db, const char* sql, Connection& connection) {
    executeSql(db, sql, connection.failure());
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

} // namespace

std::string instrumentsCsv(const std::vector<InstrumentRow>& rows, char sep) {
    std::string out = std::string(kUtf8Bom) + csvRow(kHeader);
    for (const InstrumentRow& r : rows)
        out += csvRow({spreadsheetText(r.name), r.kind, numberText(r.priceStep, sep),
                       numberText(r.spread, sep)});
    return out;
}

InstrumentImport readInstrumentsCsv(std::string_view bytes, char sep) {
    const CsvDocument doc = readCsv(bytes);
    if (doc.records.empty() || doc.records[0].cells != kHeader)
        throw AppError("Это не файл инструментов: в первой строке нет заголовка "
                       "«Инструмент;Тип;Шаг цены;Спред»");
    InstrumentImport result;
    std::map<std::string, std::size_t> lineOf;
    for (std::size_t r = 1; r < doc.records.size(); ++r) {
        const CsvRecord& rec = doc.records[r];
        std::string fault = faultOf(rec.cells, doc.separator, sep);
        if (fault.empty()) {
            const auto [at, fresh] = lineOf.emplace(nameKey(nameIn(rec.cells[0])), rec.line);
            if (!fresh) fault = "инструмент уже задан в строке " + std::to_string(at->second);
        }
        if (!fault.empty()) {
            result.refused.push_back({rec.line, std::move(fault)});
            continue;
        }
        result.accepted.push_back({nameIn(rec.cells[0]), rec.cells[1],
                                   numberCell(rec.cells[2], doc.separator, sep),
                                   numberCell(rec.cells[3], doc.separator, sep)});
    }
    return result;
}

std::vector<InstrumentRow> storedInstruments(Connection& connection) {
    connection.open();
    const std::string table = quoteIdentifier(kInstrumentTable);
    Statement q(connection.db(),
                "SELECT currency, type, Price_step, spread FROM " + table + " ORDER BY rowid",
                connection.file());
    std::vector<InstrumentRow> rows;
    while (q.step()) {
        InstrumentRow row;
        auto text = [&](int c) { return q.value(c).text; }; // Null as the empty text
        auto number = [&](int c) -> std::optional<double> {
            const FieldValue v = q.value(c);
            if (v.kind == FieldValue::Kind::Real) return v.real;
            if (v.kind == FieldValue::Kind::Integer) return static_cast<double>(v.integer);
            return std::nullopt;
        };
        row.name = text(0);
        row.kind = text(1);
        row.priceStep = number(2);
        row.spread = number(3);
        rows.push_back(std::move(row));
    }
    return rows;
}

ImportCounts writeInstruments(Connection& connection, const std::vector<InstrumentRow>& rows,
                              bool updateExisting) {
    sqlite3* db = connection.forChange();
    std::map<std::string, InstrumentRow> stored;
    for (InstrumentRow& r : storedInstruments(connection))
        stored.emplace(r.name, std::move(r));
    const std::string table = quoteIdentifier(kInstrumentTable);
    ImportCounts counts;
    exec(db, "BEGIN IMMEDIATE", connection);
    try {
        for (const InstrumentRow& r : rows) {
            const auto found = stored.find(r.name);
            if (found != stored.end() && (!updateExisting || found->second == r)) continue;
            Statement q(db,
                        found == stored.end()
                            ? "INSERT INTO " + table +
                                  " (type, Price_step, spread, currency) VALUES (?, ?, ?, ?)"
                            : "UPDATE " + table +
                                  " SET type = ?, Price_step = ?, spread = ? WHERE currency = ?",
                        connection.failure());
            q.bind(1, FieldValue::ofText(r.kind));
            q.bind(2, r.priceStep ? FieldValue::ofReal(*r.priceStep) : FieldValue());
            q.bind(3, r.spread ? FieldValue::ofReal(*r.spread) : FieldValue());
            q.bind(4, FieldValue::ofText(r.name));
            q.step();
            ++(found == stored.end() ? counts.added : counts.changed);
        }
        exec(db, "COMMIT", connection);
        connection.changed();
    } catch (...) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return counts;
}

bool importInstruments(Connection& connection, Dialogs& dialogs, std::string_view bytes, char sep) {
    InstrumentImport file = readInstrumentsCsv(bytes, sep);
    std::map<std::string, InstrumentRow> stored;
    std::map<std::string, std::string> storedSpelling;
    for (InstrumentRow& r : storedInstruments(connection)) {
        storedSpelling.emplace(nameKey(r.name), r.name);
        stored.emplace(r.name, std::move(r));
    }
    // A line for "eur/usd" changes the stored EUR/USD, under the name the table has.
    for (InstrumentRow& r : file.accepted)
        if (const auto found = storedSpelling.find(nameKey(r.name)); found != storedSpelling.end())
            r.name = found->second;
    std::vector<std::string> differing;
    int fresh = 0;
    for (const InstrumentRow& r : file.accepted) {
        const auto found = stored.find(r.name);
        if (found == stored.end())
            ++fresh;
        else if (!(found->second == r))
            differing.push_back(r.name);
    }
    const std::string report = refusedLinesReport(file.refused);
    bool update = false;
    if (!differing.empty())
        update = dialogs.confirm(report +
                                 "Эти инструменты уже есть в справочнике с другими "
                                 "значениями: " +
                                 joined(differing) +
                                 ".\rЗаменить их значениями из файла? (Отмена — оставить как "
                                 "есть)");
    const int changed = update ? static_cast<int>(differing.size()) : 0;
    if (fresh + changed == 0) {
        dialogs.information(report + "В справочнике нечего менять.");
        return false;
    }
    if (!dialogs.confirm(report + "Будет добавлено инструментов: " + std::to_string(fresh) +
                         ", изменено: " + std::to_string(changed) + ". Записать?"))
        return false;
    writeInstruments(connection, file.accepted, update);
    return true;
}

} // namespace pelorix
