#include "forex/instrument_csv.h"

#include "base/app_error.h"
#include "base/forex_instrument.h"
#include "base/numbers.h"
#include "base/seams.h"
#include "base/text.h"
#include "settings/connection.h"
#include "settings/csv_flow.h"
#include "settings/database_error.h"
#include "settings/reference_database.h"
#include "settings/statement.h"

#include <map>
#include <sqlite3.h>

namespace pelorix {

namespace {

const std::vector<std::string> kHeader = {"Инструмент", "Тип", "Шаг цены", "Спред"};

std::string numberText(const std::optional<double>& v, char sep) {
    return v ? formatNumber(*v, sep) : std::string();
}

std::string faultOf(const std::vector<std::string>& cells, char fileSep, char sep) {
    if (cells.size() != kHeader.size())
        return "столбцов " + std::to_string(cells.size()) + " вместо " +
               std::to_string(kHeader.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].size() > kMaxCellBytes)
            return "слишком длинное значение в столбце «" + kHeader[i] + "»";
    if (cells[0].empty()) return "нет названия инструмента";
    if (!pairTypeOf(cells[1]))
        return "тип «" + shortenedForMessage(cells[1]) +
               "» не «прямая», не «обратная» и не «кросс-курс»";
    if (!isNumberCell(cells[2], fileSep, sep)) return "шаг цены не число";
    if (numberCell(cells[2], fileSep, sep) <= 0) return "шаг цены должен быть больше нуля";
    if (!isNumberCell(cells[3], fileSep, sep)) return "спред не число";
    if (numberCell(cells[3], fileSep, sep) < 0) return "спред не может быть отрицательным";
    return {};
}

void exec(sqlite3* db, const char* sql, const Connection& connection) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throwDatabaseError(db, rc, connection.file());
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
        out += csvRow({r.name, r.kind, numberText(r.priceStep, sep), numberText(r.spread, sep)});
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
            const auto [at, fresh] = lineOf.emplace(rec.cells[0], rec.line);
            if (!fresh) fault = "инструмент уже задан в строке " + std::to_string(at->second);
        }
        if (!fault.empty()) {
            result.refused.push_back({rec.line, std::move(fault)});
            continue;
        }
        result.accepted.push_back({rec.cells[0], rec.cells[1],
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
    connection.open();
    sqlite3* db = connection.db();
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
                        connection.file());
            q.bind(1, FieldValue::ofText(r.kind));
            q.bind(2, r.priceStep ? FieldValue::ofReal(*r.priceStep) : FieldValue());
            q.bind(3, r.spread ? FieldValue::ofReal(*r.spread) : FieldValue());
            q.bind(4, FieldValue::ofText(r.name));
            q.step();
            ++(found == stored.end() ? counts.added : counts.changed);
        }
        exec(db, "COMMIT", connection);
    } catch (...) {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    return counts;
}

bool importInstruments(Connection& connection, Dialogs& dialogs, std::string_view bytes, char sep) {
    const InstrumentImport file = readInstrumentsCsv(bytes, sep);
    std::map<std::string, InstrumentRow> stored;
    for (InstrumentRow& r : storedInstruments(connection))
        stored.emplace(r.name, std::move(r));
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
